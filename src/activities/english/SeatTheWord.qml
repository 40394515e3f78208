// Seat the word "对号入座": a sentence with a gap and three words; the right
// word takes its seat and the sentence is read out, a wrong one is reported
// to the program, which counts the word the child missed.
import QtQuick
import Qinghe

Stage {
    id: stage

    readonly property var rows: stage.value("strxmlpath") === "" ? [] : host.records(stage.value("strxmlpath") + "dhrz.xml")
    property int at: 0
    property var options: []
    property bool seated: false
    property int wrong: -1

    function ask() {
        if (rows.length === 0)
            return
        var word = rows[at].Word
        var others = []
        for (var i = 1; others.length < 2 && i < rows.length; ++i)
            others.push(rows[(at + i * 7) % rows.length].Word)
        var choice = [word].concat(others)
        for (var j = choice.length - 1; j > 0; --j) {
            var r = Math.floor(Math.random() * (j + 1))
            var t = choice[j]; choice[j] = choice[r]; choice[r] = t
        }
        stage.options = choice
        stage.seated = false
        stage.wrong = -1
    }
    function choose(index) {
        if (stage.seated)
            return
        var word = rows[at].Word
        if (stage.options[index] === word) {
            stage.seated = true
            host.playSound(stage.value("strpath") + word + ".mp3")
            next.restart()
        } else {
            stage.wrong = index
            stage.send("strListCuoCi", word)
        }
    }
    onFrameCalled: function (target, frame) {
        stage.at = 0
        stage.send("ZeroListCuoCi", "")
        stage.ask()
    }

    Timer {
        id: next
        interval: 2500
        onTriggered: {
            stage.at = (stage.at + 1) % Math.max(1, stage.rows.length)
            stage.ask()
        }
    }

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#ebfbee" }
        GradientStop { position: 1.0; color: "#d3f9d8" }
    }

    TopBar {
        title: "对号入座"
        icon: "🪑"
        tint: "#2f9e44"
        exitCommand: "btnExit"
    }

    Text {
        x: 24; y: 70
        text: stage.rows.length ? "第 " + (stage.at + 1) + " 句，共 " + stage.rows.length + " 句" : ""
        color: "#2b8a3e"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 20
        font.bold: true
    }

    Rectangle {
        x: 44; y: 104
        width: 680; height: 150
        radius: 24
        color: "#ffffff"
        border.color: "#8ce99a"
        border.width: 4
        Text {
            x: 20; y: 18
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: stage.rows.length === 0 ? "" : stage.seated
                  ? host.decode(stage.rows[stage.at].Sentence).replace("___", stage.rows[stage.at].Word)
                  : host.decode(stage.rows[stage.at].Sentence)
            color: stage.seated ? "#2b8a3e" : "#1864ab"
            font.family: host.font("Arial")
            font.pixelSize: 38
            font.bold: true
        }
        Text {
            x: 20; y: 100
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            text: stage.rows.length === 0 ? "" : host.decode(stage.rows[stage.at].ChineseName)
            color: "#495057"
            font.family: host.font(Theme.fontName)
            font.pixelSize: 24
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 280
        spacing: 20
        Repeater {
            model: stage.options
            delegate: CommandButton {
                text: modelData
                width: 200; height: 84; fontSize: 32
                fontName: "Arial"
                tint: stage.wrong === index ? "#fa5252" : "#4dabf7"
                onClicked: stage.choose(index)
            }
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 400
        spacing: 16
        CommandButton { text: "错词统计"; icon: "📊"; command: "btncuoci"; height: 58; fontSize: 22; tint: "#f08c00" }
        CommandButton {
            text: "重新开始"; icon: "🔄"; height: 58; fontSize: 22; tint: "#7950f2"
            onClicked: {
                stage.at = 0
                stage.send("ZeroListCuoCi", "")
                stage.ask()
            }
        }
    }
}
