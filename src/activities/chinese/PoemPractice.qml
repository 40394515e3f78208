// The poem practice: the question, four choices, where the child is in the
// bank, and buttons to go back, skip and leave. The movie judges a choice
// against "strkey" and tells the form "btnright" or "btn_wrong".
import QtQuick
import Qinghe

Stage {
    id: stage

    property int wrongTile: -1
    property int rightTile: -1

    function judge(index, key) {
        if (stage.rightTile >= 0) return
        if (key === stage.value("strkey")) {
            stage.rightTile = index
            stage.send("btnright")
        } else {
            stage.wrongTile = index
            stage.send("btn_wrong")
        }
    }

    Connections {
        target: stage
        function onFrameCalled() { stage.wrongTile = -1; stage.rightTile = -1 }
    }

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#fff3e8" }
        GradientStop { position: 1.0; color: "#f6d9c4" }
    }

    TopBar {
        title: "古诗练习"
        icon: "✏️"
        tint: "#c0392b"
    }

    Text {
        x: 24; y: 76
        text: "第 " + stage.value("txt_cur") + " 题 / 共 " + stage.value("txt_total") + " 题"
        color: "#7b2418"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 20
    }

    Rectangle {
        x: 24; y: 108
        width: 720; height: 96
        radius: 18
        color: "#ffffff"
        border.color: "#e6a58f"
        border.width: 3
        VarText {
            anchors.fill: parent
            anchors.margins: 12
            name: "Topic"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 28
            font.bold: true
            color: "#3e2723"
        }
    }

    Grid {
        x: 24; y: 222
        columns: 2
        spacing: 16
        Repeater {
            model: ["stra", "strb", "strc", "strd"]
            delegate: Rectangle {
                width: 352; height: 82
                radius: 16
                color: stage.rightTile === index ? Theme.right
                     : stage.wrongTile === index ? Theme.wrong
                     : tap.containsMouse ? "#fff1a8" : "#ffffff"
                border.color: "#c0392b"
                border.width: 3
                Text {
                    anchors.centerIn: parent
                    width: parent.width - 24
                    horizontalAlignment: Text.AlignHCenter
                    text: String.fromCharCode(65 + index) + ". " + stage.value(modelData)
                    wrapMode: Text.Wrap
                    color: stage.rightTile === index || stage.wrongTile === index ? "#ffffff" : "#3e2723"
                    font.family: host.font(Theme.fontName)
                    font.pixelSize: 26
                }
                MouseArea {
                    id: tap
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: stage.judge(index, String.fromCharCode(97 + index))
                }
            }
        }
    }

    Row {
        x: 24; y: 414
        spacing: 16
        CommandButton { height: 52; fontSize: 22; icon: "⬅️"; text: "上一题"; command: "btnprev"; tint: "#3d8bfd" }
        CommandButton { height: 52; fontSize: 22; text: "下一题 ➡️"; command: "btnnext"; tint: "#3d8bfd" }
    }
    Text {
        x: 420; y: 414
        width: 324; height: 52
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        text: stage.rightTile >= 0 ? "答对啦！真棒！" : stage.wrongTile >= 0 ? "再想一想～" : "选一选吧"
        color: stage.rightTile >= 0 ? Theme.right : "#7b2418"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 26
        font.bold: true
    }
}
