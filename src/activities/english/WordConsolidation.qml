// Consolidation of one word: its letters come shuffled and the child puts
// them back in order; the word and its meaning can be heard at any time.
import QtQuick
import Qinghe

Stage {
    id: stage

    readonly property string word: stage.value("strkey")
    property var tiles: []
    property int placed: 0

    function shuffle() {
        var letters = []
        for (var i = 0; i < word.length; ++i)
            letters.push({ letter: word[i], at: i })
        for (var j = letters.length - 1; j > 0; --j) {
            var r = Math.floor(Math.random() * (j + 1))
            var t = letters[j]; letters[j] = letters[r]; letters[r] = t
        }
        stage.tiles = letters
        stage.placed = 0
    }
    onFrameCalled: function (target, frame) { stage.shuffle() }

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#fff4e6" }
        GradientStop { position: 1.0; color: "#ffe8cc" }
    }

    TopBar {
        title: "本词巩固"
        icon: "🧩"
        tint: "#f76707"
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 78
        spacing: 16
        CommandButton { text: "听单词"; icon: "🔊"; command: "btnword"; height: 56; fontSize: 22; tint: "#4dabf7" }
        CommandButton { text: "听中文"; icon: "🔊"; command: "btnchinese"; height: 56; fontSize: 22; tint: "#40c057" }
    }

    VarText {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        name: "strchinese"
        color: "#d9480f"
        font.pixelSize: 40
        font.bold: true
    }

    // The word as far as it is put together.
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 216
        spacing: 6
        Repeater {
            model: stage.word.length
            delegate: Rectangle {
                width: 52; height: 64
                radius: 10
                color: index < stage.placed ? "#d3f9d8" : "#ffffff"
                border.color: "#ffa94d"
                border.width: 3
                Text {
                    anchors.centerIn: parent
                    text: index < stage.placed ? stage.word[index] : ""
                    color: "#1864ab"
                    font.family: host.font("Arial")
                    font.pixelSize: 38
                    font.bold: true
                }
            }
        }
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 290
        visible: stage.word.length > 0 && stage.placed === stage.word.length
        text: "拼对了，真棒！"
        color: "#2b8a3e"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 30
        font.bold: true
    }

    // The shuffled letters.
    Flow {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(700, stage.tiles.length * 66)
        y: 340
        spacing: 8
        Repeater {
            model: stage.tiles
            delegate: Rectangle {
                readonly property bool used: modelData.at < stage.placed
                width: 58; height: 64
                radius: 12
                color: used ? "#dee2e6" : area.pressed ? "#ffd43b" : "#fff3bf"
                border.color: "#fab005"
                border.width: 3
                Text {
                    anchors.centerIn: parent
                    text: modelData.letter
                    color: used ? "#adb5bd" : "#5c3c00"
                    font.family: host.font("Arial")
                    font.pixelSize: 38
                    font.bold: true
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    onClicked: {
                        if (parent.used)
                            return
                        if (modelData.letter === stage.word[stage.placed])
                            stage.placed = stage.placed + 1
                        if (stage.placed === stage.word.length)
                            stage.send("btnword", "")
                    }
                }
            }
        }
    }
}
