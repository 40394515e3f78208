// Read along: all 48 phonetic symbols, vowels then consonants. "跟我读" says
// one symbol after another with a pause for the child to say it back; a tap on
// a symbol says it, a tap on the line below says its first word. The back
// button returns to learning.
import QtQuick
import Qinghe

Stage {
    id: stage

    readonly property var symbols: host.records(Qt.resolvedUrl("../XML/ddpYinBiao.xml"))
    property int reading: -1
    property bool chain: false
    // 0: the symbol is said, 1: the child's turn.
    property int phase: 0

    function say(i) {
        var s = stage.symbols[i]
        if (!s)
            return
        stage.reading = i
        stage.phase = 0
        host.playSound(Qt.resolvedUrl("../sound/yb/" + s.Sound + ".mp3"))
        pace.restart()
    }
    function toggle() {
        if (stage.chain) {
            stage.chain = false
            pace.stop()
            return
        }
        stage.chain = true
        stage.say(stage.reading < 0 || stage.reading + 1 >= stage.symbols.length ? 0 : stage.reading + 1)
    }

    Timer {
        id: pace
        interval: 1200
        onTriggered: {
            if (!stage.chain) {
                return
            }
            if (stage.phase === 0) {
                stage.phase = 1
                pace.restart()
            } else if (stage.reading + 1 < stage.symbols.length) {
                stage.say(stage.reading + 1)
            } else {
                stage.chain = false
            }
        }
    }

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#f0fff0" }
        GradientStop { position: 1.0; color: "#d8f5d0" }
    }

    TopBar {
        title: "跟我读"
        icon: "🗣️"
        tint: "#4caf50"
        exitCommand: "btnxyb"
        exitText: "学音标"
    }

    Text {
        x: 20; y: 70
        text: stage.chain ? (stage.phase === 0 ? "听一听……" : "请你跟着读一遍！") : "点一点音标听读音，或按“跟我读”一个一个地读"
        color: "#2e6b2e"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 20
        font.bold: true
    }

    Grid {
        x: 20; y: 102
        columns: 10
        spacing: 6
        Repeater {
            model: stage.symbols
            delegate: Rectangle {
                readonly property bool lit: stage.reading === index
                readonly property bool vowel: Number(modelData.Group) <= 6
                width: 67; height: 58
                radius: 12
                color: lit ? (stage.phase === 0 ? "#ff8c42" : "#4caf50") : vowel ? "#fff4d6" : "#eaf6ff"
                border.color: lit ? "#c25b12" : vowel ? "#ffc078" : "#9cc8ff"
                border.width: 2
                scale: lit ? 1.12 : 1.0
                z: lit ? 1 : 0
                Behavior on scale { NumberAnimation { duration: 150 } }
                Text {
                    anchors.centerIn: parent
                    text: modelData.Symbol
                    color: parent.lit ? "white" : parent.vowel ? "#c25b12" : "#1f4f99"
                    font.family: host.font("Arial")
                    font.pixelSize: 28
                    font.bold: true
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: { stage.chain = false; stage.say(index) }
                }
            }
        }
    }

    // The symbol on show with its first word.
    Rectangle {
        visible: stage.reading >= 0
        x: 20; y: 428
        width: 520; height: 44
        radius: 12
        color: "#ffffff"
        border.color: "#a8dca0"
        border.width: 2
        Text {
            anchors.centerIn: parent
            readonly property var s: stage.reading >= 0 ? stage.symbols[stage.reading] : null
            text: s ? "/" + s.Symbol + "/   " + s.Emoji1 + " " + s.Word1 + "  " + s.Meaning1 + "     " + s.Emoji2 + " " + s.Word2 + "  " + s.Meaning2 : ""
            color: Theme.text
            font.family: host.font(Theme.fontName)
            font.pixelSize: 20
        }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                var s = stage.symbols[stage.reading]
                if (s)
                    host.playSound(Qt.resolvedUrl("../sound/yb/" + s.Word1 + ".mp3"))
            }
        }
    }

    CommandButton {
        x: 580; y: 428
        height: 44; fontSize: 22
        icon: stage.chain ? "⏸️" : "▶️"
        text: stage.chain ? "停一停" : "跟我读"
        tint: "#4caf50"
        onClicked: stage.toggle()
    }
}
