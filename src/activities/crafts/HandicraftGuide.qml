// The handicraft guide "一起做手工": the craft's name, the picture and the
// instruction of the step on show, dots for the steps, and big buttons to go
// back, go on, start again and choose another craft. The catalogue (frame 2)
// lists every craft with the picture of its finished work.
import QtQuick
import Qinghe

Stage {
    id: stage

    readonly property var place: stage.value("txtbuzhou").split("/")
    readonly property int stepNumber: place.length === 2 ? Number(place[0]) : 0
    readonly property int stepCount: place.length === 2 ? Number(place[1]) : 0
    readonly property bool catalogueOpen: stage.frame === 2
    property var crafts: []

    // A craft's finished work: the picture of its last step.
    function finishedPicture(record) {
        for (var n = 12; n >= 1; --n) {
            var text = record["buzhou" + n]
            if (text !== undefined && host.decode(text).length >= 2)
                return host.decode(record["buzhou" + n + "_pic"])
        }
        return ""
    }
    function loadCatalogue() {
        var list = []
        var records = host.records(stage.value("strxml"))
        for (var i = 0; i < records.length; ++i)
            list.push({ text: records[i].ChineseName, picture: stage.finishedPicture(records[i]) })
        stage.crafts = list
    }
    function closeCatalogue() {
        stage.frame = 1
        stage.send("muluclose")
    }

    onFrameCalled: function(target, frame) {
        if (frame === 1)
            arrival.restart()
        else if (frame === 3)
            stage.loadCatalogue()
    }

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#f1fbf3" }
        GradientStop { position: 1.0; color: "#fff6e0" }
    }

    TopBar {
        title: "一起做手工"
        icon: "🧶"
        tint: "#3fae6a"
    }

    VarText {
        x: 24; y: 72
        width: 720
        horizontalAlignment: Text.AlignHCenter
        name: "txtbiaoti"
        color: "#2e7d4f"
        font.pixelSize: 30
        font.bold: true
        fallback: "选一个手工，我们一起做吧！"
    }

    // The picture of the step.
    Rectangle {
        id: card
        x: 24; y: 118
        width: 300; height: 272
        radius: 22
        color: "#ffffff"
        border.color: "#9ad8ac"
        border.width: 4
        VarPicture {
            anchors.fill: parent
            anchors.margins: 14
            name: "str_pic"
            placeholder: "🧶"
        }
        SequentialAnimation {
            id: arrival
            NumberAnimation { target: card; property: "scale"; from: 0.9; to: 1; duration: 260; easing.type: Easing.OutBack }
        }
    }

    // The instruction, under the step's number.
    Rectangle {
        x: 340; y: 118
        width: 404; height: 272
        radius: 22
        color: "#fffdf5"
        border.color: "#ffd180"
        border.width: 4

        Rectangle {
            visible: stage.stepNumber > 0
            x: 16; y: 14
            width: badge.implicitWidth + 28; height: 44
            radius: 22
            color: "#ff8c42"
            Text {
                id: badge
                anchors.centerIn: parent
                text: "第 " + stage.stepNumber + " 步"
                color: Theme.lightText
                font.family: host.font(Theme.fontName)
                font.pixelSize: 24
                font.bold: true
            }
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 16
            y: 28
            spacing: 6
            Repeater {
                model: stage.stepCount
                Rectangle {
                    width: 14; height: 14
                    radius: 7
                    color: index < stage.stepNumber ? "#3fae6a" : "#dfe8e1"
                }
            }
        }
        VarText {
            x: 20; y: 70
            width: parent.width - 40
            height: parent.height - 84
            wrapMode: Text.Wrap
            name: "txtneirong"
            color: Theme.text
            font.family: host.font("楷体")
            font.pixelSize: 28
            lineHeight: 1.25
            fontSizeMode: Text.VerticalFit
            minimumPixelSize: 20
        }
    }

    Row {
        x: 24; y: 402
        spacing: 14
        CommandButton { width: 170; height: 64; icon: "⬅️"; text: "上一步"; command: "btnprev"; tint: Theme.blue }
        CommandButton { width: 170; height: 64; icon: "➡️"; text: "下一步"; command: "btnnext"; tint: Theme.green }
        CommandButton { width: 170; height: 64; icon: "🔁"; text: "从头做"; command: "btnplay"; tint: Theme.purple }
        CommandButton { width: 170; height: 64; icon: "📋"; text: "目录"; command: "btnmulu"; tint: Theme.accent }
    }

    // The catalogue: every craft with its finished work.
    Rectangle {
        visible: stage.catalogueOpen
        anchors.fill: parent
        color: "#cc2b3a33"
        MouseArea { anchors.fill: parent }

        Rectangle {
            x: 44; y: 30
            width: 680; height: 420
            radius: 24
            color: "#fffdf5"
            border.color: "#3fae6a"
            border.width: 4

            Text {
                x: 24; y: 14
                text: "📋 选一个手工"
                color: "#2e7d4f"
                font.family: host.font(Theme.fontName)
                font.pixelSize: 30
                font.bold: true
            }
            CommandButton {
                x: parent.width - width - 16; y: 10
                width: 120; height: 48
                fontSize: 20
                icon: "✖️"
                text: "关闭"
                tint: Theme.red
                onClicked: stage.closeCatalogue()
            }
            GridView {
                x: 20; y: 70
                width: parent.width - 40
                height: parent.height - 84
                clip: true
                cellWidth: 160; cellHeight: 170
                model: stage.crafts
                delegate: Rectangle {
                    width: 148; height: 158
                    radius: 18
                    color: tap.pressed ? "#d8f3dc" : "#ffffff"
                    border.color: "#9ad8ac"
                    border.width: 3
                    VarPicture {
                        x: 14; y: 8
                        width: 120; height: 110
                        source: modelData.picture === "" ? "" : stage.value("strpath") + modelData.picture + ".jpg"
                        placeholder: "🧶"
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 120
                        width: parent.width - 10
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData.text
                        color: Theme.text
                        font.family: host.font(Theme.fontName)
                        font.pixelSize: 20
                        font.bold: true
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 14
                    }
                    MouseArea {
                        id: tap
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            stage.setValue("iListIndex", index)
                            stage.send("Listindex")
                        }
                    }
                }
            }
        }
    }
}
