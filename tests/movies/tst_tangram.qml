import QtQuick
import QtTest

// The tangram's play: pieces dragged with the mouse, turned by a tap,
// snapped near their place, and every shape completed.
Item {
    id: root
    width: 768; height: 480

    Loader { id: loader; source: moviesDir + "puzzles/Tangram.qml" }

    TestCase {
        id: test
        name: "Tangram"
        when: windowShown
        property var stage: loader.item

        function init() {
            host.clear()
            stage.startShape(0)
        }

        // The turn (0..7) and side that lay a piece of `kind` as place k lies.
        function turnFor(kind, k) {
            var want = stage.aroundCentre(stage.placeCorners(k))
            for (var f = 0; f < 2; ++f)
                for (var t = 0; t < 8; ++t)
                    if (stage.sameTurn(stage.pieceShape(kind, t, f === 1), want)) return { turns: t, flipped: f === 1 }
            return null
        }
        function placeOf(kind, skip) {
            for (var k = 0; k < 7; ++k)
                if (stage.shape.pieces[k][0] === kind && k !== skip) return k
            return -1
        }
        // Taps piece i until it lies in the turn, with the flip button if needed.
        function turnByHand(i, turn) {
            var p = stage.piece(i)
            if (turn.flipped !== p.flipped) {
                mouseClick(p, p.width / 2, p.height / 2)  // selects it, and turns it once more
                mouseClick(findChild(stage, "flipButton"))
            }
            while (p.turns % 8 !== turn.turns) mouseClick(p, p.width / 2, p.height / 2)
            compare(p.flipped, turn.flipped)
        }
        function dragTo(i, x, y) {
            var p = stage.piece(i)
            var fromX = p.cx, fromY = p.cy
            mousePress(stage, fromX, fromY)
            for (var s = 1; s <= 8; ++s)
                mouseMove(stage, fromX + (x - fromX) * s / 8, fromY + (y - fromY) * s / 8)
            mouseRelease(stage, x, y)
        }
        function polygonArea(pts) {
            var a = 0
            for (var i = 0; i < pts.length; ++i) {
                var j = (i + 1) % pts.length
                a += pts[i][0] * pts[j][1] - pts[j][0] * pts[i][1]
            }
            return Math.abs(a) / 2
        }
        function inside(pts, x, y) {
            var c = false
            for (var i = 0, j = pts.length - 1; i < pts.length; j = i++)
                if ((pts[i][1] > y) !== (pts[j][1] > y)
                        && x < (pts[j][0] - pts[i][0]) * (y - pts[i][1]) / (pts[j][1] - pts[i][1]) + pts[i][0])
                    c = !c
            return c
        }

        function test_everyShapeIsTheSevenPiecesWithoutOverlap() {
            verify(stage.shapes.length >= 10)
            var areas = { L: 4, M: 2, S: 1, Q: 2, P: 2 }
            for (var s = 0; s < stage.shapes.length; ++s) {
                stage.startShape(s)
                var kinds = stage.shape.pieces.map(function(p) { return p[0] }).sort().join("")
                compare(kinds, "LLMPQSS", stage.shape.name)
                for (var k = 0; k < 7; ++k) {
                    var kind = stage.shape.pieces[k][0]
                    compare(polygonArea(stage.shape.pieces[k][1]), areas[kind], stage.shape.name)
                    verify(turnFor(kind, k) !== null, stage.shape.name + " place " + k)
                }
                // Points a quarter unit apart lie in one place at most.
                for (var x = 0.125; x < 12; x += 0.25) {
                    for (var y = 0.125; y < 10; y += 0.25) {
                        var n = 0
                        for (var q = 0; q < 7; ++q) if (inside(stage.shape.pieces[q][1], x, y)) ++n
                        verify(n <= 1, stage.shape.name + " overlaps at " + x + "," + y)
                    }
                }
            }
        }

        function test_aPieceDraggedNearItsPlaceInTheRightTurnSnaps_data() {
            return [{ tag: "large triangle", piece: 0 }, { tag: "small triangle", piece: 3 },
                    { tag: "parallelogram", piece: 6 }, { tag: "square", piece: 5 }]
        }
        function test_aPieceDraggedNearItsPlaceInTheRightTurnSnaps(data) {
            var p = stage.piece(data.piece)
            var k = placeOf(p.kind, -1)
            turnByHand(data.piece, turnFor(p.kind, k))
            var place = stage.places[k].centre
            dragTo(data.piece, place[0] + 10, place[1] - 9)
            verify(p.placed)
            compare(p.cx, place[0])
            compare(p.cy, place[1])
            compare(stage.places[k].taken, data.piece)
            compare(host.sounds[host.sounds.length - 1], "Data/sound/bguse/ding.mp3")
            // A placed piece stays put.
            dragTo(data.piece, 60, 300)
            compare(p.cx, place[0])
        }

        function test_theWrongTurnOrAFarDropDoesNotSnap() {
            var p = stage.piece(0)
            var k = placeOf("L", -1)
            var turn = turnFor("L", k)
            stage.piece(0).turns = turn.turns + 2
            var place = stage.places[k].centre
            dragTo(0, place[0] + 5, place[1] + 5)
            verify(!p.placed)
            compare(stage.hint, "转一转，再放上去")
            compare(host.sounds[host.sounds.length - 1], "Data/sound/bguse/wrong.mp3")
            // Turned right but dropped far away: it lies where it was let go.
            p.turns = turn.turns
            dragTo(0, place[0] + 60, place[1])
            verify(!p.placed)
            compare(p.cx, place[0] + 60)
            // Close but one turn short: a tap that turns it there snaps it.
            p.turns = turn.turns + 7
            dragTo(0, place[0] + 8, place[1])
            verify(!p.placed)
            mouseClick(p, p.width / 2, p.height / 2)
            verify(p.placed)
            compare(p.cx, place[0])
        }

        function test_everyShapeCompletesWithTheTwinPiecesEitherWayRound() {
            for (var s = 0; s < stage.shapes.length; ++s) {
                stage.startShape(s)
                host.clear()
                var taken = {}
                // Pieces are laid in reverse, so twin pieces take each other's place.
                for (var i = 6; i >= 0; --i) {
                    var kind = stage.pieceKinds[i]
                    var k = -1
                    for (var c = 0; c < 7; ++c)
                        if (stage.shape.pieces[c][0] === kind && !taken[c]) { k = c; break }
                    taken[k] = true
                    var turn = turnFor(kind, k)
                    stage.piece(i).turns = turn.turns
                    stage.piece(i).flipped = turn.flipped
                    verify(!stage.done, stage.shape.name)
                    var place = stage.places[k].centre
                    verify(stage.dropPiece(i, place[0] - 7, place[1] + 7), stage.shape.name + " piece " + i)
                }
                verify(stage.done, stage.shape.name)
                compare(host.sounds[host.sounds.length - 1], "Data/sound/bguse/guoguan.mp3")
                compare(host.sounds.filter(function(f) { return f.indexOf("guoguan") >= 0 }).length, 1)
            }
            // The next shape starts with every piece back in the tray.
            var last = stage.shapeIndex
            mouseClick(findChild(stage, "nextButton"))
            compare(stage.shapeIndex, (last + 1) % stage.shapes.length)
            verify(!stage.done)
            for (var n = 0; n < 7; ++n) {
                verify(!stage.piece(n).placed)
                compare(stage.piece(n).cx, stage.trayPlaces[n][0])
            }
        }

        function test_thePieceInTheTrayTakesTheClickNotItsEmptyCorner() {
            // The square's box is larger than the square: a click at the box
            // corner reaches nothing.
            var p = stage.piece(5)
            mouseClick(p, 4, 4)
            compare(p.turns, 0)
            compare(stage.selected, -1)
            mouseClick(p, p.width / 2, p.height / 2)
            compare(p.turns, 1)
            compare(stage.selected, 5)
        }

        function test_theFormHearsNothingButExit() {
            var p = stage.piece(2)
            dragTo(2, 500, 300)
            mouseClick(p, p.width / 2, p.height / 2)
            compare(host.commands, [])
        }
    }
}
