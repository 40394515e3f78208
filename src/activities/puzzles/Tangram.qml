// Tangram: the seven pieces lie in the tray on the left; the child drags them
// onto the dark shape on the right, taps a piece (or "转一转") to turn it by
// 45 degrees and "翻一翻" to turn it over. A piece dropped close to a free
// place of its kind in the same turn snaps into it and stays; the shape is
// done when every piece has snapped. The form answers only "btnexit": every
// sound of the game is the movie's own.
import QtQuick
import Qinghe

Stage {
    id: stage

    // Pixels a shape unit has on the stage (the small square's diagonal is 2).
    readonly property int unit: 32
    // How close a dropped piece's centre must come to its place to snap.
    readonly property real snapDistance: unit * 0.75
    // The pieces in their first turn, in units: two large triangles, the
    // medium one, two small ones, the square and the parallelogram.
    readonly property var forms: ({
        L: [[0, 0], [4, 0], [2, 2]],
        M: [[0, 0], [2, 0], [0, 2]],
        S: [[0, 0], [2, 0], [1, 1]],
        Q: [[1, 0], [2, 1], [1, 2], [0, 1]],
        P: [[0, 0], [2, 0], [3, 1], [1, 1]]
    })
    readonly property var pieceKinds: ["L", "L", "M", "S", "S", "Q", "P"]
    readonly property var pieceColors: ["#ef5350", "#42a5f5", "#66bb6a", "#ffca28", "#ab47bc", "#ff7043", "#26c6da"]
    // Where each piece waits in the tray (its centre on the stage).
    readonly property var trayPlaces: [[95, 125], [275, 125], [80, 255], [100, 370], [240, 370], [190, 255], [300, 255]]
    // Each shape: where the pieces lie in it, as the corners of each piece in
    // units (kind, corners). Every shape uses each piece once.
    readonly property var shapes: [
        { name: "正方形", icon: "⬛", pieces: [["L", [[0,0],[4,0],[2,2]]], ["L", [[4,0],[4,4],[2,2]]], ["P", [[1,3],[3,3],[4,4],[2,4]]], ["Q", [[1,1],[2,2],[1,3],[0,2]]], ["M", [[0,4],[0,2],[2,4]]], ["S", [[3,3],[1,3],[2,2]]], ["S", [[0,2],[0,0],[1,1]]]] },
        { name: "帐篷", icon: "⛺", pieces: [["L", [[4,0],[4,4],[2,2]]], ["L", [[4,4],[0,4],[2,2]]], ["P", [[5,3],[7,3],[8,4],[6,4]]], ["Q", [[5,1],[6,2],[5,3],[4,2]]], ["M", [[4,4],[4,2],[6,4]]], ["S", [[7,3],[5,3],[6,2]]], ["S", [[4,2],[4,0],[5,1]]]] },
        { name: "平行四边形", icon: "▱", pieces: [["L", [[4,0],[8,0],[6,2]]], ["L", [[4,4],[0,4],[2,2]]], ["P", [[2,2],[4,2],[5,3],[3,3]]], ["Q", [[5,1],[6,2],[5,3],[4,2]]], ["M", [[4,2],[2,2],[4,0]]], ["S", [[3,3],[5,3],[4,4]]], ["S", [[4,2],[4,0],[5,1]]]] },
        { name: "直角梯形", icon: "📐", pieces: [["L", [[4,4],[0,4],[2,2]]], ["L", [[0,4],[0,0],[2,2]]], ["P", [[0,0],[2,0],[3,1],[1,1]]], ["Q", [[3,1],[4,2],[3,3],[2,2]]], ["M", [[4,4],[4,2],[6,4]]], ["S", [[1,1],[3,1],[2,2]]], ["S", [[4,2],[4,4],[3,3]]]] },
        { name: "宝石", icon: "💎", pieces: [["L", [[0,2],[4,2],[2,4]]], ["L", [[4,2],[0,2],[2,0]]], ["P", [[0,4],[2,4],[3,5],[1,5]]], ["Q", [[3,3],[4,4],[3,5],[2,4]]], ["M", [[0,4],[0,2],[2,4]]], ["S", [[1,5],[3,5],[2,6]]], ["S", [[4,2],[4,4],[3,3]]]] },
        { name: "房子", icon: "🏠", pieces: [["L", [[0,3],[4,3],[2,5]]], ["L", [[4,3],[0,3],[2,1]]], ["P", [[4,3],[4,1],[3,0],[3,2]]], ["Q", [[5,3],[6,4],[5,5],[4,4]]], ["M", [[4,5],[2,5],[4,3]]], ["S", [[2,5],[0,5],[1,4]]], ["S", [[0,5],[0,3],[1,4]]]] },
        { name: "小船", icon: "🚤", pieces: [["L", [[0,4],[4,4],[2,6]]], ["L", [[6,6],[2,6],[4,4]]], ["P", [[5,3],[3,3],[2,4],[4,4]]], ["Q", [[5,3],[6,4],[5,5],[4,4]]], ["M", [[6,4],[8,4],[6,6]]], ["S", [[6,4],[6,6],[5,5]]], ["S", [[5,3],[3,3],[4,2]]]] },
        { name: "帆船", icon: "⛵", pieces: [["L", [[0,4],[4,4],[2,6]]], ["L", [[2,4],[2,0],[4,2]]], ["P", [[5,3],[5,5],[4,6],[4,4]]], ["Q", [[4,2],[5,3],[4,4],[3,3]]], ["M", [[4,6],[2,6],[4,4]]], ["S", [[4,4],[2,4],[3,3]]], ["S", [[5,5],[5,3],[6,4]]]] },
        { name: "小树", icon: "🌲", pieces: [["L", [[4,1],[4,5],[2,3]]], ["L", [[5,6],[1,6],[3,4]]], ["P", [[3,2],[1,2],[0,3],[2,3]]], ["Q", [[3,0],[4,1],[3,2],[2,1]]], ["M", [[4,3],[4,1],[6,3]]], ["S", [[3,2],[1,2],[2,1]]], ["S", [[2,5],[2,3],[3,4]]]] },
        { name: "飞碟", icon: "🛸", pieces: [["L", [[2,0],[6,0],[4,2]]], ["L", [[4,2],[0,2],[2,0]]], ["P", [[2,2],[4,2],[5,3],[3,3]]], ["Q", [[5,1],[6,2],[5,3],[4,2]]], ["M", [[6,2],[6,0],[8,2]]], ["S", [[3,3],[5,3],[4,4]]], ["S", [[6,0],[6,2],[5,1]]]] },
        { name: "小鱼", icon: "🐟", pieces: [["L", [[0,2],[4,2],[2,4]]], ["L", [[4,2],[0,2],[2,0]]], ["P", [[5,3],[7,3],[8,4],[6,4]]], ["Q", [[5,1],[6,2],[5,3],[4,2]]], ["M", [[6,0],[8,0],[6,2]]], ["S", [[6,0],[6,2],[5,1]]], ["S", [[7,3],[5,3],[6,2]]]] }
    ]
    readonly property rect board: Qt.rect(384, 76, 372, 340)

    property int shapeIndex: 0
    readonly property var shape: shapes[shapeIndex]
    // The centre of each piece's place in the shape, in stage pixels, and
    // which piece took it (-1 while free).
    property var places: []
    property int selected: -1
    property bool done: false
    property string hint: ""

    function centre(points) {
        var x = 0, y = 0
        for (var i = 0; i < points.length; ++i) { x += points[i][0]; y += points[i][1] }
        return [x / points.length, y / points.length]
    }
    // The shape's corners on the stage: centred on the board.
    function shapeOrigin(s) {
        var minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9
        for (var i = 0; i < s.pieces.length; ++i) {
            var pts = s.pieces[i][1]
            for (var k = 0; k < pts.length; ++k) {
                minX = Math.min(minX, pts[k][0]); maxX = Math.max(maxX, pts[k][0])
                minY = Math.min(minY, pts[k][1]); maxY = Math.max(maxY, pts[k][1])
            }
        }
        return [Math.round(board.x + board.width / 2 - (minX + maxX) / 2 * unit),
                Math.round(board.y + board.height / 2 - (minY + maxY) / 2 * unit)]
    }
    function placeCorners(p) {
        var origin = shapeOrigin(shape)
        return shape.pieces[p][1].map(function(v) { return [origin[0] + v[0] * unit, origin[1] + v[1] * unit] })
    }
    // A piece's corners around its centre, in pixels, in its turn.
    function pieceShape(kind, turns, flipped) {
        var form = forms[kind]
        var c = centre(form)
        var a = turns * Math.PI / 4
        var cos = Math.cos(a), sin = Math.sin(a)
        return form.map(function(v) {
            var x = (v[0] - c[0]) * unit, y = (v[1] - c[1]) * unit
            if (flipped) x = -x
            return [x * cos - y * sin, x * sin + y * cos]
        })
    }
    // Whether two sets of corners around their centres are the same figure.
    function sameTurn(a, b) {
        if (a.length !== b.length) return false
        for (var i = 0; i < a.length; ++i) {
            var hit = false
            for (var k = 0; k < b.length && !hit; ++k)
                hit = Math.abs(a[i][0] - b[k][0]) < 2 && Math.abs(a[i][1] - b[k][1]) < 2
            if (!hit) return false
        }
        return true
    }
    function aroundCentre(points) {
        var c = centre(points)
        return points.map(function(v) { return [v[0] - c[0], v[1] - c[1]] })
    }

    function startShape(n) {
        shapeIndex = (n + shapes.length) % shapes.length
        var free = []
        for (var p = 0; p < 7; ++p) free.push({ centre: centre(placeCorners(p)), taken: -1 })
        places = free
        for (var i = 0; i < 7; ++i) {
            var piece = pieces.itemAt(i)
            piece.turns = 0
            piece.flipped = false
            piece.placed = false
            piece.cx = trayPlaces[i][0]
            piece.cy = trayPlaces[i][1]
        }
        selected = -1
        done = false
        hint = ""
    }
    function piece(i) { return pieces.itemAt(i) }
    function placedCount() {
        var n = 0
        for (var i = 0; i < 7; ++i) if (pieces.itemAt(i).placed) ++n
        return n
    }
    // Snaps piece i into a free place of its kind it lies close to in the
    // same turn; says whether it did.
    function trySnap(i) {
        var p = pieces.itemAt(i)
        var turned = p.corners()
        var near = false
        for (var k = 0; k < 7; ++k) {
            if (places[k].taken >= 0 || shape.pieces[k][0] !== pieceKinds[i]) continue
            var dx = places[k].centre[0] - p.cx, dy = places[k].centre[1] - p.cy
            if (dx * dx + dy * dy > snapDistance * snapDistance) continue
            near = true
            if (!sameTurn(turned, aroundCentre(placeCorners(k)))) continue
            var next = places.slice()
            next[k] = { centre: places[k].centre, taken: i }
            places = next
            p.cx = places[k].centre[0]
            p.cy = places[k].centre[1]
            p.placed = true
            if (selected === i) selected = -1
            if (placedCount() === 7) finish()
            else { hint = "放对啦！"; sound("ding") }
            return true
        }
        if (near) { hint = "转一转，再放上去"; sound("wrong") }
        return false
    }
    function finish() {
        done = true
        hint = ""
        sound("guoguan")
    }
    function rotatePiece(i) {
        var p = pieces.itemAt(i)
        if (!p || p.placed || done) return
        p.turns += 1
        selected = i
        trySnap(i)
    }
    function flipPiece(i) {
        var p = pieces.itemAt(i)
        if (!p || p.placed || done) return
        p.flipped = !p.flipped
        selected = i
        trySnap(i)
    }
    // Piece i let go with its centre at (x, y) on the stage.
    function dropPiece(i, x, y) {
        var p = pieces.itemAt(i)
        if (!p || p.placed || done) return false
        p.cx = Math.max(0, Math.min(width, x))
        p.cy = Math.max(64, Math.min(height, y))
        selected = i
        return trySnap(i)
    }
    function sound(name) {
        host.playSound(host.resolve("Data/sound/bguse/" + name + ".mp3"))
    }

    Component.onCompleted: startShape(0)

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#e3f7f3" }
        GradientStop { position: 1.0; color: "#bfe9df" }
    }

    TopBar {
        title: "七巧板 · " + stage.shape.name
        icon: stage.shape.icon
        tint: "#1f9d8a"
    }

    // The tray and the board.
    Rectangle {
        x: 10; y: 76; width: 364; height: 340
        radius: 18
        color: "#ffffaa"
        border.color: "#1f9d8a"; border.width: 3
    }
    Rectangle {
        x: stage.board.x; y: stage.board.y; width: stage.board.width; height: stage.board.height
        radius: 18
        color: "#fffdf5"
        border.color: "#1f9d8a"; border.width: 3
    }
    // The shape to fill: every place drawn dark, edges in the same colour so
    // no seam shows.
    Canvas {
        id: silhouette
        x: stage.board.x; y: stage.board.y; width: stage.board.width; height: stage.board.height
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.fillStyle = "#37474f"
            ctx.strokeStyle = "#37474f"
            ctx.lineWidth = 1.5
            ctx.lineJoin = "round"
            for (var p = 0; p < 7; ++p) {
                var pts = stage.placeCorners(p)
                ctx.beginPath()
                ctx.moveTo(pts[0][0] - x, pts[0][1] - y)
                for (var k = 1; k < pts.length; ++k) ctx.lineTo(pts[k][0] - x, pts[k][1] - y)
                ctx.closePath()
                ctx.fill()
                ctx.stroke()
            }
        }
        Connections {
            target: stage
            function onShapeIndexChanged() { silhouette.requestPaint() }
        }
    }

    Repeater {
        id: pieces
        model: 7
        Item {
            id: piece
            property int turns: 0
            property bool flipped: false
            property bool placed: false
            property real cx: stage.trayPlaces[index][0]
            property real cy: stage.trayPlaces[index][1]
            readonly property string kind: stage.pieceKinds[index]
            readonly property bool chosen: stage.selected === index
            // The corners around the centre as the piece lies now.
            function corners() { return stage.pieceShape(kind, turns, flipped) }
            function cornersUnturned() { return stage.pieceShape(kind, 0, flipped) }

            objectName: "piece" + index
            width: 5 * stage.unit; height: width
            x: cx - width / 2; y: cy - height / 2
            z: dragArea.pressed ? 3 : placed ? 1 : 2
            rotation: turns * 45
            Behavior on rotation { RotationAnimation { duration: 120; direction: RotationAnimation.Clockwise } }

            Canvas {
                id: drawing
                anchors.fill: parent
                onPaint: {
                    var ctx = getContext("2d")
                    ctx.reset()
                    var pts = piece.cornersUnturned()
                    ctx.beginPath()
                    ctx.moveTo(width / 2 + pts[0][0], height / 2 + pts[0][1])
                    for (var k = 1; k < pts.length; ++k) ctx.lineTo(width / 2 + pts[k][0], height / 2 + pts[k][1])
                    ctx.closePath()
                    ctx.fillStyle = stage.pieceColors[index]
                    ctx.fill()
                    ctx.lineJoin = "round"
                    ctx.lineWidth = piece.chosen ? 4 : 2
                    ctx.strokeStyle = piece.chosen ? "#ffffff" : Qt.darker(stage.pieceColors[index], 1.4)
                    ctx.stroke()
                }
            }
            onFlippedChanged: drawing.requestPaint()
            onChosenChanged: drawing.requestPaint()

            // Only the piece itself takes the pointer, not the rest of its square.
            function covers(x, y) {
                var pts = cornersUnturned()
                x -= width / 2
                y -= height / 2
                var inside = false
                for (var i = 0, j = pts.length - 1; i < pts.length; j = i++) {
                    if ((pts[i][1] > y) !== (pts[j][1] > y)
                            && x < (pts[j][0] - pts[i][0]) * (y - pts[i][1]) / (pts[j][1] - pts[i][1]) + pts[i][0])
                        inside = !inside
                }
                return inside
            }
            MouseArea {
                id: dragArea
                property point grab
                property point pressedAt
                property bool moved: false
                anchors.fill: parent
                enabled: !piece.placed && !stage.done
                cursorShape: Qt.OpenHandCursor
                onPressed: function(mouse) {
                    if (!piece.covers(mouse.x, mouse.y)) { mouse.accepted = false; return }
                    var at = mapToItem(stage, mouse.x, mouse.y)
                    grab = Qt.point(at.x - piece.cx, at.y - piece.cy)
                    pressedAt = at
                    moved = false
                    stage.selected = index
                }
                onPositionChanged: function(mouse) {
                    var at = mapToItem(stage, mouse.x, mouse.y)
                    if (Math.abs(at.x - pressedAt.x) + Math.abs(at.y - pressedAt.y) > 6) moved = true
                    if (!moved) return
                    piece.cx = at.x - grab.x
                    piece.cy = at.y - grab.y
                }
                onReleased: function(mouse) {
                    if (moved) stage.dropPiece(index, piece.cx, piece.cy)
                    else stage.rotatePiece(index)
                }
            }
        }
    }

    // The bottom line: shapes, turning, and how it goes.
    Row {
        x: 10; y: 424
        spacing: 8
        CommandButton {
            height: 50; fontSize: 20
            icon: "◀️"
            tint: "#1f9d8a"
            onClicked: stage.startShape(stage.shapeIndex - 1)
        }
        CommandButton {
            height: 50; fontSize: 20
            objectName: "nextButton"
            icon: "▶️"; text: stage.done ? "下一个" : ""
            tint: stage.done ? Theme.green : "#1f9d8a"
            onClicked: stage.startShape(stage.shapeIndex + 1)
        }
        CommandButton {
            height: 50; fontSize: 20
            objectName: "rotateButton"
            icon: "🔄"; text: "转一转"
            enabled: stage.selected >= 0
            tint: Theme.accent
            onClicked: stage.rotatePiece(stage.selected)
        }
        CommandButton {
            height: 50; fontSize: 20
            objectName: "flipButton"
            icon: "↔️"; text: "翻一翻"
            enabled: stage.selected >= 0
            tint: Theme.purple
            onClicked: stage.flipPiece(stage.selected)
        }
        CommandButton {
            height: 50; fontSize: 20
            icon: "🧹"; text: "重来"
            tint: Theme.blue
            onClicked: stage.startShape(stage.shapeIndex)
        }
    }
    // How it goes, in the top bar.
    Text {
        x: 390; y: 8
        width: 230; height: 48
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
        text: stage.done ? "🎉 拼好啦！" : stage.hint !== "" ? stage.hint : "第 " + (stage.shapeIndex + 1) + " / " + stage.shapes.length + " 个"
        color: stage.done ? "#fff59d" : Theme.lightText
        font.family: host.font(Theme.fontName)
        font.pixelSize: 22
        font.bold: true
        wrapMode: Text.Wrap
    }
}
