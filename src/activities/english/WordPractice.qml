// The practice: a prompt (written when the hint is on, always spoken), four
// options; a tap is judged against "strkey", the verdict goes to the program
// for the score, and a right answer brings the next question.
import QtQuick
import Qinghe

Stage {
    id: stage

    property bool hintOn: true
    property bool englishFirst: true
    property bool answered: false

    function reset() {
        grid.rightIndex = -1
        grid.wrongIndex = -1
        stage.answered = false
    }
    onFrameCalled: function (target, frame) { stage.reset() }

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#e6fcf5" }
        GradientStop { position: 1.0; color: "#c3fae8" }
    }

    TopBar {
        title: "快乐练习"
        icon: "✏️"
        tint: "#12b886"
        exitCommand: "btnExit"
    }

    Row {
        x: 24; y: 70
        spacing: 10
        CommandButton {
            text: "英 → 中"; height: 52; fontSize: 20
            tint: stage.englishFirst ? "#0ca678" : "#96f2d7"
            onClicked: { stage.englishFirst = true; stage.send("btnEnglish", "") }
        }
        CommandButton {
            text: "中 → 英"; height: 52; fontSize: 20
            tint: !stage.englishFirst ? "#0ca678" : "#96f2d7"
            onClicked: { stage.englishFirst = false; stage.send("btnChinese", "") }
        }
        CommandButton {
            text: stage.hintOn ? "隐藏提示" : "显示提示"; height: 52; fontSize: 20
            tint: "#fab005"
            onClicked: {
                stage.hintOn = !stage.hintOn
                stage.send(stage.hintOn ? "btnshowhint" : "btnhidehint", "")
            }
        }
    }

    // The prompt.
    Rectangle {
        x: 184; y: 136
        width: 400; height: 100
        radius: 24
        color: "#ffffff"
        border.color: "#63e6be"
        border.width: 4
        SoundButton {
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            command: "btnword"
        }
        VarText {
            x: 84
            width: parent.width - 100
            anchors.verticalCenter: parent.verticalCenter
            name: "txthint"
            fallback: "听一听，选一选"
            horizontalAlignment: Text.AlignHCenter
            color: "#087f5b"
            font.family: host.font("Arial")
            font.pixelSize: 40
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 18
        }
    }

    ChoiceGrid {
        id: grid
        x: 84; y: 256
        columns: 2
        tileWidth: 290
        tileHeight: 92
        fontSize: 32
        choices: [stage.value("btna"), stage.value("btnb"), stage.value("btnc"), stage.value("btnd")]
        onChosen: function (index, key) {
            if (stage.answered)
                return
            var right = String(index) === stage.value("strkey")
            if (right) {
                grid.rightIndex = index
                stage.answered = true
                next.restart()
            } else {
                grid.wrongIndex = index
            }
            stage.send("btnanswer", right ? "right" : "wrong")
        }
    }

    Timer {
        id: next
        interval: 1200
        onTriggered: stage.send("btn", "")
    }
}
