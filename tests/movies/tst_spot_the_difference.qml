import QtQuick
import QtTest

// Spot the difference: tapping a difference on either picture marks it on
// both, a tap beside them asks the form for a "think" sound, and all five
// found hand the next picture over to the form.
Item {
    id: root
    width: 768; height: 480

    Loader { id: loader; source: moviesDir + "puzzles/SpotTheDifference.qml" }

    TestCase {
        name: "SpotTheDifference"
        when: windowShown
        property var stage: loader.item
        // Where the two pictures lie on the stage.
        readonly property var pictures: [[28, 84], [400, 84]]

        function init() {
            host.clear()
            stage.frame = 1
            stage.reset()
        }
        function difference(d) { return stage.scene.items[stage.scene.diffs[d][0]] }
        function tapDifference(d, picture) {
            var item = difference(d)
            mouseClick(stage, pictures[picture][0] + item[1] + 3, pictures[picture][1] + item[2] - 2)
        }

        function test_tappingADifferenceMarksItFoundOnce_data() {
            return [{ tag: "right picture", picture: 1 }, { tag: "left picture", picture: 0 }]
        }
        function test_tappingADifferenceMarksItFoundOnce(data) {
            tapDifference(2, data.picture)
            compare(stage.found, [false, false, true, false, false])
            compare(stage.foundCount, 1)
            // The same place again is no second find, and no wrong tap either.
            var before = host.commands.length
            tapDifference(2, data.picture)
            compare(stage.foundCount, 1)
            compare(host.commands.length, before + 1)  // a second tap is beside every difference left
        }

        function test_aTapBesideEveryDifferenceAsksToThink() {
            // The top left corner of the right picture holds no difference in any scene.
            for (var frame = 1; frame <= 9; frame += 2) {
                stage.frame = frame
                host.clear()
                mouseClick(stage, pictures[1][0] + 8, pictures[1][1] + 8)
                compare(stage.foundCount, 0)
                compare(host.commands, ["btnwrong"])
            }
        }

        function test_allFiveFoundAsksForTheNextPicture_data() {
            return [1, 3, 5, 7, 9].map(function(f) { return { tag: "frame " + f, frame: f } })
        }
        function test_allFiveFoundAsksForTheNextPicture(data) {
            stage.frame = data.frame
            for (var d = 0; d < 5; ++d) tapDifference(d, d % 2)
            compare(stage.foundCount, 5)
            compare(host.commands, [])
            var praise = findChild(stage, "praise")
            verify(praise.running)
            praise.triggered()
            compare(host.commands, ["btngood"])
            // Taps after the last find change nothing.
            mouseClick(stage, pictures[1][0] + 8, pictures[1][1] + 8)
            compare(host.commands, ["btngood"])
        }

        function test_theNextPictureStartsWithNothingFound() {
            tapDifference(0, 1)
            tapDifference(1, 1)
            stage.frame = 3
            compare(stage.foundCount, 0)
            tapDifference(4, 1)
            stage.callFrame("_root", 3)
            compare(stage.foundCount, 0)
        }
    }
}
