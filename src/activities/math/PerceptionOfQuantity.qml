// Perception of quantity: a picture of four groups A to D, the question over
// it and the four options beside it. The movie compares the choice with the
// key (in either case) and sends one answer per question; the form hands over
// the next one.
import QtQuick
import Qinghe

Stage {
    id: stage

    readonly property var options: [stage.value("stra"), stage.value("strb"), stage.value("strc"), stage.value("strd")]
    readonly property int keyIndex: "abcd".indexOf(stage.value("strkey").toLowerCase())
    readonly property bool started: stage.value("Topic") !== "" && stage.value("Pic") !== ""
    readonly property bool reading: stage.value("bautoread") !== "0"
    // Everything a question is made of: a new question changes it even when
    // the movie stays on the same frame.
    readonly property string questionStamp: stage.value("Topic") + "|" + stage.options.join(",") + "|"
        + stage.value("strkey") + "|" + stage.value("Pic") + "|" + stage.value("txt_total")

    property bool answered: false
    property int chosen: -1

    onQuestionStampChanged: {
        stage.answered = false
        stage.chosen = -1
        arrival.restart()
    }

    function choose(index) {
        if (!stage.started || stage.answered || stage.keyIndex < 0)
            return
        stage.chosen = index
        stage.answered = true
        stage.send(index === stage.keyIndex ? "btnright" : "btn_wrong")
    }
    function toggleReading() {
        var next = stage.reading ? "0" : "1"
        stage.setValue("bautoread", next)
        stage.send("btnautoread", next)
    }

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#fff8e1" }
        GradientStop { position: 1.0; color: "#e8f5e9" }
    }

    TopBar {
        title: "量的感知"
        icon: "⚖️"
        tint: "#8e6fd8"
    }

    // Start, read aloud, reading on or off.
    Column {
        x: 12; y: 76
        spacing: 10
        CommandButton {
            width: 132; height: 60
            fontSize: 22
            icon: "▶️"
            text: stage.started ? "重新开始" : "开始"
            tint: Theme.green
            command: "btn_type"
        }
        SoundButton {
            width: 64; height: 64
            command: "btntopic"
        }
        CommandButton {
            width: 132; height: 52
            fontSize: 18
            icon: stage.reading ? "🔊" : "🔇"
            text: stage.reading ? "自动读题" : "不读题"
            tint: stage.reading ? Theme.blue : Theme.disabled
            onClicked: stage.toggleReading()
        }
    }

    // The question and its picture.
    Rectangle {
        id: board
        x: 156; y: 74
        width: 400; height: 316
        radius: 20
        color: "#ffffff"
        border.color: "#c5b3f0"
        border.width: 4

        SequentialAnimation {
            id: arrival
            NumberAnimation { target: board; property: "scale"; from: 0.96; to: 1; duration: 220; easing.type: Easing.OutBack }
        }

        Text {
            visible: !stage.started
            anchors.centerIn: parent
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "🍎 哪个多，哪个少？\n哪个长，哪个重？\n点「开始」一起来比一比！"
            color: Theme.text
            font.family: host.font("楷体")
            font.pixelSize: 28
            lineHeight: 1.3
        }
        VarText {
            visible: stage.started
            x: 12; y: 10
            width: parent.width - 24
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            name: "Topic"
            color: "#5e35b1"
            font.pixelSize: 26
            font.bold: true
        }
        VarPicture {
            visible: stage.started
            x: 10; y: 52
            width: parent.width - 20; height: parent.height - 62
            name: "Pic"
            placeholder: "⚖️"
        }
    }

    // The four options.
    Column {
        x: 568; y: 74
        spacing: 10
        Repeater {
            model: 4
            Rectangle {
                id: option
                readonly property bool isKey: index === stage.keyIndex
                readonly property bool isChosen: index === stage.chosen
                width: 188; height: 70
                radius: 16
                color: stage.answered && isKey ? "#e3f7df" : stage.answered && isChosen ? "#fde2df"
                     : area.containsMouse ? "#fffbe6" : "#ffffff"
                border.color: stage.answered && isKey ? Theme.right : stage.answered && isChosen ? Theme.wrong : "#ffcc80"
                border.width: stage.answered && (isKey || isChosen) ? 5 : 3
                opacity: stage.started ? 1 : 0.5
                scale: area.pressed ? 0.95 : 1
                Text {
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: "ABCD"[index]
                    color: "#8a6d7a"
                    font.family: host.font("Arial")
                    font.pixelSize: 26
                    font.bold: true
                }
                Text {
                    x: 38
                    width: parent.width - 44
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.Wrap
                    text: stage.options[index]
                    color: Theme.text
                    font.family: host.font(Theme.fontName)
                    font.pixelSize: text.length > 5 ? 19 : 23
                    font.bold: true
                }
                Text {
                    visible: stage.answered && (option.isKey || option.isChosen)
                    anchors.right: parent.right; anchors.top: parent.top
                    anchors.margins: 3
                    text: option.isKey ? "✅" : "❌"
                    font.family: host.font(Theme.fontName)
                    font.pixelSize: 20
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: stage.choose(index)
                }
            }
        }
    }

    // The score.
    Row {
        x: 156; y: 400
        spacing: 30
        Repeater {
            model: [
                { label: "📝 做了", name: "txt_total", colour: "#3b2f2f" },
                { label: "😀 答对", name: "txt_right", colour: "#2e7d32" },
                { label: "🤔 答错", name: "txt_wrong", colour: "#c0392b" }
            ]
            Row {
                spacing: 6
                Text {
                    text: modelData.label
                    color: Theme.text
                    font.family: host.font(Theme.fontName)
                    font.pixelSize: 22
                }
                VarText {
                    name: modelData.name
                    fallback: "0"
                    suffix: " 题"
                    color: modelData.colour
                    font.pixelSize: 22
                    font.bold: true
                }
            }
        }
    }
    Text {
        visible: stage.answered
        x: 156; y: 440
        width: 600
        horizontalAlignment: Text.AlignHCenter
        text: stage.chosen === stage.keyIndex ? "🎉 答对了，真棒！" : "🤔 再仔细比一比哦"
        color: stage.chosen === stage.keyIndex ? "#2e7d32" : "#c0392b"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 24
        font.bold: true
    }
}
