// The matching game with phonetic symbols: cards face down, two turned at a
// time; a symbol and a word that has its sound make a pair and stay open.
// Twelve symbols are dealt at random from the file the program names in
// "strxml" (UTF-8 records: Symbol, Sound, Word1, Meaning1, Emoji1 …). A card
// says its symbol or its word when it turns.
import QtQuick
import Qinghe

Stage {
    id: stage

    property var cards: []
    property int first: -1
    property int second: -1
    property int pairs: 0
    property int tries: 0
    property string sounds: ""
    readonly property bool won: stage.cards.length > 0 && stage.pairs * 2 === stage.cards.length

    function deal() {
        var file = stage.value("strxml")
        var records = host.records(file).slice()
        stage.sounds = file.replace(/XML\/[^\/]*$/, "sound/yb/")
        for (var m = records.length - 1; m > 0; --m) {
            var n = Math.floor(Math.random() * (m + 1))
            var r0 = records[m]; records[m] = records[n]; records[n] = r0
        }
        var list = []
        for (var i = 0; i < records.length && i < 12; ++i) {
            var r = records[i]
            list.push({ pair: i, face: "/" + r.Symbol + "/", picture: "", sound: r.Sound, symbol: true, open: false, done: false })
            list.push({ pair: i, face: r.Word1, picture: r.Emoji1, sound: r.Word1, symbol: false, open: false, done: false })
        }
        for (var j = list.length - 1; j > 0; --j) {
            var k = Math.floor(Math.random() * (j + 1))
            var t = list[j]; list[j] = list[k]; list[k] = t
        }
        stage.first = -1
        stage.second = -1
        stage.pairs = 0
        stage.tries = 0
        stage.cards = list
    }
    function setCard(i, open, done) {
        var list = stage.cards.slice()
        list[i] = Object.assign({}, list[i], { open: open, done: done })
        stage.cards = list
    }
    function turn(i) {
        var card = stage.cards[i]
        if (card.open || card.done || stage.second >= 0)
            return
        stage.setCard(i, true, false)
        host.playSound(stage.sounds + card.sound + ".mp3")
        if (stage.first < 0) {
            stage.first = i
            return
        }
        stage.second = i
        stage.tries += 1
        if (stage.cards[stage.first].pair === card.pair) {
            stage.setCard(stage.first, true, true)
            stage.setCard(i, true, true)
            stage.pairs += 1
            stage.first = -1
            stage.second = -1
        } else {
            back.restart()
        }
    }

    Timer {
        id: back
        interval: 1100
        onTriggered: {
            stage.setCard(stage.first, false, false)
            stage.setCard(stage.second, false, false)
            stage.first = -1
            stage.second = -1
        }
    }

    onFrameCalled: function(target, frame) { stage.deal() }

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#fff3e6" }
        GradientStop { position: 1.0; color: "#ffe2c4" }
    }

    TopBar {
        title: "音标对对碰"
        icon: "🃏"
        tint: "#e8743b"
    }

    Text {
        x: 20; y: 70
        text: "找一找：音标和有这个音的单词是一对！  已找到 " + stage.pairs + " 对，翻了 " + stage.tries + " 次"
        color: "#a14a12"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 20
        font.bold: true
    }

    Grid {
        x: 20; y: 102
        columns: 8
        spacing: 8
        Repeater {
            model: stage.cards
            delegate: Rectangle {
                id: card
                width: 84; height: 118
                radius: 14
                color: modelData.done ? "#d7f5d0" : modelData.open ? "#ffffff" : "#e8743b"
                border.color: modelData.done ? "#4caf50" : Qt.darker("#e8743b", 1.3)
                border.width: 3
                Text {
                    visible: !modelData.open
                    anchors.centerIn: parent
                    text: "❓"
                    font.family: host.font(Theme.fontName)
                    font.pixelSize: 40
                }
                Column {
                    visible: modelData.open
                    anchors.centerIn: parent
                    spacing: 2
                    Text {
                        visible: modelData.picture !== ""
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData.picture
                        font.family: host.font(Theme.fontName)
                        font.pixelSize: 44
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: card.width - 8
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData.face
                        color: modelData.symbol ? "#e5534b" : Theme.text
                        font.family: host.font("Arial")
                        font.pixelSize: modelData.symbol ? 30 : 20
                        font.bold: true
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 11
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: stage.turn(index)
                }
            }
        }
    }

    Rectangle {
        visible: stage.won
        anchors.centerIn: parent
        width: 420; height: 200
        radius: 28
        color: "#fff1a8"
        border.color: "#ff8c42"
        border.width: 5
        Column {
            anchors.centerIn: parent
            spacing: 14
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "🎉 太棒了！全部找到啦！"
                color: Theme.text
                font.family: host.font(Theme.fontName)
                font.pixelSize: 30
                font.bold: true
            }
            CommandButton {
                anchors.horizontalCenter: parent.horizontalCenter
                icon: "🔄"; text: "再玩一次"
                tint: "#4caf50"
                onClicked: stage.deal()
            }
        }
    }
}
