// One idiom (a template: the data build puts one row of the idiom table into
// `item`). The four characters with pinyin over them and a picture, then the
// explanation and the example; each is read in turn and lit while it is read.
// The form's auto-play counts on this taking the table's kjframe seconds:
// 300 ms before the first sound and 600 ms after each.
import QtQuick
import Qinghe

Stage {
    id: stage

    property var item: ({})

    readonly property var chars: Array.from(String(item.ChineseName === undefined ? "" : item.ChineseName))
    readonly property var marks: String(item.Pinyin === undefined ? "" : item.Pinyin).split(" ")
    readonly property var parts: ["Say", "JieshiSay", "LijuSay"]
    property int reading: -1
    property bool done: false

    function say(n) {
        stage.reading = n
        var column = stage.parts[n]
        host.playSound(Qt.resolvedUrl("../../" + item.speech[column]))
        pace.interval = item.length[column] + 600
        pace.restart()
    }
    function readAll() {
        stage.done = false
        stage.say(0)
    }

    Timer {
        id: pace
        onTriggered: {
            if (stage.reading + 1 < stage.parts.length) {
                stage.say(stage.reading + 1)
            } else {
                stage.reading = -1
                stage.done = true
            }
        }
    }
    Timer { id: start; interval: 300; onTriggered: stage.readAll() }
    Component.onCompleted: start.start()

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#eef7ff" }
        GradientStop { position: 1.0; color: "#d9ecff" }
    }

    Rectangle {
        x: 20; y: 16
        width: 728; height: 170
        radius: 24
        color: stage.reading === 0 ? "#fff1a8" : "#ffffff"
        border.color: stage.reading === 0 ? "#ff8c42" : "#9cc7f0"
        border.width: 4
        Row {
            anchors.centerIn: parent
            spacing: 18
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: String(item.Emoji === undefined ? "" : item.Emoji)
                font.family: host.font(Theme.fontName)
                font.pixelSize: 96
            }
            Repeater {
                model: stage.chars
                delegate: Column {
                    Text {
                        width: 110
                        horizontalAlignment: Text.AlignHCenter
                        text: stage.marks[index] === undefined ? "" : stage.marks[index]
                        color: "#1e6fb8"
                        font.family: host.font(Theme.fontName)
                        font.pixelSize: 28
                    }
                    Text {
                        width: 110
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData
                        color: "#3e2723"
                        font.family: host.font(Theme.fontName)
                        font.pixelSize: 84
                        font.bold: true
                    }
                }
            }
        }
    }

    Repeater {
        model: [["解释", "jieshi"], ["例句", "liju"]]
        delegate: Rectangle {
            readonly property bool lit: stage.reading === index + 1
            x: 20; y: 202 + index * 130
            width: 728; height: 118
            radius: 18
            color: lit ? "#fff1a8" : "#ffffff"
            border.color: lit ? "#ff8c42" : "#9cc7f0"
            border.width: lit ? 4 : 2
            Text {
                x: 16; y: 10
                text: modelData[0]
                color: "#1e6fb8"
                font.family: host.font(Theme.fontName)
                font.pixelSize: 22
                font.bold: true
            }
            Text {
                x: 16; y: 42
                width: parent.width - 32
                text: String(item[modelData[1]] === undefined ? "" : item[modelData[1]])
                wrapMode: Text.Wrap
                color: parent.lit ? "#7a3b00" : Theme.text
                font.family: host.font(Theme.fontName)
                font.pixelSize: 28
                font.bold: parent.lit
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: stage.say(index + 1)
            }
        }
    }
}
