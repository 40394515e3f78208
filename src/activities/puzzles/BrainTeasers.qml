// Brain teasers and riddles: a question card, the answer behind a button,
// and big buttons for the previous and the next item. The number list at the
// top right is the form's own control.
import QtQuick
import Qinghe

Stage {
    id: stage

    readonly property bool riddles: value("timutype") === "猜谜语"
    readonly property string topic: value("txttopic")
    property bool answerShown: false
    onTopicChanged: answerShown = false

    gradient: Gradient {
        GradientStop { position: 0.0; color: stage.riddles ? "#ffe9e3" : "#fff8d6" }
        GradientStop { position: 1.0; color: stage.riddles ? "#ffd0c2" : "#ffe7a3" }
    }

    TopBar {
        title: stage.riddles ? "猜谜语" : "急转弯"
        icon: stage.riddles ? "🏮" : "💡"
        tint: stage.riddles ? "#e5534b" : "#f0a500"
        exitCommand: ""
    }
    Text {
        x: 560; y: 20
        text: "选题号 ▸"
        color: Theme.lightText
        font.family: host.font(Theme.fontName)
        font.pixelSize: 20
        font.bold: true
    }

    // The question card.
    Rectangle {
        id: card
        x: 40; y: 84
        width: 688; height: 220
        radius: 26
        color: Theme.panel
        border.color: stage.riddles ? "#f3a08f" : "#f5c84c"
        border.width: 4
        Text {
            x: 18; y: 12
            text: stage.riddles ? "🤔" : "🧠"
            font.family: host.font(Theme.fontName)
            font.pixelSize: 40
        }
        Text {
            anchors.fill: parent
            anchors.leftMargin: 76; anchors.rightMargin: 30
            anchors.topMargin: 16; anchors.bottomMargin: 16
            text: stage.topic.trim().replace(/\r\n?/g, "\n")
            color: Theme.text
            font.family: host.font(Theme.fontName)
            font.pixelSize: 28
            lineHeight: 1.2
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: stage.riddles ? Text.AlignHCenter : Text.AlignLeft
        }
    }

    // The answer, hidden until the child asks for it.
    Rectangle {
        id: answerBox
        x: 180; y: 318
        width: 408; height: 66
        radius: 33
        color: stage.answerShown ? "#e8f8e0" : "#ffffff"
        border.color: stage.answerShown ? Theme.green : Theme.accent
        border.width: 3
        Text {
            anchors.centerIn: parent
            text: stage.answerShown ? stage.value("lblkey") : "👀 看答案"
            color: stage.answerShown ? "#2e7d32" : Theme.accent
            font.family: host.font(Theme.fontName)
            font.pixelSize: stage.answerShown ? 30 : 26
            font.bold: true
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: stage.answerShown = !stage.answerShown
        }
    }

    CommandButton {
        x: 40; y: 400
        icon: "⬅️"; text: "上一题"
        command: "btnprio"
        tint: Theme.blue
    }
    CommandButton {
        x: 300; y: 400
        icon: "🏠"; text: "返回"
        command: "btnexit"
        tint: Theme.purple
    }
    CommandButton {
        x: 580; y: 400
        icon: "➡️"; text: "下一题"
        command: "btnnext"
        tint: Theme.green
    }
}
