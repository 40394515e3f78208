// Find the pattern: a row of numbers with a blank "？" (or a row of pictures)
// and four answers A to D. The movie compares the choice with the key and
// sends one answer per question; the form hands over the next one.
import QtQuick
import Qinghe

Stage {
    id: stage

    readonly property bool pictures: stage.frame === 11
    readonly property var terms: {
        var shown = []
        for (var i = 1; i <= 8; ++i) {
            var t = stage.value("txt" + i)
            if (t !== "" && t !== "-100")
                shown.push(t)
        }
        return shown
    }
    readonly property var options: [stage.value("txta"), stage.value("txtb"), stage.value("txtc"), stage.value("txtd")]
    readonly property int keyIndex: "abcd".indexOf(stage.value("strkey").toLowerCase())
    readonly property bool started: stage.value("strkey") !== ""
    // Everything a question is made of: a new question changes it even when
    // the movie stays on the same frame.
    readonly property string questionStamp: stage.terms.join(",") + "|" + stage.options.join(",") + "|"
        + stage.value("strkey") + "|" + stage.value("txt_total") + "|" + stage.value("str_pic_Zhaoguilu")
    readonly property bool hard: stage.value("nandu") === "2"

    property bool answered: false
    property int chosen: -1

    onQuestionStampChanged: {
        stage.answered = false
        stage.chosen = -1
        arrival.restart()
    }
    onFrameCalled: function(target, frame) {
        stage.answered = false
        stage.chosen = -1
    }

    function choose(index) {
        if (!stage.started || stage.answered || stage.keyIndex < 0)
            return
        stage.chosen = index
        stage.answered = true
        stage.send(index === stage.keyIndex ? "btnright" : "btn_wrong")
    }
    function setLevel(level) {
        stage.setValue("nandu", level)
        stage.send("btn_nandu", level)
    }

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#eafbea" }
        GradientStop { position: 1.0; color: "#fff3da" }
    }

    TopBar {
        title: "找规律"
        icon: "🧩"
        tint: "#43a047"
    }

    // What to practise, and how hard.
    Column {
        x: 12; y: 76
        spacing: 8
        Repeater {
            model: [
                { text: "20以内", command: "btn_yunsuan", icon: "🔢" },
                { text: "100以内", command: "btn_100", icon: "💯" },
                { text: "1000以内", command: "btn_1000", icon: "🚀" },
                { text: "图形", command: "btn_tuxing", icon: "🔷" }
            ]
            CommandButton {
                width: 150; height: 52
                fontSize: 21
                icon: modelData.icon
                text: modelData.text
                tint: "#5aa9e6"
                command: modelData.command
            }
        }
        Row {
            spacing: 6
            CommandButton {
                width: 72; height: 48; fontSize: 20
                text: "简单"
                tint: stage.hard ? Theme.disabled : Theme.green
                onClicked: stage.setLevel("1")
            }
            CommandButton {
                width: 72; height: 48; fontSize: 20
                text: "困难"
                tint: stage.hard ? "#e67e22" : Theme.disabled
                onClicked: stage.setLevel("2")
            }
        }
        SoundButton {
            width: 60; height: 60
            command: "btntopic"
        }
    }

    // The row.
    Rectangle {
        id: board
        x: 176; y: 76
        width: 580; height: 190
        radius: 22
        color: "#ffffff"
        border.color: "#a5d6a7"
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
            text: "🤔 它们是按什么规律排的？\n先在左边选一种练习吧！"
            color: Theme.text
            font.family: host.font("楷体")
            font.pixelSize: 30
            lineHeight: 1.3
        }

        Row {
            visible: stage.started && !stage.pictures
            anchors.centerIn: parent
            spacing: 6
            Repeater {
                model: stage.terms
                Rectangle {
                    readonly property bool blank: modelData === "？"
                    width: Math.min(72, (548 - 6 * (stage.terms.length - 1)) / Math.max(stage.terms.length, 1))
                    height: 84
                    radius: 14
                    color: blank ? (stage.answered ? (stage.chosen === stage.keyIndex ? "#e3f7df" : "#fde2df") : "#fff3c4") : "#eef7ff"
                    border.color: blank ? "#ffb300" : "#90caf9"
                    border.width: blank ? 4 : 2
                    Text {
                        anchors.centerIn: parent
                        text: parent.blank && stage.answered ? stage.options[stage.keyIndex] : modelData
                        color: parent.blank ? "#e65100" : Theme.text
                        font.family: host.font("Arial")
                        font.pixelSize: modelData.length > 3 ? 22 : modelData.length > 2 ? 28 : 36
                        font.bold: true
                    }
                }
            }
        }

        VarPicture {
            visible: stage.started && stage.pictures
            anchors.fill: parent
            anchors.margins: 10
            name: "str_pic_Zhaoguilu"
            placeholder: "🔷"
        }
    }

    // The four answers.
    Grid {
        x: 176; y: 280
        columns: 4
        spacing: 12
        Repeater {
            model: 4
            Rectangle {
                id: option
                readonly property bool isKey: index === stage.keyIndex
                readonly property bool isChosen: index === stage.chosen
                width: 136; height: 96
                radius: 18
                color: stage.answered && isKey ? "#e3f7df" : stage.answered && isChosen ? "#fde2df"
                     : area.containsMouse ? "#fffbe6" : "#ffffff"
                border.color: stage.answered && isKey ? Theme.right : stage.answered && isChosen ? Theme.wrong : "#ffcc80"
                border.width: stage.answered && (isKey || isChosen) ? 6 : 3
                opacity: stage.started ? 1 : 0.5
                scale: area.pressed ? 0.95 : 1
                Text {
                    x: 10; y: 6
                    text: "ABCD"[index]
                    color: "#8a6d7a"
                    font.family: host.font("Arial")
                    font.pixelSize: 20
                    font.bold: true
                }
                Text {
                    anchors.centerIn: parent
                    text: stage.pictures ? "ABCD"[index] : stage.options[index]
                    color: Theme.text
                    font.family: host.font("Arial")
                    font.pixelSize: 40
                    font.bold: true
                }
                Text {
                    visible: stage.answered && (option.isKey || option.isChosen)
                    anchors.right: parent.right; anchors.top: parent.top
                    anchors.margins: 4
                    text: option.isKey ? "✅" : "❌"
                    font.family: host.font(Theme.fontName)
                    font.pixelSize: 24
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
        x: 176; y: 400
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
        x: 176; y: 440
        width: 580
        horizontalAlignment: Text.AlignHCenter
        text: stage.chosen === stage.keyIndex ? "🎉 答对了，真棒！" : "🤔 再想一想它们的规律哦"
        color: stage.chosen === stage.keyIndex ? "#2e7d32" : "#c0392b"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 24
        font.bold: true
    }
}
