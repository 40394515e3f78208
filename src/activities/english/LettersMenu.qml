// The letters area: every letter as a bubble; a click shows it big with a
// word that starts with it and says its name. The practice button opens the
// chooser; frame 30 is the practice entry the form moves to meanwhile.
import QtQuick
import Qinghe

Stage {
    id: stage

    readonly property var words: [
        ["🍎", "apple"], ["🐻", "bear"], ["🐱", "cat"], ["🐶", "dog"], ["🐘", "elephant"],
        ["🐟", "fish"], ["🍇", "grapes"], ["🐴", "horse"], ["🍦", "ice cream"], ["🧃", "juice"],
        ["🪁", "kite"], ["🦁", "lion"], ["🐒", "monkey"], ["👃", "nose"], ["🍊", "orange"],
        ["🐼", "panda"], ["👸", "queen"], ["🐰", "rabbit"], ["☀️", "sun"], ["🐯", "tiger"],
        ["☂️", "umbrella"], ["🎻", "violin"], ["🍉", "watermelon"], ["🦊", "fox"],
        ["🪀", "yo-yo"], ["🦓", "zebra"]]
    readonly property var tints: ["#ff8a80", "#ffd54f", "#81c784", "#64b5f6", "#ba68c8", "#ffb74d"]
    property int current: 0

    function say(index) {
        current = index
        host.playSound("Data/sound/word/" + String.fromCharCode(97 + index) + ".mp3")
        pop.restart()
    }

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#fff8e1" }
        GradientStop { position: 1.0; color: "#ffe0b2" }
    }

    TopBar {
        title: "开心学字母"
        icon: "🔤"
        exitCommand: "btnexit"
        tint: "#ff7043"
    }

    // The big letter and its word.
    Rectangle {
        id: card
        x: 20; y: 80
        width: 250; height: 300
        radius: 28
        color: "#ffffff"
        border.color: stage.tints[stage.current % stage.tints.length]
        border.width: 6

        Text {
            id: big
            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            text: String.fromCharCode(65 + stage.current) + String.fromCharCode(97 + stage.current)
            color: Qt.darker(stage.tints[stage.current % stage.tints.length], 1.3)
            font.family: host.font("Arial")
            font.pixelSize: 104
            font.bold: true
            SequentialAnimation on scale {
                id: pop
                running: false
                NumberAnimation { from: 0.6; to: 1.15; duration: 180; easing.type: Easing.OutQuad }
                NumberAnimation { to: 1.0; duration: 160; easing.type: Easing.InOutQuad }
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 140
            text: stage.words[stage.current][0]
            font.family: host.font(Theme.fontName)
            font.pixelSize: 84
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 244
            text: stage.words[stage.current][1]
            color: Theme.text
            font.family: host.font("Arial")
            font.pixelSize: 32
            font.bold: true
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: stage.say(stage.current)
        }
    }

    Grid {
        x: 290; y: 82
        columns: 7
        spacing: 8
        Repeater {
            model: 26
            Rectangle {
                width: 58; height: 58
                radius: 29
                color: stage.tints[index % stage.tints.length]
                border.color: index === stage.current ? "#5d4037" : Qt.darker(color, 1.25)
                border.width: index === stage.current ? 4 : 2
                scale: bubble.pressed ? 0.9 : bubble.containsMouse ? 1.12 : 1.0
                Behavior on scale { NumberAnimation { duration: 110 } }
                Text {
                    anchors.centerIn: parent
                    text: String.fromCharCode(65 + index)
                    color: "#ffffff"
                    style: Text.Outline
                    styleColor: "#6d4c41"
                    font.family: host.font("Arial")
                    font.pixelSize: 36
                    font.bold: true
                }
                MouseArea {
                    id: bubble
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: stage.say(index)
                }
            }
        }
    }

    CommandButton {
        x: 290; y: 394
        icon: "⬅️"
        text: "上一个"
        tint: "#64b5f6"
        onClicked: stage.say((stage.current + 25) % 26)
    }
    CommandButton {
        x: 440; y: 394
        icon: "➡️"
        text: "下一个"
        tint: "#64b5f6"
        onClicked: stage.say((stage.current + 1) % 26)
    }
    CommandButton {
        x: 590; y: 394
        icon: "✏️"
        text: "练一练"
        tint: "#43a047"
        command: "btnexcise"
    }

    // Frame 30: the practice entry, shown while the chooser is up.
    Rectangle {
        anchors.fill: parent
        visible: stage.frame === 30
        color: "#cc2e7d32"
        Text {
            anchors.centerIn: parent
            text: "✏️ 练习时间到啦！"
            color: "#ffffff"
            font.family: host.font(Theme.fontName)
            font.pixelSize: 48
            font.bold: true
        }
    }
}
