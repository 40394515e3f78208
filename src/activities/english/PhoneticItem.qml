// One group of phonetic symbols (a template: the data build puts one row of
// the group table into `item` and writes Data/RES/yb/<row>.dat). The group's
// symbols come from the symbols' file: each symbol large with its two words
// and their pictures. Each symbol is said, then its words, one after another;
// a tap on a symbol or a word says it again.
import QtQuick
import Qinghe

Stage {
    id: stage

    property var item: ({})

    readonly property var symbols: {
        var list = []
        var records = host.records(Qt.resolvedUrl("../../XML/ddpYinBiao.xml"))
        for (var i = 0; i < records.length; ++i) {
            if (String(records[i].Group) === String(item.Group))
                list.push(records[i])
        }
        return list
    }
    // What is being said: symbol * 3 + part (0 the symbol, 1 and 2 its words), -1 nothing.
    property int reading: -1
    property bool chain: false

    function say(symbol, part) {
        var s = stage.symbols[symbol]
        if (!s)
            return
        var name = part === 0 ? s.Sound : part === 1 ? s.Word1 : s.Word2
        stage.reading = symbol * 3 + part
        host.playSound(Qt.resolvedUrl("../../sound/yb/" + name + ".mp3"))
        pace.restart()
    }
    function readAll() {
        stage.chain = true
        stage.say(0, 0)
    }

    Timer {
        id: pace
        interval: 1300
        onTriggered: {
            var next = stage.reading + 1
            if (stage.chain && next < stage.symbols.length * 3) {
                stage.say(Math.floor(next / 3), next % 3)
            } else {
                stage.chain = false
                stage.reading = -1
            }
        }
    }
    Component.onCompleted: start.start()
    Timer { id: start; interval: 400; onTriggered: stage.readAll() }

    color: "#ffffff"

    Text {
        x: 0; y: 10
        width: stage.width
        horizontalAlignment: Text.AlignHCenter
        text: item.ChineseName === undefined ? "" : item.ChineseName
        color: item.Kind === "元音" ? "#c25b12" : "#1f4f99"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 30
        font.bold: true
    }

    Column {
        x: 24; y: 58
        width: stage.width - 48
        spacing: 10
        Repeater {
            model: stage.symbols
            delegate: Row {
                id: line
                readonly property int symbol: index
                readonly property int height4: (408 - 30) / Math.max(4, stage.symbols.length)
                spacing: 12
                Rectangle {
                    readonly property bool lit: stage.reading === line.symbol * 3
                    width: 180; height: line.height4
                    radius: 18
                    color: lit ? "#ff8c42" : (item.Kind === "元音" ? "#fff4d6" : "#eaf6ff")
                    border.color: lit ? "#c25b12" : (item.Kind === "元音" ? "#ffc078" : "#9cc8ff")
                    border.width: 3
                    scale: lit ? 1.06 : 1.0
                    Behavior on scale { NumberAnimation { duration: 150 } }
                    Text {
                        anchors.centerIn: parent
                        width: parent.width - 16
                        horizontalAlignment: Text.AlignHCenter
                        text: "/" + modelData.Symbol + "/"
                        color: parent.lit ? "white" : "#e5534b"
                        font.family: host.font("Arial")
                        font.pixelSize: 58
                        font.bold: true
                        fontSizeMode: Text.Fit
                        height: parent.height - 8
                        verticalAlignment: Text.AlignVCenter
                        minimumPixelSize: 20
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: { stage.chain = false; stage.say(line.symbol, 0) }
                    }
                }
                Repeater {
                    model: 2
                    delegate: Rectangle {
                        id: card
                        readonly property bool lit: stage.reading === line.symbol * 3 + index + 1
                        readonly property var record: stage.symbols[line.symbol]
                        readonly property string word: index === 0 ? record.Word1 : record.Word2
                        width: 255; height: line.height4
                        radius: 18
                        color: lit ? "#fff1a8" : "#f4fbef"
                        border.color: lit ? "#ff8c42" : "#a8dca0"
                        border.width: 3
                        Text {
                            x: 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: index === 0 ? card.record.Emoji1 : card.record.Emoji2
                            font.family: host.font(Theme.fontName)
                            font.pixelSize: Math.min(56, parent.height - 14)
                        }
                        Column {
                            x: 78
                            width: parent.width - 86
                            anchors.verticalCenter: parent.verticalCenter
                            Text {
                                width: parent.width
                                text: card.word
                                color: Theme.text
                                font.family: host.font("Arial")
                                font.pixelSize: 30
                                font.bold: true
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 14
                            }
                            Text {
                                width: parent.width
                                text: index === 0 ? card.record.Meaning1 : card.record.Meaning2
                                color: "#5b7db1"
                                font.family: host.font(Theme.fontName)
                                font.pixelSize: 20
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: { stage.chain = false; stage.say(line.symbol, index + 1) }
                        }
                    }
                }
            }
        }
    }
}
