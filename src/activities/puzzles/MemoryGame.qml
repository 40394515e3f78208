// The memory game: look at the cards while they are open, then find the
// pairs. Four levels, more cards each time. The form speaks the instructions
// ("btnshuming"), silences them when a level starts ("btnbegin"), and plays
// a sound for a wrong pair ("btnwrong") and for a level passed ("btn_success").
import QtQuick
import Qinghe

Stage {
    id: stage

    readonly property var levels: [
        { columns: 3, rows: 2 }, { columns: 4, rows: 3 }, { columns: 4, rows: 4 }, { columns: 5, rows: 4 }
    ]
    readonly property var faces: ["🐶", "🐱", "🐰", "🐼", "🦊", "🐸", "🐵", "🦁", "🐯", "🐨",
                                  "🍎", "🍌", "🍓", "🍉", "⭐", "🌈", "🚗", "🎈", "🌻", "🐳"]
    property int level: 0
    // "title", "look" (cards open to remember), "play", "passed"
    property string phase: "title"
    property int lookLeft: 0
    property var firstPick: -1
    property bool busy: false
    readonly property var grid: levels[level]

    ListModel { id: cards }
    readonly property ListModel deck: cards

    function shuffled(list) {
        var copy = list.slice()
        for (var i = copy.length - 1; i > 0; --i) {
            var j = Math.floor(Math.random() * (i + 1))
            var t = copy[i]; copy[i] = copy[j]; copy[j] = t
        }
        return copy
    }
    function startLevel(n) {
        level = n
        var pairs = levels[n].columns * levels[n].rows / 2
        var chosen = shuffled(faces).slice(0, pairs)
        var deck = shuffled(chosen.concat(chosen))
        cards.clear()
        for (var i = 0; i < deck.length; ++i) cards.append({ face: deck[i], open: true, matched: false })
        firstPick = -1
        busy = false
        lookLeft = 3 + n
        phase = "look"
        send("btnbegin")
    }
    function closeAll() {
        for (var i = 0; i < cards.count; ++i) cards.setProperty(i, "open", false)
        phase = "play"
    }
    function pick(i) {
        if (phase !== "play" || busy) return
        var card = cards.get(i)
        if (card.open || card.matched) return
        cards.setProperty(i, "open", true)
        if (firstPick < 0) { firstPick = i; return }
        var first = firstPick
        firstPick = -1
        if (cards.get(first).face === card.face) {
            cards.setProperty(first, "matched", true)
            cards.setProperty(i, "matched", true)
            for (var k = 0; k < cards.count; ++k) if (!cards.get(k).matched) return
            phase = "passed"
            send("btn_success")
        } else {
            busy = true
            flipBack.first = first
            flipBack.second = i
            flipBack.start()
            send("btnwrong")
        }
    }

    Timer {
        objectName: "lookTimer"
        interval: 1000
        repeat: true
        running: stage.phase === "look"
        onTriggered: { stage.lookLeft -= 1; if (stage.lookLeft <= 0) stage.closeAll() }
    }
    Timer {
        id: flipBack
        objectName: "flipBack"
        property int first
        property int second
        interval: 900
        onTriggered: {
            cards.setProperty(first, "open", false)
            cards.setProperty(second, "open", false)
            stage.busy = false
        }
    }

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#efe7ff" }
        GradientStop { position: 1.0; color: "#d6c7ff" }
    }

    TopBar {
        title: "记忆力" + (stage.phase === "title" ? "" : " · 第 " + (stage.level + 1) + " 关")
        icon: "🃏"
        tint: Theme.purple
    }
    CommandButton {
        x: 400; y: 8
        height: 48
        fontSize: 20
        icon: "🔊"; text: "听说明"
        command: "btnshuming"
        tint: "#7b52c4"
    }

    // The cards, centred in the space under the bar.
    Grid {
        id: table
        visible: stage.phase !== "title"
        readonly property int size: Math.min(Math.floor(700 / stage.grid.columns), Math.floor(330 / stage.grid.rows)) - 10
        anchors.horizontalCenter: parent.horizontalCenter
        y: 80
        columns: stage.grid.columns
        spacing: 10
        Repeater {
            model: cards
            Rectangle {
                objectName: "card" + index
                width: table.size; height: table.size
                radius: 16
                color: model.matched ? "#d8f5cf" : model.open ? "#ffffff" : "#8f6bd6"
                border.color: model.matched ? Theme.green : "#5d3fa8"
                border.width: 4
                Text {
                    anchors.centerIn: parent
                    text: model.open || model.matched ? model.face : "❓"
                    font.family: host.font(Theme.fontName)
                    font.pixelSize: parent.height * 0.55
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: stage.pick(index)
                }
            }
        }
    }

    Column {
        visible: stage.phase === "title"
        anchors.centerIn: parent
        spacing: 20
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "🐶 🐱 🐰 🐼"
            font.family: host.font(Theme.fontName)
            font.pixelSize: 60
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "先记住卡片，再把一样的两张找出来！"
            color: Theme.text
            font.family: host.font(Theme.fontName)
            font.pixelSize: 28
            font.bold: true
        }
    }

    // The bottom line: what to do now, and the button for the next step.
    Text {
        x: 30; y: 424
        text: stage.phase === "look" ? "记一记！还有 " + stage.lookLeft + " 秒"
            : stage.phase === "play" ? "翻开两张一样的卡片"
            : stage.phase === "passed" ? "🎉 过关啦！" : ""
        color: Theme.text
        font.family: host.font(Theme.fontName)
        font.pixelSize: 26
        font.bold: true
    }
    CommandButton {
        x: 520; y: 410
        visible: stage.phase === "title" || stage.phase === "passed"
        icon: "▶️"
        text: stage.phase === "title" ? "开始"
            : stage.level + 1 < stage.levels.length ? "下一关" : "再玩一次"
        tint: Theme.green
        onClicked: stage.startLevel(stage.phase === "title" || stage.level + 1 >= stage.levels.length ? 0 : stage.level + 1)
    }
}
