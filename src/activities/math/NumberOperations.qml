// Number operations: an expression on the blackboard, the child types the
// result on big number keys and presses ✔. The movie compares it with the
// key and sends one answer per expression; the form hands over the next one
// (after a wrong answer, once the box with the right result is closed).
import QtQuick
import Qinghe

Stage {
    id: stage

    readonly property string question: stage.value("txt_timu")
    readonly property string key: stage.value("strkey")
    readonly property string input: stage.value("str_input")
    readonly property string total: stage.value("txt_total")
    // The expression without the answer blank the form writes after it.
    readonly property string expression: {
        var at = stage.question.indexOf("＝")
        return at < 0 ? stage.question : stage.question.substring(0, at)
    }
    readonly property bool started: stage.question !== ""
    readonly property bool correct: stage.answered && stage.input === stage.key

    property bool answered: false

    // A new expression may have the same frame as the last, so its arrival
    // is seen in the variables the form hands over with it.
    function newQuestion() {
        stage.answered = false
        arrival.restart()
    }
    onQuestionChanged: stage.newQuestion()
    onTotalChanged: stage.newQuestion()
    onInputChanged: if (stage.input === "") stage.answered = false

    function type(digit) {
        if (!stage.started || stage.answered || stage.input.length >= 3)
            return
        stage.setValue("str_input", stage.input + digit)
    }
    function erase() {
        if (!stage.answered)
            stage.setValue("str_input", stage.input.slice(0, -1))
    }
    function check() {
        if (!stage.started || stage.answered || stage.input === "")
            return
        stage.answered = true
        var right = stage.input === stage.key
        host.playSound(host.resolve("Data/sound/bguse/" + (right ? "right_" + Math.floor(Math.random() * 6)
                                                                  : "wrong_1") + ".mp3"))
        stage.send(right ? "btnright" : "btn_wrong")
    }

    Keys.onPressed: function(event) {
        if (event.key >= Qt.Key_0 && event.key <= Qt.Key_9)
            stage.type(String(event.key - Qt.Key_0))
        else if (event.key === Qt.Key_Backspace)
            stage.erase()
        else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
            stage.check()
        else
            return
        event.accepted = true
    }

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#eaf6ff" }
        GradientStop { position: 1.0; color: "#fff3da" }
    }

    TopBar {
        title: "数的运算"
        icon: "🧮"
        tint: "#3d8bfd"
    }

    // The blackboard.
    Rectangle {
        id: board
        x: 16; y: 78
        width: 470; height: 250
        radius: 20
        color: "#2f6b4f"
        border.color: "#b07a3a"
        border.width: 10

        SequentialAnimation {
            id: arrival
            NumberAnimation { target: sum; property: "scale"; from: 0.6; to: 1; duration: 260; easing.type: Easing.OutBack }
        }

        Text {
            visible: !stage.started
            anchors.centerIn: parent
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "✏️ 小朋友，我们来算一算！\n点一点下面的［开始］"
            color: "white"
            font.family: host.font("楷体")
            font.pixelSize: 30
            lineHeight: 1.3
        }

        Row {
            id: sum
            visible: stage.started
            anchors.centerIn: parent
            spacing: 10
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: stage.expression + "＝"
                color: "white"
                font.family: host.font("Arial")
                font.pixelSize: stage.expression.length > 8 ? 50 : 62
                font.bold: true
            }
            // The answer box grows with the frame the form picked for the expression.
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(96, 70 + Math.min(stage.frame, 14) * 4); height: 86
                radius: 14
                color: stage.answered ? (stage.correct ? "#e3f7df" : "#fde2df") : "#fffdf5"
                border.color: stage.answered ? (stage.correct ? Theme.right : Theme.wrong) : "#ffd166"
                border.width: 5
                Text {
                    anchors.centerIn: parent
                    text: stage.input === "" ? "?" : stage.input
                    color: stage.input === "" ? "#c9c3b8" : Theme.text
                    font.family: host.font("Arial")
                    font.pixelSize: 56
                    font.bold: true
                }
            }
        }

        Text {
            visible: stage.answered
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 14
            text: stage.correct ? "🎉 答对了，真棒！" : "🤔 不对哦，看看正确答案"
            color: stage.correct ? "#c8f7c5" : "#ffd0c9"
            font.family: host.font(Theme.fontName)
            font.pixelSize: 28
            font.bold: true
        }
    }

    // The score.
    Rectangle {
        x: 16; y: 342
        width: 470; height: 70
        radius: 18
        color: "#fffdf5"
        border.color: "#f3d9b1"
        border.width: 2
        Row {
            anchors.centerIn: parent
            spacing: 26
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
    }

    Row {
        x: 16; y: 420
        spacing: 12
        CommandButton {
            width: 229; height: 52
            icon: "▶️"
            text: stage.started ? "重新开始" : "开始"
            tint: Theme.green
            command: "btn_yunsuan"
        }
        CommandButton {
            width: 229; height: 52
            enabled: stage.started
            icon: "⏭️"
            text: "换一题"
            tint: Theme.purple
            command: stage.started ? "btn_next" : ""
        }
    }

    // The number keys.
    Grid {
        x: 502; y: 78
        columns: 3
        spacing: 10
        Repeater {
            model: ["7", "8", "9", "4", "5", "6", "1", "2", "3", "⌫", "0", "✔"]
            CommandButton {
                width: 78; height: 74
                fontSize: 36
                fontName: modelData === "⌫" || modelData === "✔" ? Theme.fontName : "Arial"
                text: modelData
                enabled: stage.started && !stage.answered
                tint: modelData === "✔" ? Theme.green : modelData === "⌫" ? "#ff9f43" : "#5aa9e6"
                onClicked: {
                    if (modelData === "⌫")
                        stage.erase()
                    else if (modelData === "✔")
                        stage.check()
                    else
                        stage.type(modelData)
                }
            }
        }
    }
    Text {
        x: 502; y: 420
        width: 254
        horizontalAlignment: Text.AlignHCenter
        text: "算好了按 ✔"
        color: "#8a6d7a"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 22
    }
}
