// 猜一猜: an animal hides under sixteen coloured squares that open one by one
// (a tap opens one at once). The child picks its name from four. A wrong name
// opens two more squares; the right one opens them all, tells the form (which
// praises the child), says the animal's name and starts the next round.
import QtQuick
import Qinghe

Stage {
    id: stage

    // Always the animals, whatever category the cards showed last: an animal
    // is known by a corner of its picture, a colour or a cup much less so.
    readonly property string listFile: "Data/XML/认识动物.xml"
    readonly property string pictureFolder: "Data/picture/ktrw/"
    readonly property int side: 4

    // The animals' names, in file order.
    readonly property var animals: host.records(host.resolve(stage.listFile))
        .map(function(record) { return String(record.ChineseName || "") })
        .filter(function(name) { return name !== "" })

    property string answer
    property var choices: []
    property var wrongChoices: []
    property var opened: []
    property bool won: false
    property int stars: 0
    property int rounds: 0
    // The last few answers, so the same animal does not come back at once.
    property var recent: []
    // 0: the ".png", 1: the ".jpg", 2: no picture (the round is skipped).
    property int pictureAttempt: 0

    readonly property int closedCount: {
        var n = 0
        for (var i = 0; i < stage.opened.length; ++i)
            if (!stage.opened[i]) ++n
        return n
    }

    function shuffled(list) {
        var copy = list.slice()
        for (var i = copy.length - 1; i > 0; --i) {
            var j = Math.floor(Math.random() * (i + 1))
            var t = copy[i]; copy[i] = copy[j]; copy[j] = t
        }
        return copy
    }
    function newRound() {
        celebration.stop()
        if (stage.animals.length < 4)
            return
        var pool = stage.animals.filter(function(name) { return stage.recent.indexOf(name) < 0 })
        if (pool.length === 0)
            pool = stage.animals
        var pick = pool[Math.floor(Math.random() * pool.length)]
        var others = stage.shuffled(stage.animals.filter(function(name) { return name !== pick })).slice(0, 3)
        stage.recent = stage.recent.concat([pick]).slice(-Math.min(8, stage.animals.length - 1))
        stage.pictureAttempt = 0
        stage.answer = pick
        stage.choices = stage.shuffled(others.concat([pick]))
        stage.wrongChoices = []
        var closed = []
        for (var i = 0; i < stage.side * stage.side; ++i)
            closed.push(false)
        stage.opened = closed
        stage.won = false
        stage.rounds++
        // The first square opens in the middle, where the animal is.
        var middle = [5, 6, 9, 10]
        stage.openTile(middle[Math.floor(Math.random() * middle.length)])
        reveal.restart()
    }
    function openTile(index) {
        if (stage.opened[index])
            return
        var copy = stage.opened.slice()
        copy[index] = true
        stage.opened = copy
    }
    function openSome(count) {
        for (var k = 0; k < count; ++k) {
            var closed = []
            for (var i = 0; i < stage.opened.length; ++i)
                if (!stage.opened[i]) closed.push(i)
            if (closed.length === 0)
                return
            stage.openTile(closed[Math.floor(Math.random() * closed.length)])
        }
    }
    function openAll() {
        var all = []
        for (var i = 0; i < stage.opened.length; ++i)
            all.push(true)
        stage.opened = all
    }
    function choose(name) {
        if (stage.won || stage.wrongChoices.indexOf(name) >= 0)
            return
        if (name === stage.answer) {
            stage.won = true
            stage.stars++
            reveal.stop()
            stage.openAll()
            stage.send("nextgame")
            celebration.restart()
        } else {
            stage.wrongChoices = stage.wrongChoices.concat([name])
            stage.openSome(2)
            host.playSound(host.resolve("Data/sound/bguse/wrong_3.mp3"))
        }
    }

    Component.onCompleted: stage.newRound()

    // A square opens by itself every little while.
    Timer {
        id: reveal
        interval: 2000
        repeat: true
        running: !stage.won && stage.closedCount > 0 && stage.playing
        onTriggered: stage.openSome(1)
    }
    // After the right answer: the form praises, then the name is said, then
    // the next animal comes.
    SequentialAnimation {
        id: celebration
        PauseAnimation { duration: 1700 }
        ScriptAction { script: host.playSound(host.resolve("Data/sound/zici/" + stage.answer + ".mp3")) }
        PauseAnimation { duration: 2000 }
        ScriptAction { script: stage.newRound() }
    }

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#e8f7ff" }
        GradientStop { position: 1.0; color: "#fff1d6" }
    }

    TopBar {
        title: "猜一猜"
        icon: "🔍"
        tint: "#ff9f1c"
    }

    // The hidden picture.
    Rectangle {
        id: frame
        x: 24; y: 78
        width: 380; height: 380
        radius: 24
        color: "#ffffff"
        border.color: stage.won ? Theme.right : "#ffc078"
        border.width: 5

        Image {
            id: picture
            anchors.fill: parent
            anchors.margins: 14
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
            source: stage.answer === "" || stage.pictureAttempt > 1 ? ""
                  : host.resolve(stage.pictureFolder + stage.answer + (stage.pictureAttempt === 0 ? ".png" : ".jpg"))
            onStatusChanged: {
                if (status === Image.Ready)
                    skip.count = 0
                if (status !== Image.Error)
                    return
                if (stage.pictureAttempt === 0)
                    stage.pictureAttempt = 1
                else if (skip.count < stage.animals.length)
                    skip.start()
            }
        }
        // An animal without a picture cannot be guessed: take another, but
        // give up when none has one.
        Timer {
            id: skip
            property int count: 0
            interval: 10
            onTriggered: { skip.count++; stage.newRound() }
        }

        Grid {
            id: cover
            anchors.fill: picture
            columns: stage.side
            Repeater {
                model: stage.side * stage.side
                Item {
                    width: cover.width / stage.side
                    height: cover.height / stage.side
                    readonly property bool open: stage.opened[index] === true
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 2
                        radius: 10
                        color: ["#ff8c42", "#ffd166", "#06d6a0", "#4cc9f0", "#9b6dd6", "#f15bb5"][(index + Math.floor(index / stage.side)) % 6]
                        border.color: "#ffffff"
                        border.width: 2
                        opacity: parent.open ? 0 : 1
                        scale: parent.open ? 0.2 : (tap.containsMouse ? 1.06 : 1)
                        rotation: parent.open ? 90 : 0
                        Behavior on opacity { NumberAnimation { duration: 350 } }
                        Behavior on scale { NumberAnimation { duration: 350 } }
                        Behavior on rotation { NumberAnimation { duration: 350 } }
                        Text {
                            anchors.centerIn: parent
                            text: "?"
                            color: "#ffffff"
                            style: Text.Raised
                            styleColor: "#55000000"
                            font.family: host.font("Arial")
                            font.pixelSize: 40
                            font.bold: true
                        }
                    }
                    MouseArea {
                        id: tap
                        anchors.fill: parent
                        enabled: !parent.open && !stage.won
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: stage.openTile(index)
                    }
                }
            }
        }
    }

    // The question and the names.
    Text {
        x: 420; y: 80
        width: 330
        horizontalAlignment: Text.AlignHCenter
        text: stage.won ? "答对了！是" + stage.answer + "！"
            : stage.animals.length < 4 ? "还没有可以猜的小动物哦"
            : "猜猜我是谁？"
        color: stage.won ? "#2e7d32" : Theme.text
        font.family: host.font(Theme.fontName)
        font.pixelSize: 34
        font.bold: true
    }
    Text {
        x: 420; y: 128
        width: 330
        horizontalAlignment: Text.AlignHCenter
        visible: !stage.won && stage.animals.length >= 4
        text: "点一点方块，看看下面藏着谁"
        color: "#7a6a58"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 19
    }

    Column {
        x: 440; y: 162
        spacing: 10
        Repeater {
            model: stage.choices
            Rectangle {
                id: choice
                readonly property bool isWrong: stage.wrongChoices.indexOf(modelData) >= 0
                readonly property bool isRight: stage.won && modelData === stage.answer
                width: 290; height: 54
                radius: 22
                readonly property bool faded: stage.won && !choice.isRight
                color: choice.isRight ? Theme.right
                     : choice.isWrong ? (choice.faded ? "#e4e0d8" : Theme.disabled)
                     : choice.faded ? "#b9d3fb"
                     : pick.pressed ? Qt.darker("#3d8bfd", 1.15)
                     : pick.containsMouse ? Qt.lighter("#3d8bfd", 1.1) : "#3d8bfd"
                border.color: choice.isRight ? "#1b5e20" : choice.isWrong ? "#a09a90"
                            : choice.faded ? "#9dbdf0" : "#2a62c9"
                border.width: 3
                scale: choice.isRight ? 1.06 : pick.pressed ? 0.95 : 1

                Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.OutBack } }

                // The software renderer draws a scaled rounded rectangle in
                // pieces and can leave hairlines between them; these fill them.
                Rectangle {
                    x: choice.border.width; y: choice.radius - 2
                    width: choice.width - 2 * x; height: choice.height - 2 * y
                    color: choice.color
                }
                Rectangle {
                    x: choice.radius - 2; y: choice.border.width
                    width: choice.width - 2 * x; height: choice.height - 2 * y
                    color: choice.color
                }

                Text {
                    anchors.centerIn: parent
                    text: (choice.isRight ? "🎉 " : choice.isWrong ? "❌ " : "") + modelData
                    color: choice.faded ? "#f4f8ff" : "white"
                    font.family: host.font("楷体")
                    font.pixelSize: 32
                    font.bold: true
                }
                SequentialAnimation {
                    id: shake
                    NumberAnimation { target: choice; property: "x"; to: -12; duration: 60 }
                    NumberAnimation { target: choice; property: "x"; to: 12; duration: 90 }
                    NumberAnimation { target: choice; property: "x"; to: -8; duration: 80 }
                    NumberAnimation { target: choice; property: "x"; to: 0; duration: 60 }
                }
                MouseArea {
                    id: pick
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        var wasWrong = modelData !== stage.answer && !stage.won
                        stage.choose(modelData)
                        if (wasWrong) shake.restart()
                    }
                }
            }
        }
    }

    // The stars won so far.
    Rectangle {
        x: 440; y: 418
        width: 290; height: 40
        radius: 20
        color: "#fff7d6"
        border.color: "#ffd166"; border.width: 2
        Text {
            anchors.centerIn: parent
            text: stage.stars === 0 ? "⭐ 猜对一个得一颗星"
                : stage.stars <= 8 ? "⭐".repeat(stage.stars)
                : "⭐ × " + stage.stars
            color: "#b07b00"
            font.family: host.font(Theme.fontName)
            font.pixelSize: 20
            font.bold: true
        }
    }
}
