// The picture practice: a name is written and spoken, the child taps the
// picture that goes with it. A right tap gets a happy mark, a wrong one shows
// which picture was meant; the answer goes to the form a moment later, which
// then hands over the next question.
import QtQuick
import Qinghe

Stage {
    id: stage

    readonly property var slots: ["stra", "strb", "strc", "strd"]
    readonly property int key: {
        var n = parseInt(stage.value("strkey"), 10)
        return isNaN(n) ? -1 : n
    }
    // The form names its praise and comfort words; these are ours for them.
    readonly property var praise: ({ "mysoundwell": "right_0", "mysoundOK": "right_2", "verygood": "right_3" })
    readonly property var comfort: ({ "60down": "wrong_1", "jiayou": "wrong_2", "wrong": "wrong" })

    property int chosen: -1
    property bool answered: false
    // Set when the child switched the language: the new prompt is read out
    // as soon as the form hands it over.
    property bool speakNextPrompt: false

    readonly property string prompt: stage.value("txttimu")
    // Chinese prompts are names in Chinese characters, English ones plain letters.
    readonly property bool english: stage.prompt.trim() !== "" && !/[^\x00-\x7f]/.test(stage.prompt)
    readonly property bool correct: stage.answered && stage.chosen === stage.key

    function promptSound() {
        var read = stage.value("str_read")
        var prompt = stage.value("txttimu")
        // After a language switch the form changes the prompt but not its sound.
        if (read !== "" && read.indexOf("/" + prompt + ".mp3") >= 0)
            return read
        var folder = stage.english ? "DATA/sound/word/" : "DATA/sound/zici/"
        return stage.value("strpath") + folder + prompt + ".mp3"
    }
    function speakPrompt() {
        host.playSound(host.resolve(stage.promptSound()))
    }
    function switchLanguage(toEnglish) {
        if (toEnglish === stage.english)
            stage.speakPrompt()
        else
            stage.speakNextPrompt = true
        stage.send(toEnglish ? "btnenglish" : "btnchinese")
    }
    function choose(index) {
        if (stage.answered || stage.key < 0)
            return
        stage.chosen = index
        stage.answered = true
        var words = stage.correct ? stage.praise[stage.value("sndok")] : stage.comfort[stage.value("sndwrong")]
        host.playSound(host.resolve("Data/sound/bguse/" + (words || (stage.correct ? "right_0" : "wrong_1")) + ".mp3"))
        feedback.interval = stage.correct ? 1200 : 1800
        feedback.restart()
    }

    // Frame 1: a new question is in place.
    onFrameCalled: function(target, frame) {
        if (frame !== 1)
            return
        feedback.stop()
        stage.answered = false
        stage.chosen = -1
        stage.speakNextPrompt = false
        stage.speakPrompt()
        arrival.restart()
    }

    onPromptChanged: {
        if (stage.speakNextPrompt) {
            stage.speakNextPrompt = false
            stage.speakPrompt()
        }
    }

    Timer {
        id: feedback
        onTriggered: {
            var command = stage.correct ? "btnright" : "btnwrong"
            stage.answered = false
            stage.chosen = -1
            stage.send(command)
        }
    }

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#eaf6ff" }
        GradientStop { position: 1.0; color: "#fff3da" }
    }

    TopBar {
        title: "看图练一练 " + stage.value("strbiaoti")
        icon: "✏️"
        tint: "#ec6aa0"
        exitCommand: ""

        // Leaving drops an answer still on show, so no question is drawn
        // (and read out) behind the child's back.
        CommandButton {
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 12
            height: 48
            fontSize: 22
            icon: "⬅️"
            text: "返回"
            tint: Qt.darker("#ec6aa0", 1.25)
            onClicked: {
                feedback.stop()
                stage.answered = false
                stage.chosen = -1
                stage.send("btnexit")
            }
        }
    }

    // The prompt.
    Rectangle {
        x: 16; y: 78
        width: 236; height: 210
        radius: 22
        color: "#ffffff"
        border.color: "#f7b6d2"
        border.width: 4

        Text {
            x: 0; y: 14; width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: stage.english ? "请找出 Find:" : "请找出："
            color: "#8a6d7a"
            font.family: host.font(Theme.fontName)
            font.pixelSize: 20
        }
        VarText {
            id: promptLabel
            x: 10; y: 44
            width: parent.width - 20; height: 86
            name: "txttimu"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            fontName: stage.english ? "Arial" : "楷体"
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 22
            color: stage.english ? "#1f6fd6" : Theme.text
            font.pixelSize: 58
            font.bold: true
        }
        SoundButton {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 136
            width: 62; height: 62
            tint: Theme.accent
            onClicked: stage.speakPrompt()
        }
    }

    // Chinese or English.
    Row {
        x: 16; y: 300
        spacing: 8
        CommandButton {
            width: 114; height: 52
            fontSize: 22
            text: "中文"
            icon: stage.english ? "" : "✔️"
            tint: stage.english ? Theme.disabled : Theme.green
            onClicked: stage.switchLanguage(false)
        }
        CommandButton {
            width: 114; height: 52
            fontSize: 20
            text: "English"
            fontName: "Arial"
            icon: stage.english ? "✔️" : ""
            tint: stage.english ? Theme.blue : Theme.disabled
            onClicked: stage.switchLanguage(true)
        }
    }

    // The score.
    Rectangle {
        x: 16; y: 364
        width: 236; height: 104
        radius: 18
        color: "#fffdf5"
        border.color: "#f3d9b1"
        border.width: 2
        Column {
            anchors.centerIn: parent
            spacing: 4
            Repeater {
                model: [
                    { label: "📝 做了", name: "txttotal", colour: "#3b2f2f" },
                    { label: "😀 答对", name: "txtright", colour: "#2e7d32" },
                    { label: "🤔 答错", name: "txtwrong", colour: "#c0392b" }
                ]
                Row {
                    spacing: 8
                    Text {
                        width: 100
                        text: modelData.label
                        color: Theme.text
                        font.family: host.font(Theme.fontName)
                        font.pixelSize: 20
                    }
                    VarText {
                        width: 70
                        name: modelData.name
                        fallback: "0"
                        suffix: " 题"
                        color: modelData.colour
                        font.pixelSize: 20
                        font.bold: true
                    }
                }
            }
        }
    }

    // The four pictures.
    Grid {
        id: pictures
        x: 266; y: 78
        columns: 2
        spacing: 12

        SequentialAnimation {
            id: arrival
            NumberAnimation { target: pictures; property: "opacity"; from: 0.2; to: 1; duration: 300 }
        }

        Repeater {
            model: 4
            Rectangle {
                id: tile
                readonly property bool isKey: index === stage.key
                readonly property bool isChosen: index === stage.chosen
                width: 238; height: 189
                radius: 20
                color: stage.answered && tile.isKey ? "#e3f7df"
                     : stage.answered && tile.isChosen ? "#fde2df" : "#ffffff"
                border.color: stage.answered && tile.isKey ? Theme.right
                            : stage.answered && tile.isChosen ? Theme.wrong
                            : area.containsMouse ? "#ffb347" : "#c9d8e8"
                border.width: stage.answered && (tile.isKey || tile.isChosen) ? 7 : area.containsMouse ? 5 : 3
                scale: area.pressed ? 0.96 : 1.0
                opacity: stage.answered && !tile.isKey && !tile.isChosen ? 0.45 : 1.0

                VarPicture {
                    anchors.fill: parent
                    anchors.margins: 12
                    name: stage.slots[index]
                    placeholder: "🖼️"
                }
                // The marks: party and thumbs up on the right one; a cross on a wrong tap.
                Text {
                    visible: stage.answered && (tile.isKey || tile.isChosen)
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 6
                    text: tile.isKey ? (stage.correct ? "🎉" : "👉") : "❌"
                    font.family: host.font(Theme.fontName)
                    font.pixelSize: 44
                }
                Text {
                    visible: stage.answered && tile.isKey && stage.correct
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    anchors.margins: 6
                    text: "👍"
                    font.family: host.font(Theme.fontName)
                    font.pixelSize: 48
                    scale: visible ? 1 : 0.3
                    Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }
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

    // Words for the child after a tap.
    Rectangle {
        visible: stage.answered
        anchors.horizontalCenter: pictures.horizontalCenter
        y: 256
        width: 260; height: 56
        radius: 28
        color: stage.correct ? Theme.right : "#ff9f43"
        border.color: "white"; border.width: 3
        Text {
            anchors.centerIn: parent
            text: stage.correct ? "答对了，真棒！" : "是这个哦！"
            color: "white"
            font.family: host.font(Theme.fontName)
            font.pixelSize: 28
            font.bold: true
        }
    }
}
