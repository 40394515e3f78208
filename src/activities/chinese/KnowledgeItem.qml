// One thing to know (a template: the data build puts one row of the
// knowledge table into `item` and writes Data/RES/baike/<row>.dat). A picture
// scene above, a few short sentences below, read aloud one after another with
// the one being read lit up.
import QtQuick
import Qinghe

Stage {
    id: stage

    property var item: ({})

    readonly property var sentences: [item.S1, item.S2, item.S3, item.S4].filter(function (s) { return s !== undefined && s !== "" })
    readonly property var scene: String(item.Scene === undefined ? "" : item.Scene).split(" ").filter(function (s) { return s !== "" })
    readonly property var sky: String(item.Sky === undefined ? "#bfe6ff,#f4fbff" : item.Sky).split(",")
    property int reading: -1
    property bool done: false

    function say(n) {
        var column = "S" + (n + 1)
        stage.reading = n
        host.playSound(Qt.resolvedUrl("../../" + item.speech[column]))
        pace.interval = Math.max(600, item.length[column] + 350)
        pace.restart()
    }
    function readAll() {
        stage.done = false
        stage.say(0)
    }

    Timer {
        id: pace
        onTriggered: {
            if (stage.reading + 1 < stage.sentences.length) {
                stage.say(stage.reading + 1)
            } else {
                stage.reading = -1
                stage.done = true
            }
        }
    }
    Timer { id: start; interval: 300; onTriggered: stage.readAll() }
    Component.onCompleted: start.start()

    color: "#ffffff"

    // The scene.
    Rectangle {
        id: picture
        x: 0; y: 0
        width: 768; height: 220
        radius: 24
        gradient: Gradient {
            GradientStop { position: 0.0; color: stage.sky[0] }
            GradientStop { position: 1.0; color: stage.sky.length > 1 ? stage.sky[1] : stage.sky[0] }
        }
        Row {
            anchors.centerIn: parent
            spacing: 26
            Repeater {
                model: stage.scene
                delegate: Text {
                    text: modelData
                    font.family: host.font(Theme.fontName)
                    font.pixelSize: index === 0 ? 120 : 88
                    SequentialAnimation on y {
                        running: stage.playing
                        loops: Animation.Infinite
                        PauseAnimation { duration: index * 250 }
                        NumberAnimation { from: 0; to: -10; duration: 700; easing.type: Easing.InOutQuad }
                        NumberAnimation { from: -10; to: 0; duration: 700; easing.type: Easing.InOutQuad }
                    }
                }
            }
        }
    }

    // The sentences.
    Column {
        x: 12; y: 230
        width: 744
        spacing: 8
        Repeater {
            model: stage.sentences
            delegate: Rectangle {
                readonly property bool lit: stage.reading === index
                width: parent.width
                height: Math.max(48, line.implicitHeight + 14)
                radius: 14
                color: lit ? "#fff1a8" : "#f7f7f2"
                border.color: lit ? "#ff8c42" : "#e2e0d6"
                border.width: lit ? 3 : 2
                Text {
                    id: line
                    anchors.verticalCenter: parent.verticalCenter
                    x: 14
                    width: parent.width - 28
                    text: modelData
                    wrapMode: Text.Wrap
                    color: parent.lit ? "#7a3b00" : Theme.text
                    font.family: host.font(Theme.fontName)
                    font.pixelSize: 26
                    font.bold: parent.lit
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: stage.say(index)
                }
            }
        }
    }

    CommandButton {
        visible: stage.done
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 160
        height: 50; fontSize: 22
        text: "下一个 ➡️"
        tint: "#4caf50"
        command: "btnnext"
    }
}
