// The doodle board "小手涂鸦": twelve big colours, three brush sizes, an
// eraser and stamps on the left and right, a white paper in the middle that
// follows a finger or the mouse with smooth strokes, undo and clear, and a
// save button. Saving hands the paper over as a PNG address in "strdrawing";
// the form writes it and hands back the newest drawings in "strgallery",
// shown as a strip under the paper.
import QtQuick
import Qinghe

Stage {
    id: stage

    readonly property var colours: ["#e53935", "#fb8c00", "#fdd835", "#7cb342", "#1e88e5", "#8e24aa",
        "#f06292", "#6d4c41", "#212121", "#26c6da", "#9ccc65", "#ffffff"]
    readonly property var sizes: [6, 16, 32]
    readonly property var stamps: ["⭐", "❤️", "🌸", "🐱", "🌞", "🎈"]
    readonly property string paperColour: "#ffffff"
    readonly property var gallery: stage.value("strgallery") === "" ? [] : stage.value("strgallery").split("|")

    property string colour: colours[0]
    property int size: sizes[1]
    property bool erasing: false
    property string stamp: ""
    // Everything drawn, in order: strokes, stamps and clearings (undo takes the last).
    property var marks: []
    property bool saving: false
    property string shown: ""

    function pick(c) { stage.colour = c; stage.erasing = false; stage.stamp = "" }
    function undo() {
        if (stage.marks.length === 0)
            return
        stage.marks.pop()
        paper.repaintAll()
    }
    function clearPaper() {
        if (stage.marks.length === 0 || stage.marks[stage.marks.length - 1].kind === "clear")
            return
        stage.marks.push({ kind: "clear" })
        paper.repaintAll()
    }
    function save() {
        stage.saving = true
        stage.setValue("strdrawing", paper.toDataURL("image/png"))
        stage.send("btnsave")
    }

    onGalleryChanged: {
        if (stage.saving)
            saved.restart()
        stage.saving = false
    }

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#fff3e0" }
        GradientStop { position: 1.0; color: "#fce4ec" }
    }

    TopBar {
        title: "小手涂鸦"
        icon: "🖍️"
        tint: "#ec6aa0"
    }

    // Colours, brushes and the eraser.
    Grid {
        x: 10; y: 74
        columns: 2
        spacing: 6
        Repeater {
            model: stage.colours
            Rectangle {
                readonly property bool chosen: !stage.erasing && stage.stamp === "" && stage.colour === modelData
                width: 46; height: 46
                radius: 23
                color: modelData
                border.color: chosen ? "#3b2f2f" : "#d0c4b8"
                border.width: chosen ? 5 : 2
                scale: chosen ? 1.08 : 1
                MouseArea { anchors.fill: parent; onClicked: stage.pick(modelData) }
            }
        }
    }
    Row {
        x: 8; y: 382
        spacing: 4
        Repeater {
            model: stage.sizes
            Rectangle {
                width: 32; height: 40
                radius: 10
                color: stage.size === modelData ? "#ffe0b2" : "#ffffff"
                border.color: stage.size === modelData ? Theme.accent : "#d0c4b8"
                border.width: 3
                Rectangle {
                    anchors.centerIn: parent
                    width: Math.min(26, 6 + modelData / 1.6); height: width
                    radius: width / 2
                    color: stage.erasing ? "#9e9e9e" : stage.colour === "#ffffff" ? "#bdbdbd" : stage.colour
                }
                MouseArea { anchors.fill: parent; onClicked: { stage.size = modelData; stage.stamp = "" } }
            }
        }
    }
    CommandButton {
        x: 8; y: 428
        width: 104; height: 44
        fontSize: 18
        icon: "🧽"
        text: "橡皮"
        tint: stage.erasing ? Theme.accent : "#b0a89e"
        onClicked: { stage.erasing = true; stage.stamp = "" }
    }

    // The paper, drawn at twice the stage's resolution and shown at half size.
    Rectangle {
        id: frame
        x: 120; y: 72
        width: 524; height: 334
        radius: 10
        color: "#ffffff"
        border.color: "#f4a6c8"
        border.width: 2

        Canvas {
            id: paper
            x: 2; y: 2
            width: 1040; height: 660
            scale: 0.5
            transformOrigin: Item.TopLeft
            renderStrategy: Canvas.Immediate
            property bool whole: true
            // The first mark changed since the last paint; paints may come
            // fewer than the pointer's moves.
            property int dirty: 0

            function repaintAll() { paper.whole = true; paper.requestPaint() }
            function changed(index) {
                paper.dirty = Math.min(paper.dirty, index)
                paper.requestPaint()
            }
            function disc(ctx, x, y, r, fill) {
                ctx.beginPath()
                ctx.arc(x, y, r, 0, Math.PI * 2)
                ctx.fillStyle = fill
                ctx.fill()
            }
            // The stamps are drawn as shapes: the canvas draws text as
            // outlines, and colour emoji have none.
            function drawStamp(ctx, stamp, x, y, r) {
                ctx.lineWidth = 4
                ctx.lineJoin = "round"
                ctx.beginPath()
                if (stamp === "⭐") {
                    for (var i = 0; i < 10; ++i) {
                        var a = -Math.PI / 2 + i * Math.PI / 5
                        var d = i % 2 === 0 ? r : r * 0.45
                        ctx.lineTo(x + d * Math.cos(a), y + d * Math.sin(a))
                    }
                    ctx.closePath()
                    ctx.fillStyle = "#fdd835"; ctx.strokeStyle = "#f9a825"
                    ctx.fill(); ctx.stroke()
                } else if (stamp === "❤️") {
                    ctx.moveTo(x, y + r * 0.9)
                    ctx.bezierCurveTo(x - r * 1.4, y - r * 0.1, x - r * 0.6, y - r * 1.1, x, y - r * 0.4)
                    ctx.bezierCurveTo(x + r * 0.6, y - r * 1.1, x + r * 1.4, y - r * 0.1, x, y + r * 0.9)
                    ctx.fillStyle = "#e53935"
                    ctx.fill()
                } else if (stamp === "🌸") {
                    for (var k = 0; k < 5; ++k) {
                        var b = -Math.PI / 2 + k * 2 * Math.PI / 5
                        paper.disc(ctx, x + r * 0.5 * Math.cos(b), y + r * 0.5 * Math.sin(b), r * 0.45, "#f48fb1")
                    }
                    paper.disc(ctx, x, y, r * 0.3, "#fdd835")
                } else if (stamp === "🐱") {
                    ctx.moveTo(x - r * 0.85, y - r * 0.2); ctx.lineTo(x - r * 0.7, y - r); ctx.lineTo(x - r * 0.2, y - r * 0.7)
                    ctx.moveTo(x + r * 0.85, y - r * 0.2); ctx.lineTo(x + r * 0.7, y - r); ctx.lineTo(x + r * 0.2, y - r * 0.7)
                    ctx.fillStyle = "#ffa726"
                    ctx.fill()
                    paper.disc(ctx, x, y, r * 0.8, "#ffb74d")
                    paper.disc(ctx, x - r * 0.3, y - r * 0.15, r * 0.1, "#3b2f2f")
                    paper.disc(ctx, x + r * 0.3, y - r * 0.15, r * 0.1, "#3b2f2f")
                    paper.disc(ctx, x, y + r * 0.15, r * 0.08, "#e57373")
                } else if (stamp === "🌞") {
                    ctx.strokeStyle = "#ffb300"
                    ctx.lineWidth = r * 0.12
                    ctx.lineCap = "round"
                    for (var j = 0; j < 8; ++j) {
                        var c = j * Math.PI / 4
                        ctx.moveTo(x + r * 0.7 * Math.cos(c), y + r * 0.7 * Math.sin(c))
                        ctx.lineTo(x + r * Math.cos(c), y + r * Math.sin(c))
                    }
                    ctx.stroke()
                    paper.disc(ctx, x, y, r * 0.55, "#ffca28")
                } else if (stamp === "🎈") {
                    ctx.strokeStyle = "#8d6e63"
                    ctx.lineWidth = 3
                    ctx.moveTo(x, y + r * 0.6)
                    ctx.quadraticCurveTo(x - r * 0.3, y + r * 0.9, x, y + r * 1.3)
                    ctx.stroke()
                    ctx.beginPath()
                    ctx.ellipse(x - r * 0.5, y - r, r, r * 1.6)
                    ctx.fillStyle = "#e53935"
                    ctx.fill()
                }
            }
            function drawMark(ctx, mark) {
                if (mark.kind === "stamp") {
                    paper.drawStamp(ctx, mark.text, mark.x, mark.y, mark.size / 2)
                    return
                }
                var p = mark.points
                ctx.strokeStyle = mark.colour
                ctx.fillStyle = mark.colour
                ctx.lineWidth = mark.width
                ctx.lineCap = "round"
                ctx.lineJoin = "round"
                if (p.length === 1) {
                    ctx.beginPath()
                    ctx.arc(p[0].x, p[0].y, mark.width / 2, 0, Math.PI * 2)
                    ctx.fill()
                    return
                }
                // Through the middles of the segments, each point a control
                // point: no corners however fast the hand moves.
                ctx.beginPath()
                ctx.moveTo(p[0].x, p[0].y)
                for (var i = 1; i < p.length - 1; ++i)
                    ctx.quadraticCurveTo(p[i].x, p[i].y, (p[i].x + p[i + 1].x) / 2, (p[i].y + p[i + 1].y) / 2)
                ctx.lineTo(p[p.length - 1].x, p[p.length - 1].y)
                ctx.stroke()
            }
            onPaint: {
                var ctx = getContext("2d")
                if (paper.whole) {
                    var first = 0
                    for (var i = 0; i < stage.marks.length; ++i) {
                        if (stage.marks[i].kind === "clear")
                            first = i + 1
                    }
                    ctx.fillStyle = stage.paperColour
                    ctx.fillRect(0, 0, paper.width, paper.height)
                    for (var j = first; j < stage.marks.length; ++j)
                        paper.drawMark(ctx, stage.marks[j])
                    paper.whole = false
                } else {
                    for (var k = paper.dirty; k < stage.marks.length; ++k)
                        paper.drawMark(ctx, stage.marks[k])
                }
                paper.dirty = stage.marks.length
            }
            onAvailableChanged: if (available) paper.repaintAll()

            MouseArea {
                id: pen
                anchors.fill: parent
                preventStealing: true
                cursorShape: Qt.CrossCursor
                // A stroke is being drawn: it is the last mark.
                property bool drawing: false
                onPressed: function(mouse) {
                    if (stage.stamp !== "") {
                        stage.marks.push({ kind: "stamp", text: stage.stamp, x: mouse.x, y: mouse.y, size: 96 })
                    } else {
                        stage.marks.push({ kind: "line", colour: stage.erasing ? stage.paperColour : stage.colour,
                                           width: stage.size * (stage.erasing ? 3 : 2), points: [{ x: mouse.x, y: mouse.y }] })
                    }
                    pen.drawing = stage.stamp === ""
                    paper.changed(stage.marks.length - 1)
                }
                onPositionChanged: function(mouse) {
                    if (!pen.drawing)
                        return
                    var p = stage.marks[stage.marks.length - 1].points
                    var last = p[p.length - 1]
                    if (Math.abs(mouse.x - last.x) + Math.abs(mouse.y - last.y) < 3)
                        return
                    p.push({ x: mouse.x, y: mouse.y })
                    paper.changed(stage.marks.length - 1)
                }
                onReleased: pen.drawing = false
                onCanceled: pen.drawing = false
            }
        }

        // A saved drawing, big, over the paper until tapped.
        Rectangle {
            visible: stage.shown !== ""
            anchors.fill: parent
            radius: 10
            color: "#fffdf5"
            Image {
                anchors.fill: parent
                anchors.margins: 8
                source: stage.shown
                fillMode: Image.PreserveAspectFit
                cache: false
            }
            Text {
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 8
                text: "✖️"
                font.family: host.font(Theme.fontName)
                font.pixelSize: 28
            }
            MouseArea { anchors.fill: parent; onClicked: stage.shown = "" }
        }

        Rectangle {
            id: toast
            anchors.centerIn: parent
            width: 260; height: 70
            radius: 35
            color: "#4caf50"
            opacity: 0
            Text {
                anchors.centerIn: parent
                text: "保存好啦！"
                color: Theme.lightText
                font.family: host.font(Theme.fontName)
                font.pixelSize: 30
                font.bold: true
            }
            SequentialAnimation {
                id: saved
                NumberAnimation { target: toast; property: "opacity"; to: 1; duration: 150 }
                PauseAnimation { duration: 1200 }
                NumberAnimation { target: toast; property: "opacity"; to: 0; duration: 400 }
            }
        }
    }

    // The newest saved drawings.
    Row {
        x: 120; y: 412
        spacing: 8
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: stage.gallery.length > 0 ? "我的画：" : "我的画：保存以后在这里"
            color: "#8a5a6e"
            font.family: host.font(Theme.fontName)
            font.pixelSize: 20
            font.bold: true
        }
        Repeater {
            model: stage.gallery
            Rectangle {
                width: 92; height: 60
                radius: 8
                color: "#ffffff"
                border.color: "#f4a6c8"
                border.width: 2
                Image {
                    anchors.fill: parent
                    anchors.margins: 3
                    source: host.resolve(modelData)
                    sourceSize.width: 180
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                    cache: false
                }
                MouseArea { anchors.fill: parent; onClicked: stage.shown = host.resolve(modelData) }
            }
        }
    }

    // Stamps, undo, clear and save.
    Grid {
        x: 654; y: 74
        columns: 2
        spacing: 6
        Repeater {
            model: stage.stamps
            Rectangle {
                readonly property bool chosen: stage.stamp === modelData
                width: 50; height: 50
                radius: 12
                color: chosen ? "#ffe0b2" : "#ffffff"
                border.color: chosen ? Theme.accent : "#d0c4b8"
                border.width: chosen ? 4 : 2
                Text {
                    anchors.centerIn: parent
                    text: modelData
                    font.family: host.font(Theme.fontName)
                    font.pixelSize: 30
                }
                MouseArea { anchors.fill: parent; onClicked: { stage.stamp = modelData; stage.erasing = false } }
            }
        }
    }
    Column {
        x: 654; y: 250
        spacing: 8
        CommandButton { width: 106; height: 50; fontSize: 20; icon: "↩️"; text: "撤销"; tint: Theme.blue; onClicked: stage.undo() }
        CommandButton { width: 106; height: 50; fontSize: 20; icon: "🗑️"; text: "清空"; tint: Theme.red; onClicked: stage.clearPaper() }
        CommandButton { width: 106; height: 84; fontSize: 24; icon: "💾"; text: "保存"; tint: Theme.green; onClicked: stage.save() }
    }
}
