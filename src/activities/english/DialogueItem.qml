// Two people talking in English (a template: the data build puts one row of
// a dialogue table into `item`). The two speakers (Scene1) stand left and
// right of the place (Scene2); their six lines (S1..S6, the first speaker's
// the odd ones) are bubbles on their own side with the Chinese (T1..T6)
// under the English. The lines are read one after another, the one being
// read lit up and its speaker hopping; a click on a bubble reads from there.
import QtQuick
import Qinghe

Stage {
    id: stage

    property var item: ({})

    readonly property var sky: String(item.Sky === undefined ? "#cfe8ff,#f4fbff" : item.Sky).split(",")
    readonly property var people: emoji(item.Scene1)
    property int reading: -1
    property bool done: false

    function emoji(cell) {
        return String(cell === undefined ? "" : cell).split(" ").filter(function (s) { return s !== "" })
    }
    function cell(stem, n) {
        var v = item[stem + (n + 1)]
        return v === undefined ? "" : String(v)
    }
    function say(n) {
        var column = "S" + (n + 1)
        stage.reading = n
        host.playSound(Qt.resolvedUrl("../../" + item.speech[column]))
        pace.interval = Math.max(600, item.length[column] + 500)
        pace.restart()
    }
    function readFrom(n) {
        stage.done = false
        stage.say(n)
    }

    Timer {
        id: pace
        onTriggered: {
            if (stage.reading + 1 < 6) {
                stage.say(stage.reading + 1)
            } else {
                stage.reading = -1
                stage.done = true
            }
        }
    }
    Timer { id: start; interval: 300; onTriggered: stage.readFrom(0) }
    Component.onCompleted: start.start()

    color: "#ffffff"

    Rectangle {
        id: header
        width: 768; height: 118
        radius: 24
        gradient: Gradient {
            GradientStop { position: 0.0; color: stage.sky[0] }
            GradientStop { position: 1.0; color: stage.sky.length > 1 ? stage.sky[1] : stage.sky[0] }
        }
        Repeater {
            model: 2
            delegate: Text {
                readonly property bool talking: stage.reading >= 0 && stage.reading % 2 === index
                x: index === 0 ? 18 : 768 - 18 - width
                y: talking ? 4 : 16
                text: stage.people.length > index ? stage.people[index] : ""
                font.family: host.font(Theme.fontName)
                font.pixelSize: 76
                Behavior on y { NumberAnimation { duration: 180; easing.type: Easing.OutQuad } }
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            text: item.Title === undefined ? "" : String(item.Title)
            color: "#2d4a7a"
            font.family: host.font(Theme.fontName)
            font.pixelSize: 28
            font.bold: true
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 54
            spacing: 12
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: stage.emoji(item.Scene2).join(" ")
                font.family: host.font(Theme.fontName)
                font.pixelSize: 44
            }
            CommandButton {
                anchors.verticalCenter: parent.verticalCenter
                height: 46; fontSize: 20
                text: "🔁 再听"
                tint: "#3d8bfd"
                onClicked: stage.readFrom(0)
            }
            CommandButton {
                anchors.verticalCenter: parent.verticalCenter
                visible: stage.done
                height: 46; fontSize: 20
                text: "下一个 ➡️"
                tint: "#4caf50"
                command: "btnnext"
            }
        }
    }

    Column {
        x: 10; y: header.height + 6
        width: 748
        spacing: 4
        Repeater {
            model: 6
            delegate: Item {
                id: line
                readonly property bool first: index % 2 === 0
                readonly property bool lit: stage.reading === index
                width: parent.width
                height: 55
                Text {
                    id: face
                    x: line.first ? 0 : line.width - width
                    anchors.verticalCenter: parent.verticalCenter
                    text: stage.people.length > (line.first ? 0 : 1) ? stage.people[line.first ? 0 : 1] : ""
                    font.family: host.font(Theme.fontName)
                    font.pixelSize: 34
                }
                Rectangle {
                    x: line.first ? 48 : line.width - 48 - width
                    width: Math.min(640, words.implicitWidth + 28)
                    height: parent.height
                    radius: 16
                    color: line.lit ? "#fff1a8" : (line.first ? "#e3f0ff" : "#ffe8f0")
                    border.color: line.lit ? "#ff8c42" : (line.first ? "#a9c8f0" : "#f0b0c8")
                    border.width: line.lit ? 3 : 2
                    Column {
                        id: words
                        anchors.verticalCenter: parent.verticalCenter
                        x: 14
                        Text {
                            text: stage.cell("S", index)
                            color: line.lit ? "#7a3b00" : Theme.text
                            font.family: host.font(Theme.fontName)
                            font.pixelSize: 21
                            font.bold: line.lit
                        }
                        Text {
                            text: stage.cell("T", index)
                            color: "#6b6b6b"
                            font.family: host.font(Theme.fontName)
                            font.pixelSize: 16
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: stage.readFrom(index)
                    }
                }
            }
        }
    }
}
