// A song (a template: the data build puts one row of a song list into
// `item`). The card picture and the title, then the lyrics with the line
// being sung lit up; the song plays once and the movie says "return" when it
// is over. The movie keeps its own time from the song's length, so a song
// whose sound is missing still ends, and never sooner than a few seconds.
import QtQuick
import Qinghe

Stage {
    id: stage

    property var item: ({})

    readonly property var lines: String(item.Lines === undefined ? "" : item.Lines).split("|").filter(function (s) { return s !== "" })
    readonly property var starts: String(item.Times === undefined ? "" : item.Times).split("|").map(Number)
    readonly property int length: Math.max(3000, Number(item.Length) || 0)
    // A breath after the last note before the next song starts.
    readonly property int tail: 1200
    readonly property bool english: /^[\x00-\x7f]*$/.test(String(item.ChineseName))
    readonly property int fontSize: {
        var widest = 1
        for (var i = 0; i < lines.length; ++i)
            widest = Math.max(widest, english ? lines[i].length * 0.55 : Array.from(lines[i]).length)
        var byWidth = Math.floor(600 / widest)
        // Each line takes its text, a frame and the gap to the next.
        var byHeight = Math.floor(310 / Math.max(1, lines.length) / 1.8)
        return Math.max(18, Math.min(40, byWidth, byHeight))
    }

    property real startedAt: 0
    property real elapsed: 0
    property bool singing: false
    property bool ended: false
    readonly property int current: {
        if (!singing) return -1
        var line = -1
        for (var i = 0; i < starts.length; ++i) if (elapsed >= starts[i]) line = i
        return Math.min(line, lines.length - 1)
    }

    function sing() {
        stage.ended = false
        stage.elapsed = 0
        stage.startedAt = Date.now()
        stage.singing = true
        if (item.Song !== undefined) host.playSound(Qt.resolvedUrl("../../../" + item.Song))
        clock.restart()
    }

    Timer {
        id: clock
        interval: 100
        repeat: true
        onTriggered: {
            stage.elapsed = Date.now() - stage.startedAt
            if (stage.elapsed < stage.length + stage.tail) return
            stop()
            stage.singing = false
            if (stage.ended) return
            stage.ended = true
            host.fscommand("return", "")
        }
    }
    // The host hands "strdgg" = "1" right after loading: then the song starts.
    Timer {
        id: start
        interval: 400
        onTriggered: if (stage.value("strdgg") === "1") stage.sing(); else restart()
    }
    Component.onCompleted: start.start()

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#fffdf0" }
        GradientStop { position: 1.0; color: "#ffe9c7" }
    }

    Text {
        id: picture
        x: 24; y: 16
        text: String(item.Emoji === undefined ? "🎵" : item.Emoji)
        font.family: host.font(Theme.fontName)
        font.pixelSize: 72
        SequentialAnimation on rotation {
            running: stage.singing && stage.playing
            loops: Animation.Infinite
            NumberAnimation { to: 8; duration: 400; easing.type: Easing.InOutQuad }
            NumberAnimation { to: -8; duration: 400; easing.type: Easing.InOutQuad }
        }
    }
    Text {
        x: 120; y: 30
        width: 620
        text: String(item.ChineseName === undefined ? "" : item.ChineseName)
        elide: Text.ElideRight
        color: "#a0401a"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 44
        font.bold: true
    }

    Column {
        x: 40; y: 120
        width: 688
        spacing: Math.round(stage.fontSize * 0.35)
        Repeater {
            model: stage.lines
            delegate: Rectangle {
                readonly property bool lit: stage.current === index
                width: 688
                height: words.implicitHeight + 8
                radius: 14
                color: lit ? "#fff1a8" : "transparent"
                border.color: lit ? "#ff8c42" : "transparent"
                border.width: 3
                Text {
                    id: words
                    anchors.centerIn: parent
                    width: 668
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: modelData
                    color: lit ? "#7a3b00" : "#4e342e"
                    font.family: host.font(Theme.fontName)
                    font.pixelSize: stage.fontSize
                    font.bold: lit
                }
            }
        }
    }

    // How far the song is.
    Rectangle {
        x: 40; y: 456
        width: 688; height: 10
        radius: 5
        color: "#f3d9b1"
        Rectangle {
            width: parent.width * Math.min(1, stage.elapsed / stage.length)
            height: parent.height
            radius: 5
            color: "#ff8c42"
        }
    }
}
