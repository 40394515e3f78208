import QtQuick
import QtTest

// The memory game: the cards are open to remember, then closed; two equal
// cards stay open, two different ones close again with a "btnwrong", and the
// last pair passes the level.
Item {
    id: root
    width: 768; height: 480

    Loader { id: loader; source: moviesDir + "puzzles/MemoryGame.qml" }

    TestCase {
        name: "MemoryGame"
        when: windowShown
        property var stage: loader.item

        function init() {
            host.clear()
            stage.startLevel(0)
        }
        // Closes the cards as the clock would, once the grid has laid them out.
        function endLooking() {
            var look = findChild(stage, "lookTimer")
            verify(look.running)
            while (stage.phase === "look") look.triggered()
            waitForRendering(stage)
        }
        function tapCard(i) {
            var card = findChild(stage, "card" + i)
            mouseClick(card, card.width / 2, card.height / 2)
        }
        // Two cards with the same face, and one with another face.
        function pairAndOther() {
            var deck = stage.deck
            for (var i = 0; i < deck.count; ++i)
                for (var j = i + 1; j < deck.count; ++j)
                    if (deck.get(i).face === deck.get(j).face) {
                        for (var k = 0; k < deck.count; ++k)
                            if (deck.get(k).face !== deck.get(i).face) return [i, j, k]
                    }
            return null
        }

        function test_aLevelStartsWithTheCardsOpenAndThenCloses() {
            compare(host.commands, ["btnbegin"])
            compare(stage.phase, "look")
            for (var i = 0; i < stage.deck.count; ++i) verify(stage.deck.get(i).open)
            tapCard(0)
            compare(stage.deck.get(0).matched, false)
            endLooking()
            compare(stage.phase, "play")
            for (var n = 0; n < stage.deck.count; ++n) verify(!stage.deck.get(n).open)
        }

        function test_twoEqualCardsStayOpen() {
            endLooking()
            var cards = pairAndOther()
            tapCard(cards[0])
            tapCard(cards[1])
            verify(stage.deck.get(cards[0]).matched)
            verify(stage.deck.get(cards[1]).matched)
            compare(host.commands, ["btnbegin"])
            // A matched card does not turn again.
            tapCard(cards[0])
            verify(stage.deck.get(cards[0]).open)
            compare(stage.firstPick, -1)
        }

        function test_twoDifferentCardsCloseAgainAfterAWrong() {
            endLooking()
            var cards = pairAndOther()
            tapCard(cards[0])
            tapCard(cards[2])
            compare(host.commands, ["btnbegin", "btnwrong"])
            verify(stage.deck.get(cards[0]).open && stage.deck.get(cards[2]).open)
            // A third card waits until the two have closed.
            tapCard(cards[1])
            verify(!stage.deck.get(cards[1]).open)
            findChild(stage, "flipBack").triggered()
            verify(!stage.deck.get(cards[0]).open)
            verify(!stage.deck.get(cards[2]).open)
            verify(!stage.deck.get(cards[0]).matched)
        }

        function test_theLastPairPassesTheLevelOnce_data() {
            return [{ tag: "level 1", level: 0 }, { tag: "level 4", level: 3 }]
        }
        function test_theLastPairPassesTheLevelOnce(data) {
            stage.startLevel(data.level)
            host.clear()
            endLooking()
            var deck = stage.deck
            var done = {}
            for (var i = 0; i < deck.count; ++i) {
                if (done[i]) continue
                for (var j = i + 1; j < deck.count; ++j) {
                    if (!done[j] && deck.get(j).face === deck.get(i).face) {
                        tapCard(i)
                        tapCard(j)
                        done[i] = done[j] = true
                        break
                    }
                }
            }
            compare(stage.phase, "passed")
            compare(host.commands, ["btn_success"])
        }
    }
}
