// 猜一猜: the question with a speaker, a big picture (frame 0; frame 4 has
// none) and four picture cards. A right card is ticked and the form brings
// the next question; a wrong one shakes and the child tries again.
import QtQuick
import Qinghe

Stage {
    id: stage

    readonly property string topic: value("Topic")
    readonly property string key: value("strkey")
    readonly property bool withBig: frame !== 4
    property string chosen: ""
    property bool solved: false

    function reset() { chosen = ""; solved = false }
    onTopicChanged: reset()
    onFrameChanged: reset()

    function choose(letter) {
        if (solved) return
        chosen = letter
        if (letter === key) {
            solved = true
            send("btnright")
        } else {
            send("btn_wrong")
        }
    }

    component OptionCard: Rectangle {
        id: card
        property string letter
        readonly property bool picked: stage.chosen === letter
        readonly property bool correct: picked && stage.solved

        radius: 22
        color: correct ? "#dcf5d3" : "#ffffff"
        border.color: correct ? Theme.green : picked ? Theme.red : "#f2b35b"
        border.width: picked ? 6 : 4
        scale: area.pressed ? 0.95 : area.containsMouse ? 1.04 : 1.0
        Behavior on scale { NumberAnimation { duration: 100 } }

        VarPicture {
            anchors.fill: parent
            anchors.margins: 14
            name: "str" + card.letter
            placeholder: "❓"
        }
        Text {
            x: 10; y: 6
            text: card.letter.toUpperCase()
            color: "#c77b12"
            font.family: host.font(Theme.fontName)
            font.pixelSize: 22
            font.bold: true
        }
        Text {
            visible: card.picked
            anchors.right: parent.right; anchors.bottom: parent.bottom
            anchors.margins: 6
            text: card.correct ? "✅" : "❌"
            font.family: host.font(Theme.fontName)
            font.pixelSize: 38
        }
        SequentialAnimation {
            id: shake
            NumberAnimation { target: card; property: "rotation"; to: 6; duration: 60 }
            NumberAnimation { target: card; property: "rotation"; to: -6; duration: 120 }
            NumberAnimation { target: card; property: "rotation"; to: 0; duration: 60 }
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                stage.choose(card.letter)
                if (!card.correct) shake.restart()
            }
        }
    }

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#fff3d6" }
        GradientStop { position: 1.0; color: "#ffd9a0" }
    }

    TopBar {
        title: "猜一猜"
        icon: "🤔"
        tint: "#f08c00"
    }
    CommandButton {
        x: 430; y: 8
        height: 48
        fontSize: 20
        icon: "🔄"; text: "从头再来"
        command: "btntype"; args: "1"
        tint: "#d9730d"
    }

    // The question, read aloud again on the speaker.
    Rectangle {
        x: 20; y: 74
        width: 728; height: 62
        radius: 31
        color: "#ffffff"
        border.color: "#f2b35b"
        border.width: 3
        SoundButton {
            x: 6; y: 5
            width: 52; height: 52
            command: "btnspeek"
        }
        Text {
            x: 70
            width: 640
            anchors.verticalCenter: parent.verticalCenter
            text: stage.topic
            color: Theme.text
            elide: Text.ElideRight
            font.family: host.font(Theme.fontName)
            font.pixelSize: 28
            font.bold: true
        }
    }

    // Frame 0: the big picture on the left, the four cards beside it.
    Rectangle {
        visible: stage.withBig
        x: 24; y: 152
        width: 280; height: 300
        radius: 26
        color: "#fffdf5"
        border.color: "#e59b2f"
        border.width: 5
        VarPicture {
            anchors.fill: parent
            anchors.margins: 20
            name: "strbig"
        }
    }
    Grid {
        visible: stage.withBig
        x: 330; y: 152
        columns: 2
        spacing: 14
        Repeater {
            model: ["a", "b", "c", "d"]
            OptionCard { letter: modelData; width: 200; height: 143 }
        }
    }
    // Frame 4: no big picture, the four cards in a row.
    Row {
        visible: !stage.withBig
        x: 24; y: 190
        spacing: 16
        Repeater {
            model: ["a", "b", "c", "d"]
            OptionCard { letter: modelData; width: 168; height: 200 }
        }
    }
}
