// A story read aloud (a template: the data build puts one row of a story
// table into `item`). Two pages, each a picture scene over three sentences;
// the sentences are read one after another with the one being read lit up,
// and the page turns by itself. An English story also has its title (Title)
// and each sentence's Chinese (T1..T6), shown under the sentence; it speaks
// the sentences themselves (S1..S6) where a Chinese one speaks its pinyin.
import QtQuick
import Qinghe

Stage {
    id: stage

    property var item: ({})

    readonly property var sky: String(item.Sky === undefined ? "#bfe6ff,#f4fbff" : item.Sky).split(",")
    readonly property bool bilingual: item.T1 !== undefined
    property int page: 0
    property int reading: -1
    property bool done: false

    function text(n) {
        var v = item["S" + (n + 1)]
        return v === undefined ? "" : String(v)
    }
    function translation(n) {
        var v = item["T" + (n + 1)]
        return v === undefined ? "" : String(v)
    }
    function scene(p) {
        return String(item["Scene" + (p + 1)] === undefined ? "" : item["Scene" + (p + 1)]).split(" ").filter(function (s) { return s !== "" })
    }
    function say(n) {
        var column = item.speech["Say" + (n + 1)] !== undefined ? "Say" + (n + 1) : "S" + (n + 1)
        stage.page = Math.floor(n / 3)
        stage.reading = n
        host.playSound(Qt.resolvedUrl("../../" + item.speech[column]))
        pace.interval = Math.max(600, item.length[column] + 400)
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
        id: picture
        x: 0; y: 0
        width: 768; height: stage.bilingual ? 150 : 206
        radius: 24
        gradient: Gradient {
            GradientStop { position: 0.0; color: stage.sky[0] }
            GradientStop { position: 1.0; color: stage.sky.length > 1 ? stage.sky[1] : stage.sky[0] }
        }
        Row {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: stage.bilingual ? 12 : 0
            spacing: 26
            Repeater {
                model: stage.scene(stage.page)
                delegate: Text {
                    text: modelData
                    font.family: host.font(Theme.fontName)
                    font.pixelSize: (index === 0 ? 112 : 84) * (stage.bilingual ? 0.75 : 1)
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
        Text {
            visible: item.Title !== undefined
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 10
            text: item.Title === undefined ? "" : String(item.Title)
            color: "#2d4a7a"
            font.family: host.font(Theme.fontName)
            font.pixelSize: 24
            font.bold: true
        }
        Text {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 10
            text: (stage.page + 1) + " / 2"
            color: "#555555"
            font.family: host.font(Theme.fontName)
            font.pixelSize: 20
        }
    }

    Column {
        x: 12; y: picture.height + 8
        width: 744
        spacing: 8
        Repeater {
            model: 3
            delegate: Rectangle {
                id: box
                readonly property int sentence: stage.page * 3 + index
                readonly property bool lit: stage.reading === sentence
                width: parent.width
                height: Math.max(56, lines.implicitHeight + 14)
                radius: 14
                color: lit ? "#fff1a8" : "#f7f7f2"
                border.color: lit ? "#ff8c42" : "#e2e0d6"
                border.width: lit ? 3 : 2
                Column {
                    id: lines
                    anchors.verticalCenter: parent.verticalCenter
                    x: 14
                    width: parent.width - 28
                    Text {
                        width: parent.width
                        text: stage.text(sentence)
                        wrapMode: Text.Wrap
                        color: box.lit ? "#7a3b00" : Theme.text
                        font.family: host.font(Theme.fontName)
                        font.pixelSize: stage.bilingual ? 24 : 28
                        font.bold: box.lit
                    }
                    Text {
                        visible: stage.bilingual
                        width: parent.width
                        text: stage.translation(sentence)
                        wrapMode: Text.Wrap
                        color: "#6b6b6b"
                        font.family: host.font(Theme.fontName)
                        font.pixelSize: 19
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: stage.readFrom(sentence)
                }
            }
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: picture.height - 56
        spacing: 10
        CommandButton {
            height: 46; fontSize: 20
            text: stage.page === 0 ? "翻页 ➡️" : "⬅️ 前一页"
            tint: "#3d8bfd"
            onClicked: stage.readFrom(stage.page === 0 ? 3 : 0)
        }
        CommandButton {
            visible: stage.done
            height: 46; fontSize: 20
            text: "下一个 ➡️"
            tint: "#4caf50"
            command: "btnnext"
        }
    }
}
