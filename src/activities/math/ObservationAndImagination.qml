// Observation and imagination: a picture puzzle with four answers A to D. The
// movie compares the choice with the key and sends one answer per question;
// the form reads the question aloud while the switch is on.
import QtQuick
import Qinghe

Stage {
    id: stage

    readonly property int keyIndex: "abcd".indexOf(stage.value("strkey").toLowerCase())
    readonly property bool reading: stage.value("bautoread") !== "0"
    // Everything a question is made of: a new question changes it even when
    // the movie stays on the same frame and the same puzzle comes again.
    readonly property string questionStamp: stage.value("strkey") + "|" + stage.value("str_timu") + "|"
        + stage.value("str_pic_guancha") + "|" + stage.value("txt_total")

    property bool answered: false
    property int chosen: -1

    function fresh() {
        stage.answered = false
        stage.chosen = -1
        arrival.restart()
    }
    onQuestionStampChanged: stage.fresh()
    onFrameCalled: function(target, frame) { stage.fresh() }

    function choose(index) {
        if (stage.answered || stage.keyIndex < 0)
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
        GradientStop { position: 0.0; color: "#f3ecff" }
        GradientStop { position: 1.0; color: "#fff6e0" }
    }

    TopBar { title: "观察与想象"; icon: "🔍"; tint: "#7e57c2" }

    // The question, the speaker and the read-aloud switch.
    Row {
        x: 16; y: 72
        spacing: 10
        SoundButton { width: 52; height: 52; command: "btntopic" }
        VarText {
            width: 520
            anchors.verticalCenter: parent.verticalCenter
            name: "str_timu"
            wrapMode: Text.Wrap
            color: Theme.text
            font.pixelSize: 24
            font.bold: true
        }
        CommandButton {
            width: 150; height: 52
            fontSize: 19
            icon: stage.reading ? "🔊" : "🔇"
            text: stage.reading ? "自动朗读" : "不读题"
            tint: stage.reading ? Theme.green : Theme.disabled
            onClicked: stage.toggleReading()
        }
    }

    Rectangle {
        id: board
        x: 16; y: 132
        width: 560; height: 262
        radius: 18
        color: "#ffffff"
        border.color: "#b39ddb"; border.width: 3
        SequentialAnimation {
            id: arrival
            NumberAnimation {
                target: board; property: "scale"
                from: 0.97; to: 1; duration: 200
                easing.type: Easing.OutBack
            }
        }
        VarPicture {
            anchors.fill: parent
            anchors.margins: 6
            name: "str_pic_guancha"
            placeholder: "🔍"
        }
    }

    // The four answers.
    Grid {
        x: 592; y: 132
        columns: 2
        spacing: 12
        Repeater {
            model: ["txta", "txtb", "txtc", "txtd"]
            Rectangle {
                id: option
                readonly property bool isKey: index === stage.keyIndex
                readonly property bool isChosen: index === stage.chosen
                width: 76; height: 76
                radius: 16
                color: stage.answered && isKey ? "#e3f7df"
                     : stage.answered && isChosen ? "#fde2df"
                     : area.containsMouse ? "#fffbe6" : "#ffffff"
                border.color: stage.answered && isKey ? Theme.right
                            : stage.answered && isChosen ? Theme.wrong : "#ffcc80"
                border.width: stage.answered && (isKey || isChosen) ? 6 : 3
                scale: area.pressed ? 0.94 : 1
                Text {
                    anchors.centerIn: parent
                    text: stage.value(modelData) || "ABCD"[index]
                    color: Theme.text
                    font.family: host.font("Arial")
                    font.pixelSize: 40
                    font.bold: true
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

    Text {
        visible: stage.answered
        x: 592; y: 310
        width: 164
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        text: stage.chosen === stage.keyIndex ? "🎉 答对了！" : "🤔 再仔细看看"
        color: stage.chosen === stage.keyIndex ? "#2e7d32" : "#c0392b"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 22
        font.bold: true
    }

    // The score.
    Row {
        x: 16; y: 412
        spacing: 30
        Repeater {
            model: [{ label: "📝 做了", name: "txt_total", colour: "#3b2f2f" },
                    { label: "😀 答对", name: "txt_right", colour: "#2e7d32" },
                    { label: "🤔 答错", name: "txt_wrong", colour: "#c0392b" }]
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
}
