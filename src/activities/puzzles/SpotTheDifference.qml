// Spot the difference: five scene pairs (frames 1, 3, 5, 7, 9), five
// differences each, found by tapping either picture. All five found sends
// "btngood" and the form moves the movie to the next picture; a tap beside
// every difference sends "btnwrong".
import QtQuick
import Qinghe

Stage {
    id: stage

    // Each scene: a ground, the things in it (emoji, x, y, size on a 340 x 290
    // picture) and five differences of the right picture: a thing that is
    // gone, or swapped for another.
    readonly property var scenes: [
        { name: "农场", ground: ["#bfe8ff", "#9fdc7c"],
          items: [["🏠", 70, 100, 62], ["🌳", 180, 80, 58], ["🌞", 290, 45, 46], ["🐄", 80, 225, 50],
                  ["🐔", 180, 205, 38], ["🐷", 265, 235, 46], ["🌻", 30, 160, 34], ["⛅", 120, 35, 42],
                  ["🐶", 300, 150, 40], ["🚜", 195, 262, 40]],
          diffs: [[2, "🌙"], [4, ""], [6, "🌷"], [7, ""], [8, "🐱"]] },
        { name: "海底", ground: ["#8fd3ff", "#2f7fd0"],
          items: [["🐟", 60, 80, 42], ["🐠", 200, 60, 42], ["🐙", 285, 205, 52], ["🦀", 60, 250, 40],
                  ["🐚", 160, 262, 34], ["⛵", 260, 35, 40], ["🐬", 120, 155, 48], ["🐳", 225, 140, 50],
                  ["🌿", 25, 175, 40], ["🫧", 310, 100, 30]],
          diffs: [[0, "🐡"], [5, ""], [3, "🦞"], [4, ""], [7, "🦈"]] },
        { name: "太空", ground: ["#38407a", "#141833"],
          items: [["🚀", 80, 205, 54], ["🌍", 255, 225, 56], ["🌙", 285, 60, 44], ["⭐", 55, 45, 30],
                  ["⭐", 165, 40, 30], ["🪐", 170, 150, 52], ["👽", 55, 120, 40], ["🛸", 255, 130, 44],
                  ["🌠", 130, 262, 34], ["✨", 310, 275, 28]],
          diffs: [[4, ""], [6, "🤖"], [5, "🌕"], [8, ""], [7, "📡"]] },
        { name: "水果", ground: ["#fff0c9", "#ffc98a"],
          items: [["🍎", 60, 70, 48], ["🍌", 170, 60, 48], ["🍇", 280, 75, 48], ["🍓", 60, 170, 44],
                  ["🍉", 170, 165, 54], ["🍍", 285, 175, 50], ["🍒", 55, 255, 42], ["🥝", 145, 255, 40],
                  ["🍑", 225, 255, 42], ["🍋", 305, 255, 40]],
          diffs: [[0, "🍏"], [2, ""], [4, "🍊"], [6, ""], [9, "🥥"]] },
        { name: "公园", ground: ["#d6f1ff", "#b5e3a0"],
          items: [["🎈", 55, 60, 44], ["🪁", 180, 45, 46], ["⚽", 90, 250, 38], ["🎠", 270, 200, 58],
                  ["🌳", 40, 170, 56], ["🐦", 290, 60, 36], ["🦋", 160, 130, 36], ["🌸", 200, 255, 34],
                  ["🐕", 140, 215, 44], ["🚲", 300, 265, 40]],
          diffs: [[0, "🎀"], [1, ""], [2, "🏀"], [6, ""], [9, "🛴"]] }
    ]
    readonly property int sceneIndex: frame >= 1 && frame <= 9 ? Math.floor((frame - 1) / 2) : 0
    readonly property var scene: scenes[sceneIndex]
    property var found: [false, false, false, false, false]
    readonly property int foundCount: found.filter(function(f) { return f }).length
    property point miss: Qt.point(-100, -100)

    function reset() { found = [false, false, false, false, false] }
    onFrameChanged: reset()
    onFrameCalled: reset()

    function tap(x, y) {
        if (foundCount === 5) return
        for (var d = 0; d < 5; ++d) {
            var item = scene.items[scene.diffs[d][0]]
            var dx = x - item[1], dy = y - item[2]
            if (!found[d] && dx * dx + dy * dy <= 34 * 34) {
                var next = found.slice()
                next[d] = true
                found = next
                if (foundCount === 5) praise.start()
                return
            }
        }
        miss = Qt.point(x, y)
        missShow.restart()
        send("btnwrong")
    }

    Timer {
        id: praise
        objectName: "praise"
        interval: 1600
        onTriggered: stage.send("btngood")
    }
    Timer { id: missShow; interval: 700 }

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#fff5e6" }
        GradientStop { position: 1.0; color: "#ffe0c2" }
    }

    TopBar {
        title: "找不同 · " + stage.scene.name
        icon: "🔍"
        tint: "#2e9d62"
    }

    component ScenePicture: Rectangle {
        id: picture
        property bool changed: false
        width: 340; height: 290
        radius: 16
        clip: true
        border.color: "#ffffff"
        border.width: 5
        gradient: Gradient {
            GradientStop { position: 0.0; color: stage.scene.ground[0] }
            GradientStop { position: 1.0; color: stage.scene.ground[1] }
        }
        Repeater {
            model: stage.scene.items.length
            Text {
                readonly property var item: stage.scene.items[index]
                readonly property var diff: {
                    for (var d = 0; d < 5; ++d)
                        if (stage.scene.diffs[d][0] === index) return stage.scene.diffs[d]
                    return null
                }
                readonly property string shown: picture.changed && diff ? diff[1] : item[0]
                visible: shown !== ""
                x: item[1] - width / 2; y: item[2] - height / 2
                text: shown
                font.family: host.font(Theme.fontName)
                font.pixelSize: item[3]
            }
        }
        // A red ring around every difference found, on both pictures.
        Repeater {
            model: 5
            Rectangle {
                readonly property var item: stage.scene.items[stage.scene.diffs[index][0]]
                visible: stage.found[index]
                x: item[1] - 32; y: item[2] - 32
                width: 64; height: 64; radius: 32
                color: "transparent"
                border.color: "#e53935"
                border.width: 5
            }
        }
        Text {
            visible: missShow.running
            x: stage.miss.x - 16; y: stage.miss.y - 20
            text: "✖"
            color: "#e53935"
            font.pixelSize: 34
            font.bold: true
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: function(mouse) { stage.tap(mouse.x, mouse.y) }
        }
    }

    ScenePicture { x: 28; y: 84 }
    ScenePicture { x: 400; y: 84; changed: true }

    // Five stars, one for each difference found.
    Row {
        x: 28; y: 396
        spacing: 6
        Repeater {
            model: 5
            Text {
                text: stage.found[index] ? "⭐" : "☆"
                color: "#d9a400"
                font.family: host.font(Theme.fontName)
                font.pixelSize: 42
            }
        }
    }
    Text {
        x: 330; y: 404
        width: 410
        text: stage.foundCount === 5 ? "太棒了！五处不同全找到啦！" : "找一找：右边的图有 5 处不一样"
        color: stage.foundCount === 5 ? "#2e7d32" : Theme.text
        font.family: host.font(Theme.fontName)
        font.pixelSize: 24
        font.bold: true
        wrapMode: Text.Wrap
    }
}
