// The matching game: cards face down, two turned at a time; a pinyin card
// and the card of its word make a pair and stay open. The cards come from
// the file the program names in "strxml": records with the plain key PinYin
// and the Base64 field HanZi; the word's picture is picture/ddp/<HanZi>.png
// of the same data folder.
import QtQuick
import Qinghe

Stage {
    id: stage

    property var cards: []
    property int first: -1
    property int second: -1
    property int pairs: 0
    property int tries: 0
    readonly property bool won: stage.cards.length > 0 && stage.pairs * 2 === stage.cards.length

    function deal() {
        var file = stage.value("strxml")
        var records = host.records(file)
        var pictures = file.replace(/XML\/[^\/]*$/, "picture/ddp/")
        var list = []
        for (var i = 0; i < records.length && i < 12; ++i) {
            var r = records[i]
            list.push({ pair: i, face: r.PinYin, picture: "", pinyin: true, open: false, done: false })
            var word = host.decode(r.HanZi)
            list.push({ pair: i, face: word, picture: host.resolve(pictures + word + ".png"), pinyin: false, open: false, done: false })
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
        interval: 900
        onTriggered: {
            stage.setCard(stage.first, false, false)
            stage.setCard(stage.second, false, false)
            stage.first = -1
            stage.second = -1
        }
    }

    onFrameCalled: function(target, frame) { stage.deal() }

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#f3ecff" }
        GradientStop { position: 1.0; color: "#e0d2ff" }
    }

    TopBar {
        title: "拼音对对碰"
        icon: "🃏"
        tint: "#9b6dd6"
    }

    Text {
        x: 20; y: 70
        text: "找一找：拼音和它的图画是一对！  已找到 " + stage.pairs + " 对，翻了 " + stage.tries + " 次"
        color: "#4b2d86"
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
                color: modelData.done ? "#d7f5d0" : modelData.open ? "#ffffff" : "#9b6dd6"
                border.color: modelData.done ? "#4caf50" : Qt.darker("#9b6dd6", 1.3)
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
                    Image {
                        visible: modelData.picture !== ""
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 64; height: 64
                        fillMode: Image.PreserveAspectFit
                        source: modelData.picture
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: card.width - 8
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData.face
                        color: modelData.pinyin ? "#e5534b" : Theme.text
                        font.family: host.font(modelData.pinyin ? "Arial" : "楷体")
                        font.pixelSize: modelData.pinyin ? 28 : 24
                        font.bold: true
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 12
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
