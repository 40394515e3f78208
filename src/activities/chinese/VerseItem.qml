// Verses read aloud (a template: the data build puts one row of a poem,
// 弟子规 or 三字经 table into `item`). The title and a line under it
// (dynasty and author, or the page), then each line with its pinyin over
// every character; the line being read is lit up. The title and the lines
// are one sound each: the lines are lit in turn by the share of syllables
// each has, so the light follows the voice.
import QtQuick
import Qinghe

Stage {
    id: stage

    property var item: ({})

    readonly property var lines: String(item.Lines === undefined ? "" : item.Lines).split("|").filter(function (s) { return s !== "" })
    readonly property var pinyin: String(item.Pinyin === undefined ? "" : item.Pinyin).split("|")
    readonly property bool twoColumns: lines.length > 4
    readonly property int widest: {
        var most = 1
        for (var i = 0; i < lines.length; ++i) most = Math.max(most, Array.from(lines[i]).length)
        return most
    }
    readonly property int cell: Math.min(64, Math.floor((twoColumns ? 360 : 730) / widest))
    readonly property int rows: twoColumns ? Math.ceil(lines.length / 2) : lines.length
    readonly property int lineHeight: Math.min(Math.round(cell * 1.6), Math.floor(350 / Math.max(1, rows)))
    readonly property bool hasTitleSound: item.speech !== undefined && item.speech.TitleSay !== undefined

    // Where each line ends, as a share of the spoken lines (syllables plus a pause).
    readonly property var ends: {
        var weights = [], total = 0
        for (var i = 0; i < lines.length; ++i) {
            var w = 1.5
            var marks = String(pinyin[i] === undefined ? "" : pinyin[i]).split(" ")
            for (var k = 0; k < marks.length; ++k) if (marks[k] !== "_" && marks[k] !== "") w += 1
            weights.push(w)
            total += w
        }
        var sum = 0, out = []
        for (var j = 0; j < weights.length; ++j) { sum += weights[j]; out.push(total > 0 ? sum / total : 1) }
        return out
    }
    property int reading: -1
    property bool titleLit: false
    property bool done: false
    property real bodyStart: 0

    function readTitle() {
        stage.done = false
        stage.reading = -1
        if (!stage.hasTitleSound) { readBody(); return }
        stage.titleLit = true
        host.playSound(Qt.resolvedUrl("../../" + item.speech.TitleSay))
        titlePace.interval = Math.max(600, item.length.TitleSay + 300)
        titlePace.restart()
    }
    function readBody() {
        stage.titleLit = false
        stage.reading = 0
        host.playSound(Qt.resolvedUrl("../../" + item.speech.BodySay))
        stage.bodyStart = Date.now()
        follow.restart()
    }

    Timer { id: titlePace; onTriggered: stage.readBody() }
    Timer {
        id: follow
        interval: 100
        repeat: true
        onTriggered: {
            var length = Math.max(1, item.length.BodySay)
            var share = (Date.now() - stage.bodyStart) / length
            if (share >= 1) {
                stop()
                stage.reading = -1
                stage.done = true
                return
            }
            var line = 0
            while (line < stage.ends.length - 1 && share > stage.ends[line]) ++line
            stage.reading = line
        }
    }
    Timer { id: start; interval: 300; onTriggered: stage.readTitle() }
    Component.onCompleted: start.start()

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#fff8e6" }
        GradientStop { position: 1.0; color: "#fbeacb" }
    }

    Text {
        id: title
        x: 0; y: 10
        width: 768
        horizontalAlignment: Text.AlignHCenter
        text: String(item.ChineseName === undefined ? "" : item.ChineseName)
        color: stage.titleLit ? "#d84315" : "#6d3b12"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 42
        font.bold: true
    }
    Text {
        x: 0; y: title.y + title.height + 2
        width: 768
        horizontalAlignment: Text.AlignHCenter
        text: String(item.Subtitle === undefined ? "" : item.Subtitle)
        color: "#8d6e63"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 22
    }

    Grid {
        id: verses
        anchors.horizontalCenter: parent.horizontalCenter
        y: 110
        columns: stage.twoColumns ? 2 : 1
        columnSpacing: 28
        rowSpacing: 2
        Repeater {
            model: stage.lines
            delegate: Rectangle {
                readonly property bool lit: stage.reading === index
                readonly property var chars: Array.from(modelData)
                readonly property var marks: String(stage.pinyin[index] === undefined ? "" : stage.pinyin[index]).split(" ")
                width: chars.length * stage.cell + 16
                height: stage.lineHeight
                radius: 12
                color: lit ? "#fff1a8" : "transparent"
                border.color: lit ? "#ff8c42" : "transparent"
                border.width: 3
                Row {
                    anchors.centerIn: parent
                    Repeater {
                        model: chars
                        delegate: Column {
                            width: stage.cell
                            Text {
                                width: stage.cell
                                horizontalAlignment: Text.AlignHCenter
                                text: marks[index] === undefined || marks[index] === "_" ? " " : marks[index]
                                color: "#1e6fb8"
                                font.family: host.font(Theme.fontName)
                                font.pixelSize: Math.max(11, Math.round(stage.cell * 0.27))
                            }
                            Text {
                                width: stage.cell
                                horizontalAlignment: Text.AlignHCenter
                                text: modelData
                                color: lit ? "#7a3b00" : "#3e2723"
                                font.family: host.font(Theme.fontName)
                                font.pixelSize: Math.round(stage.cell * 0.72)
                                font.bold: lit
                            }
                        }
                    }
                }
            }
        }
    }

    CommandButton {
        visible: stage.done
        anchors.horizontalCenter: parent.horizontalCenter
        y: 424
        height: 48; fontSize: 22
        icon: "🔁"
        text: "再读一遍"
        tint: "#ff8c42"
        onClicked: stage.readTitle()
    }
}
