// Complete the word: the word with a gap, its meaning, four letters; a tap
// on the right letter fills the gap (the program brings the next word), a
// wrong one shakes. The program lays its word-list chooser at the top right.
import QtQuick
import Qinghe

Stage {
    id: stage

    property bool solved: false
    function reset() {
        grid.rightIndex = -1
        grid.wrongIndex = -1
        stage.solved = false
    }
    onFrameCalled: function (target, frame) { stage.reset() }

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#f3f0ff" }
        GradientStop { position: 1.0; color: "#e5dbff" }
    }

    TopBar {
        title: "补全单词"
        icon: "🔡"
        tint: "#7048e8"
        exitCommand: ""
    }

    VarText {
        x: 24; y: 70
        name: "str_cur"
        prefix: "第 "
        suffix: " 题"
        color: "#5f3dc4"
        font.pixelSize: 22
        font.bold: true
    }

    Rectangle {
        x: 134; y: 100
        width: 500; height: 200
        radius: 28
        color: "#ffffff"
        border.color: "#b197fc"
        border.width: 4
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 18
            spacing: 12
            SoundButton { name: "str_chinese" }
            VarText {
                name: "showchinese"
                anchors.verticalCenter: parent.verticalCenter
                color: "#e8590c"
                font.pixelSize: 38
                font.bold: true
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 100
            spacing: 12
            SoundButton { name: "str_english" }
            VarText {
                name: stage.solved ? "allword" : "str_word"
                anchors.verticalCenter: parent.verticalCenter
                color: stage.solved ? "#2b8a3e" : "#1864ab"
                font.family: host.font("Arial")
                font.pixelSize: 56
                font.bold: true
            }
        }
    }

    ChoiceGrid {
        id: grid
        anchors.horizontalCenter: parent.horizontalCenter
        y: 320
        columns: 4
        tileWidth: 130
        tileHeight: 100
        fontSize: 54
        choices: [stage.value("stra"), stage.value("strb"), stage.value("strc"), stage.value("strd")]
        keys: ["a", "b", "c", "d"]
        onChosen: function (index, key) {
            if (stage.solved)
                return
            if (key === stage.value("str_key")) {
                grid.rightIndex = index
                stage.solved = true
                stage.send("btnright", "")
            } else {
                grid.wrongIndex = index
                stage.send("btnwrong", "")
            }
        }
    }

    CommandButton {
        x: 16; y: 420
        height: 50; fontSize: 20
        text: "返回"; icon: "⬅️"
        tint: "#845ef7"
        command: "btnexit"
    }
}
