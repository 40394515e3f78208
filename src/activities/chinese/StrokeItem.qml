// The stroke order of one character (a template: the data build puts one row
// of the character book into `item` and writes Data/RES/xhz/1/<row>.dat). The
// strokes are drawn one after another along their medians, at a pace a child
// can follow; a press draws them again. The form speaks the character.
import QtQuick
import Qinghe

Stage {
    id: stage

    property var item: ({})

    // Outlines and medians in the 1024 box of the stroke data, y upwards
    // from 900 below the top.
    readonly property var outlines: item.Strokes ? JSON.parse(item.Strokes) : []
    readonly property var medians: item.Medians ? JSON.parse(item.Medians) : []
    readonly property var shapes: outlines.map(parsePath)
    readonly property var lengths: medians.map(pathLength)
    readonly property int count: outlines.length
    // Milliseconds for a stroke: long strokes take longer, none too quick.
    function strokeTime(i) { return 450 + lengths[i] * 0.9 }
    readonly property int pause: 350
    readonly property var starts: {
        var at = [], t = 400
        for (var i = 0; i < count; ++i) { at.push(t); t += strokeTime(i) + pause }
        at.push(t)
        return at
    }
    readonly property int total: starts.length ? starts[starts.length - 1] : 0

    // Time into the animation; the strokes before `current` are whole.
    property real clock: 0
    readonly property int current: {
        var i = 0
        while (i < count && clock >= starts[i] + strokeTime(i)) ++i
        return i
    }
    readonly property real progress: current < count
        ? Math.max(0, Math.min(1, (clock - starts[current]) / strokeTime(current))) : 1

    function parsePath(d) {
        var tokens = d.match(/[MLQCZ]|-?[0-9.]+/g), out = [], i = 0
        while (i < tokens.length) {
            var c = tokens[i++], n = c === "M" || c === "L" ? 2 : c === "Q" ? 4 : c === "C" ? 6 : 0
            var args = []
            for (var k = 0; k < n; ++k) args.push(Number(tokens[i++]))
            out.push({ c: c, a: args })
        }
        return out
    }
    function pathLength(points) {
        var sum = 0
        for (var i = 1; i < points.length; ++i)
            sum += Math.hypot(points[i][0] - points[i - 1][0], points[i][1] - points[i - 1][1])
        return sum
    }
    function trace(ctx, shape) {
        ctx.beginPath()
        for (var i = 0; i < shape.length; ++i) {
            var s = shape[i], a = s.a
            if (s.c === "M") ctx.moveTo(a[0], 900 - a[1])
            else if (s.c === "L") ctx.lineTo(a[0], 900 - a[1])
            else if (s.c === "Q") ctx.quadraticCurveTo(a[0], 900 - a[1], a[2], 900 - a[3])
            else if (s.c === "C") ctx.bezierCurveTo(a[0], 900 - a[1], a[2], 900 - a[3], a[4], 900 - a[5])
            else ctx.closePath()
        }
    }
    function replay() {
        clock = 0
        tick.last = Date.now()
        tick.restart()
        whole.requestPaint()
    }

    width: 480
    height: 480
    color: "#fffdf4"

    // 30 frames a second are smooth enough for a stroke and cost half of
    // what the display's rate would; the clock follows real time, so a late
    // frame never slows the writing down. It rests while the movie does.
    Timer {
        id: tick
        property double last: 0
        interval: 33
        repeat: true
        running: false
        onTriggered: {
            var now = Date.now()
            if (stage.playing)
                stage.clock = Math.min(stage.total, stage.clock + Math.min(100, now - last))
            last = now
            if (stage.clock >= stage.total)
                stop()
        }
    }
    Component.onCompleted: replay()
    onCurrentChanged: whole.requestPaint()
    onProgressChanged: live.requestPaint()

    // The practice square with its dashed cross and diagonals.
    Rectangle {
        id: square
        x: 20; y: 20
        width: 440; height: 440
        color: "#ffffff"
        border.color: "#e5534b"
        border.width: 4
        Canvas {
            anchors.fill: parent
            onPaint: {
                var ctx = getContext("2d")
                ctx.clearRect(0, 0, width, height)
                ctx.strokeStyle = "#f4b4ae"
                ctx.lineWidth = 2
                ctx.setLineDash([10, 8])
                ctx.beginPath()
                ctx.moveTo(width / 2, 0); ctx.lineTo(width / 2, height)
                ctx.moveTo(0, height / 2); ctx.lineTo(width, height / 2)
                ctx.moveTo(0, 0); ctx.lineTo(width, height)
                ctx.moveTo(width, 0); ctx.lineTo(0, height)
                ctx.stroke()
            }
        }
        // The strokes already written, and the whole character in pale grey.
        Canvas {
            id: whole
            anchors.fill: parent
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                ctx.scale(width / 1024, height / 1024)
                for (var i = 0; i < stage.count; ++i) {
                    stage.trace(ctx, stage.shapes[i])
                    ctx.fillStyle = i < stage.current ? "#1f2a44" : "#e3e3e3"
                    ctx.fill()
                }
            }
        }
        // The stroke being written: its outline filled along its median so far.
        Canvas {
            id: live
            anchors.fill: parent
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                var i = stage.current
                if (i >= stage.count || stage.progress <= 0) return
                ctx.scale(width / 1024, height / 1024)
                stage.trace(ctx, stage.shapes[i])
                ctx.clip()
                var points = stage.medians[i], left = stage.lengths[i] * stage.progress
                ctx.strokeStyle = "#e5534b"
                ctx.lineWidth = 150
                ctx.lineCap = "round"
                ctx.lineJoin = "round"
                ctx.beginPath()
                ctx.moveTo(points[0][0], 900 - points[0][1])
                for (var k = 1; k < points.length && left > 0; ++k) {
                    var dx = points[k][0] - points[k - 1][0], dy = points[k][1] - points[k - 1][1]
                    var step = Math.hypot(dx, dy), f = step > left ? left / step : 1
                    ctx.lineTo(points[k - 1][0] + dx * f, 900 - (points[k - 1][1] + dy * f))
                    left -= step
                }
                ctx.stroke()
            }
        }
    }

    // Which stroke is being written, under the square.
    Rectangle {
        anchors.right: square.right
        anchors.bottom: square.bottom
        anchors.margins: 8
        width: 118; height: 46
        radius: 23
        color: "#fff1a8"
        border.color: "#ffc078"
        border.width: 2
        Text {
            anchors.centerIn: parent
            text: Math.min(stage.current + 1, stage.count) + " / " + stage.count
            color: "#c25b12"
            font.family: host.font("Arial")
            font.pixelSize: 28
            font.bold: true
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onPressed: stage.replay()
    }
}
