// One pinyin element (a template: the data build puts one row of the pinyin
// table into `item` and writes Data/RES/xpy/<row>.dat). The letter large, its
// four tones read one after another, then an example word with its picture.
// A tap on any of them says it again.
import QtQuick
import Qinghe

Stage {
    id: stage

    property var item: ({})

    readonly property var tones: [item.Tone1, item.Tone2, item.Tone3, item.Tone4]
    readonly property var toneSpeech: ["Say1", "Say2", "Say3", "Say4"]
    readonly property var toneNames: ["一声", "二声", "三声", "四声"]
    // 0..3 a tone, 4 the word, -1 nothing being read.
    property int reading: -1

    function say(part) {
        var column = part < 4 ? stage.toneSpeech[part] : "WordSay"
        stage.reading = part
        host.playSound(Qt.resolvedUrl("../../" + item.speech[column]))
        pace.interval = Math.max(400, item.length[column] + 250)
        pace.restart()
    }
    function readAll() {
        pace.chain = true
        stage.say(0)
    }

    Timer {
        id: pace
        property bool chain: false
        onTriggered: {
            if (chain && stage.reading >= 0 && stage.reading < 4) {
                stage.say(stage.reading + 1)
            } else {
                chain = false
                stage.reading = -1
            }
        }
    }
    Component.onCompleted: start.start()
    Timer { id: start; interval: 300; onTriggered: stage.readAll() }

    color: "#ffffff"

    // The letter.
    Rectangle {
        x: 24; y: 28
        width: 310; height: 330
        radius: 28
        color: "#fff4d6"
        border.color: "#ffc078"
        border.width: 4
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            text: item.Group
            color: "#c25b12"
            font.family: host.font(Theme.fontName)
            font.pixelSize: 28
            font.bold: true
        }
        Text {
            id: letter
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 18
            width: parent.width - 20
            horizontalAlignment: Text.AlignHCenter
            text: item.Topic
            color: "#e5534b"
            font.family: host.font("Arial")
            font.pixelSize: 170
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 60
            SequentialAnimation on scale {
                running: stage.playing
                loops: Animation.Infinite
                NumberAnimation { from: 1.0; to: 1.06; duration: 900; easing.type: Easing.InOutQuad }
                NumberAnimation { from: 1.06; to: 1.0; duration: 900; easing.type: Easing.InOutQuad }
            }
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: stage.readAll()
        }
    }

    // The four tones.
    Grid {
        x: 356; y: 28
        columns: 2
        spacing: 14
        Repeater {
            model: 4
            delegate: Rectangle {
                readonly property bool lit: stage.reading === index
                width: 186; height: 100
                radius: 20
                color: lit ? "#ff8c42" : "#eaf6ff"
                border.color: lit ? "#c25b12" : "#9cc8ff"
                border.width: 3
                scale: lit ? 1.08 : 1.0
                Behavior on scale { NumberAnimation { duration: 150 } }
                Text {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -8
                    text: stage.tones[index] === undefined ? "" : stage.tones[index]
                    color: parent.lit ? "white" : "#1f4f99"
                    font.family: host.font("Arial")
                    font.pixelSize: 52
                    font.bold: true
                    fontSizeMode: Text.HorizontalFit
                    width: parent.width - 16
                    horizontalAlignment: Text.AlignHCenter
                    minimumPixelSize: 24
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 4
                    text: stage.toneNames[index]
                    color: parent.lit ? "white" : "#5b7db1"
                    font.family: host.font(Theme.fontName)
                    font.pixelSize: 18
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: { pace.chain = false; stage.say(index) }
                }
            }
        }
    }

    // The example word and its picture.
    Rectangle {
        readonly property bool lit: stage.reading === 4
        x: 356; y: 256
        width: 386; height: 190
        radius: 24
        color: lit ? "#fff1a8" : "#f4fbef"
        border.color: lit ? "#ff8c42" : "#a8dca0"
        border.width: 4
        Text {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            text: item.Emoji
            font.family: host.font(Theme.fontName)
            font.pixelSize: 110
        }
        Column {
            x: 150
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 160
            spacing: 2
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: item.WordPinyin
                color: "#c25b12"
                font.family: host.font("Arial")
                font.pixelSize: 30
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 16
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: item.Word
                color: Theme.text
                font.family: host.font("楷体")
                font.pixelSize: 64
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 30
            }
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: { pace.chain = false; stage.say(4) }
        }
    }

    CommandButton {
        x: 24; y: 380
        width: 310; height: 66
        icon: "🔊"; text: "再听一遍"
        tint: "#4caf50"
        onClicked: stage.readAll()
    }
}
