// Matching "对对碰": six pictures and six words face up; tap a picture and
// then its word (or the other way round) to pair them. Rounds of six pairs
// come from Data/XML/ddpEnglish.xml; the pictures are the word cards'.
import QtQuick
import Qinghe

Stage {
    id: stage

    readonly property string folder: stage.value("strxml")
    // Data/ itself: the pictures and sounds lie beside the XML folder.
    readonly property string root: folder.replace(/XML\/$/, "")
    readonly property var pairs: folder === "" ? [] : host.records(folder + "ddpEnglish.xml")
    property int round: 0
    property var cards: []
    property int picked: -1
    property int done: 0

    function deal() {
        var count = Math.min(6, pairs.length)
        var first = (round * 6) % Math.max(1, pairs.length)
        var deck = []
        for (var i = 0; i < count; ++i) {
            var pair = pairs[(first + i) % pairs.length]
            deck.push({ pair: i, picture: true, word: pair.EnglishName, gone: false })
            deck.push({ pair: i, picture: false, word: pair.EnglishName, gone: false })
        }
        for (var j = deck.length - 1; j > 0; --j) {
            var r = Math.floor(Math.random() * (j + 1))
            var t = deck[j]; deck[j] = deck[r]; deck[r] = t
        }
        stage.cards = deck
        stage.picked = -1
        stage.done = 0
    }
    function pick(index) {
        var card = stage.cards[index]
        if (card.gone)
            return
        if (stage.picked < 0 || stage.picked === index) {
            stage.picked = index
            return
        }
        var other = stage.cards[stage.picked]
        if (other.pair === card.pair && other.picture !== card.picture) {
            var deck = stage.cards.slice()
            deck[index] = Object.assign({}, card, { gone: true })
            deck[stage.picked] = Object.assign({}, other, { gone: true })
            stage.cards = deck
            stage.done = stage.done + 1
            host.playSound(stage.root + "sound/word/" + card.word + ".mp3")
        }
        stage.picked = -1
    }
    onFrameCalled: function (target, frame) { stage.deal() }

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#e7f5ff" }
        GradientStop { position: 1.0; color: "#d0ebff" }
    }

    TopBar {
        title: "对对碰"
        icon: "🃏"
        tint: "#1c7ed6"
    }

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 72
        columns: 4
        spacing: 12
        Repeater {
            model: stage.cards
            delegate: Rectangle {
                width: 170; height: 118
                radius: 16
                opacity: modelData.gone ? 0.15 : 1
                color: stage.picked === index ? "#ffe066" : "#ffffff"
                border.color: modelData.picture ? "#74c0fc" : "#ffa94d"
                border.width: 4
                Image {
                    visible: modelData.picture
                    anchors.centerIn: parent
                    width: 96; height: 96
                    fillMode: Image.PreserveAspectFit
                    source: modelData.picture ? host.resolve(stage.root + "picture/EngLish/" + modelData.word + ".png") : ""
                }
                Text {
                    visible: !modelData.picture
                    anchors.centerIn: parent
                    width: parent.width - 12
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData.word
                    color: "#1864ab"
                    font.family: host.font("Arial")
                    font.pixelSize: 32
                    font.bold: true
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 14
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: stage.pick(index)
                }
            }
        }
    }

    CommandButton {
        visible: stage.cards.length > 0 && stage.done * 2 === stage.cards.length
        anchors.horizontalCenter: parent.horizontalCenter
        y: 400
        height: 60; fontSize: 24
        text: "全部配对了！再来一轮"; icon: "🎉"
        tint: "#40c057"
        onClicked: {
            stage.round = stage.round + 1
            stage.deal()
        }
    }
}
