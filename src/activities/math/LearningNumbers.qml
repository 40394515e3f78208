// Learning numbers: count the things in a picture (frame 23), hear a number and
// find it, and the mixed practice (compare at 27, sequences at 29, counting to
// 18 at 31). The movie compares the choice with the key: one right answer per
// question, each wrong choice once.
import QtQuick
import Qinghe

Stage {
    id: stage

    // "menu", "count", "compare", "sequence" or "hundred" (hear a number).
    property string page: "menu"
    property bool solved: false
    property var tried: []

    readonly property string key: stage.value("strkey").toLowerCase()
    readonly property var letters: ["a", "b", "c", "d"]
    readonly property var options: stage.page === "hundred"
        ? [stage.value("txt1"), stage.value("txt2"), stage.value("txt3"), stage.value("txt4")]
        : [stage.value("stra"), stage.value("strb"), stage.value("strc"), stage.value("strd")]
    readonly property var six: [stage.value("txt1"), stage.value("txt2"), stage.value("txt3"),
                                stage.value("txt4"), stage.value("txt5"), stage.value("txt6")]
    // Everything a question is made of: a new question changes it even when
    // the frame stays the same.
    readonly property string questionStamp: stage.six.join(",") + "|" + stage.options.join(",") + "|"
        + stage.value("txt_timu") + "|" + stage.key + "|" + stage.value("str_pic_shuzi") + "|"
        + stage.value("str_number")

    function pageOf(frame) {
        return frame === 27 ? "compare" : frame === 29 ? "sequence"
             : frame === 23 || frame === 31 ? "count" : stage.page
    }
    function fresh() {
        stage.solved = false
        stage.tried = []
        arrival.restart()
    }
    onQuestionStampChanged: stage.fresh()
    onFrameCalled: function(target, frame) {
        stage.page = stage.pageOf(frame)
        stage.fresh()
    }

    function rightCommand() {
        if (stage.page === "hundred")
            return "btnright_100"
        return stage.page === "count" && stage.frame === 23 ? "btnright" : "btn_zonghe_right"
    }
    // `answer` is the key that choice stands for ("a" … "d", or "1" … "6").
    function choose(answer) {
        if (stage.solved || stage.key === "" || stage.tried.indexOf(answer) >= 0)
            return
        if (answer === stage.key) {
            stage.solved = true
            stage.send(stage.rightCommand())
        } else {
            stage.tried = stage.tried.concat([answer])
            stage.send("btn_wrong")
        }
    }
    function start(command, page) {
        stage.page = page
        stage.send(command)
    }

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#e8f4ff" }
        GradientStop { position: 1.0; color: "#fff6e0" }
    }

    TopBar {
        title: "数的学习"
        icon: "🔢"
        tint: "#1e88e5"
    }

    // The practices and the lessons.
    Column {
        x: 12; y: 74
        spacing: 8
        Repeater {
            model: [
                { text: "数一数", command: "btn_lian_xueshuzi", page: "count", icon: "🍎", tint: "#43a047" },
                { text: "听数找数", command: "btn_lian_100", page: "hundred", icon: "👂", tint: "#8e44ad" },
                { text: "综合练习", command: "btn_zonghe", page: "menu", icon: "🏆", tint: "#e67e22" },
                { text: "数数课", command: "btn_shushu", page: "menu", icon: "🎬", tint: "#00897b" },
                { text: "大小课", command: "btn_daxiao", page: "menu", icon: "🎬", tint: "#00897b" }
            ]
            CommandButton {
                width: 150; height: 60
                fontSize: 21
                icon: modelData.icon
                text: modelData.text
                tint: modelData.tint
                onClicked: stage.page = modelData.page === "menu" ? stage.page : modelData.page
                command: modelData.command
            }
        }
    }

    Rectangle {
        id: board
        x: 176; y: 74
        width: 580; height: 394
        radius: 22
        color: "#ffffff"
        border.color: "#90caf9"
        border.width: 4

        SequentialAnimation {
            id: arrival
            NumberAnimation { target: board; property: "scale"; from: 0.97; to: 1; duration: 200; easing.type: Easing.OutBack }
        }

        Text {
            visible: stage.page === "menu" || stage.key === ""
            anchors.centerIn: parent
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "🔢 小朋友，一起来学数吧！\n数一数、听一听、比一比，\n先在左边选一种练习，或者看一节小课。"
            color: Theme.text
            font.family: host.font("楷体")
            font.pixelSize: 28
            lineHeight: 1.3
        }

        // The question sentence, with the speaker to hear it again.
        Row {
            visible: stage.key !== "" && stage.page !== "menu" && stage.page !== "hundred"
            x: 16; y: 12
            spacing: 10
            SoundButton { width: 52; height: 52; command: "btn_biaoti" }
            VarText {
                width: 490
                anchors.verticalCenter: parent.verticalCenter
                name: "txt_timu"
                wrapMode: Text.Wrap
                color: Theme.text
                font.pixelSize: 24
                font.bold: true
            }
        }

        // Counting: the picture and four numbers.
        VarPicture {
            visible: stage.key !== "" && stage.page === "count"
            x: 16; y: 76
            width: 300; height: 300
            name: "str_pic_shuzi"
            placeholder: "🔢"
        }

        // Compare: six numbers, one of them the answer.
        Grid {
            visible: stage.key !== "" && stage.page === "compare"
            x: 40; y: 110
            columns: 3
            spacing: 22
            Repeater {
                model: 6
                Tile {
                    width: 150; height: 110
                    answer: String(index + 1)
                    label: stage.six[index]
                }
            }
        }

        // A sequence or six numbers to count: shown, not chosen.
        Row {
            visible: stage.key !== "" && stage.page === "sequence"
            x: 24; y: 96
            spacing: 8
            Repeater {
                model: 6
                Rectangle {
                    readonly property bool blank: stage.six[index] === "？"
                    width: 84; height: 84
                    radius: 14
                    color: blank ? "#fff3c4" : "#eef7ff"
                    border.color: blank ? "#ffb300" : "#90caf9"
                    border.width: blank ? 4 : 2
                    Text {
                        anchors.centerIn: parent
                        text: stage.six[index]
                        color: parent.blank ? "#e65100" : Theme.text
                        font.family: host.font("Arial")
                        font.pixelSize: 36
                        font.bold: true
                    }
                }
            }
        }

        // Hear a number: the speaker says it again.
        Column {
            visible: stage.key !== "" && stage.page === "hundred"
            x: 40; y: 40
            spacing: 16
            Text {
                text: "听一听，是哪个数？"
                color: Theme.text
                font.family: host.font("楷体")
                font.pixelSize: 30
            }
            CommandButton {
                width: 200; height: 80
                icon: "🔊"
                text: "再听一次"
                tint: "#8e44ad"
                command: "speak"
                args: stage.value("str_number")
            }
        }

        // Four answers a to d.
        Grid {
            visible: stage.key !== "" && (stage.page === "count" || stage.page === "sequence" || stage.page === "hundred")
            x: stage.page === "count" ? 336 : 40
            y: stage.page === "count" ? 96 : stage.page === "hundred" ? 170 : 206
            columns: stage.page === "count" ? 2 : 4
            spacing: 16
            Repeater {
                model: 4
                Tile {
                    width: stage.page === "count" ? 104 : 116
                    height: stage.page === "count" ? 120 : 110
                    answer: stage.letters[index]
                    letter: "ABCD"[index]
                    label: stage.options[index]
                }
            }
        }
    }

    Text {
        visible: stage.solved || stage.tried.length > 0
        x: 176; y: 440
        width: 580
        horizontalAlignment: Text.AlignHCenter
        text: stage.solved ? "🎉 答对了，真棒！" : "🤔 再想一想，换一个试试"
        color: stage.solved ? "#2e7d32" : "#c0392b"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 24
        font.bold: true
    }

    component Tile: Rectangle {
        id: tile
        property string answer
        property string letter
        property string label
        readonly property bool isRight: stage.solved && tile.answer === stage.key
        readonly property bool isTried: stage.tried.indexOf(tile.answer) >= 0
        radius: 18
        color: isRight ? "#e3f7df" : isTried ? "#fde2df" : area.containsMouse ? "#fffbe6" : "#ffffff"
        border.color: isRight ? Theme.right : isTried ? Theme.wrong : "#ffcc80"
        border.width: isRight || isTried ? 6 : 3
        scale: area.pressed ? 0.95 : 1
        Text {
            visible: tile.letter !== ""
            x: 10; y: 6
            text: tile.letter
            color: "#8a6d7a"
            font.family: host.font("Arial")
            font.pixelSize: 18
            font.bold: true
        }
        Text {
            anchors.centerIn: parent
            text: tile.label
            color: Theme.text
            font.family: host.font("Arial")
            font.pixelSize: 44
            font.bold: true
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: stage.choose(tile.answer)
        }
    }
}
