// The character practice: the character (or its pinyin) in a big card, read
// aloud, and four choices; the movie judges the click and tells the program
// "btn_click" with 1 for right. The two switches choose the direction.
import QtQuick
import Qinghe

Stage {
    id: stage

    // 1: the character is shown; 0: the pinyin is shown (the program starts so).
    readonly property int direction: /[\u3400-\u9fff]/.test(stage.value("txttopic")) ? 1 : 0
    property int answered: -1
    readonly property var keys: ["a", "b", "c", "d"]
    readonly property int rightIndex: keys.indexOf(stage.value("strkey"))

    function read() {
        if (stage.value("strread") !== "")
            host.playSound(stage.value("strsndpath") + stage.value("strread") + ".mp3")
    }
    onFrameCalled: function(target, frame) {
        stage.answered = -1
        stage.read()
    }

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#f3fff0" }
        GradientStop { position: 1.0; color: "#d7f5d0" }
    }

    TopBar {
        title: "汉字练习"
        icon: "✏️"
        tint: "#2f9e44"
    }

    // The two directions.
    Row {
        x: 250; y: 12
        spacing: 10
        CommandButton {
            height: 40; fontSize: 20
            text: "看字选拼音"
            tint: stage.direction === 1 ? "#ff8c42" : "#8ccf7e"
            command: "chkzi"
        }
        CommandButton {
            height: 40; fontSize: 20
            text: "看拼音选字"
            tint: stage.direction === 0 ? "#ff8c42" : "#8ccf7e"
            command: "chkyin"
        }
    }

    // The question, read aloud; a tap reads it again.
    Rectangle {
        x: 40; y: 96
        width: 280; height: 280
        radius: 28
        color: "#ffffff"
        border.color: "#2f9e44"
        border.width: 5
        VarText {
            anchors.fill: parent
            anchors.margins: 16
            name: "txttopic"
            fontName: stage.direction === 1 ? "楷体" : "Arial"
            color: Theme.text
            font.pixelSize: stage.direction === 1 ? 180 : 80
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 30
            wrapMode: Text.NoWrap
        }
        Text {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 10
            text: "🔊"
            font.family: host.font(Theme.fontName)
            font.pixelSize: 40
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: stage.read()
        }
    }

    ChoiceGrid {
        x: 360; y: 96
        columns: 2
        spacing: 20
        tileWidth: 180; tileHeight: 130
        fontSize: stage.direction === 1 ? 48 : 72
        tint: "#fff4d6"
        choices: [stage.value("txta"), stage.value("txtb"), stage.value("txtc"), stage.value("txtd")]
        rightIndex: stage.answered >= 0 ? stage.rightIndex : -1
        wrongIndex: stage.answered >= 0 && stage.answered !== stage.rightIndex ? stage.answered : -1
        onChosen: function(index, key) {
            if (stage.answered >= 0) return
            stage.answered = index
            host.fscommand("btn_click", index === stage.rightIndex ? "1" : "0")
        }
    }

    // The counts.
    Rectangle {
        x: 40; y: 400
        width: 688; height: 60
        radius: 30
        color: "#ffffff"
        border.color: "#8ccf7e"
        border.width: 3
        Row {
            anchors.centerIn: parent
            spacing: 60
            VarText { name: "txttotal"; prefix: "做了 "; suffix: " 题"; fallback: "做了 0 题"; font.pixelSize: 28 }
            VarText { name: "txtright"; prefix: "✅ 对了 "; suffix: " 题"; fallback: "✅ 对了 0 题"; color: "#2f9e44"; font.pixelSize: 28 }
        }
    }
}
