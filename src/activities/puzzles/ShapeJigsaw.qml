// The shape jigsaw's ground: two framed areas (the pieces lie on the left, the
// slots on the right; both are the form's own controls laid over this movie),
// the level, the clock and the buttons. The clock is the movie's: the form
// sets "txt_total" to the seconds allowed at every picture, and the movie
// counts it down in the same variable, so each new allowance restarts it.
import QtQuick
import Qinghe

Stage {
    id: stage

    readonly property string level: value("txtgk")
    readonly property bool inGame: level !== "" && level !== "0"
    readonly property int secondsLeft: Number(value("txt_total")) || 0
    property bool fullShown: false
    property bool lost: false

    onLevelChanged: if (!inGame) fullShown = false
    onSecondsLeftChanged: if (secondsLeft > 0) lost = false

    color: "#678df3"

    Timer {
        interval: 1000
        repeat: true
        running: stage.playing && stage.inGame && stage.secondsLeft > 0
        onTriggered: {
            var left = stage.secondsLeft - 1
            stage.setValue("txt_total", left)
            if (left <= 0 && !stage.lost) {
                stage.lost = true
                stage.send("btnlose")
            }
        }
    }

    TopBar {
        title: "拼图形"
        icon: "🧩"
        tint: "#3f63c8"
        exitCommand: ""
    }
    // Level and clock in the top bar.
    Row {
        x: 250; y: 12
        spacing: 14
        visible: stage.inGame
        Rectangle {
            width: 150; height: 40; radius: 20
            color: "#ffd54f"
            Text {
                anchors.centerIn: parent
                text: "第 " + stage.level + " 关"
                color: Theme.text
                font.family: host.font(Theme.fontName)
                font.pixelSize: 24
                font.bold: true
            }
        }
        Rectangle {
            width: 150; height: 40; radius: 20
            color: stage.secondsLeft <= 30 ? "#ff8a80" : "#ffffff"
            Text {
                anchors.centerIn: parent
                text: "⏰ " + Math.floor(stage.secondsLeft / 60) + ":" + ("0" + stage.secondsLeft % 60).slice(-2)
                color: Theme.text
                font.family: host.font(Theme.fontName)
                font.pixelSize: 24
                font.bold: true
            }
        }
    }

    // The two areas: frames a little larger than the form's picture areas.
    Repeater {
        model: [{ x: 87, label: stage.inGame ? "小图块" : "" }, { x: 433, label: stage.inGame ? "拼到这里" : "" }]
        Item {
            Rectangle {
                x: modelData.x - 10; y: 140
                width: 280; height: 266
                radius: 18
                color: "#4f72d6"
                border.color: "#ffffff"
                border.width: 4
            }
            Text {
                x: modelData.x; y: 110
                text: modelData.label
                color: "#ffffff"
                font.family: host.font(Theme.fontName)
                font.pixelSize: 22
                font.bold: true
            }
        }
    }
    Text {
        x: 365; y: 250
        text: "➡️"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 40
    }
    Text {
        visible: !stage.inGame
        x: 40; y: 76
        width: 688
        horizontalAlignment: Text.AlignHCenter
        text: "把左边的小图块拖到右边，拼出完整的图画！"
        color: "#ffffff"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 24
        font.bold: true
    }

    Row {
        x: 40; y: 414
        spacing: 22
        CommandButton {
            icon: "▶️"; text: stage.inGame ? "重新开始" : "开始游戏"
            command: "btnbegin"
            tint: Theme.green
        }
        CommandButton {
            icon: "🖼️"; text: stage.fullShown ? "藏起原图" : "看原图"
            enabled: stage.inGame
            tint: "#ff9f43"
            onClicked: {
                stage.fullShown = !stage.fullShown
                stage.send("btnkeyin", stage.fullShown ? "true" : "false")
            }
        }
        CommandButton {
            icon: "🏠"; text: "返回"
            command: "btnexit"
            tint: Theme.purple
        }
    }
}
