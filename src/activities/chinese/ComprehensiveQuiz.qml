// The comprehensive quiz: the question read aloud, its picture when it has
// one, and four choices. The movie judges the click against "strkey" and
// tells the program "btnright" or "btn_wrong". The program lays its category
// list over the top right corner.
import QtQuick
import Qinghe

Stage {
    id: stage

    property int answered: -1
    readonly property var keys: ["a", "b", "c", "d"]
    readonly property int rightIndex: keys.indexOf(stage.value("strkey").toLowerCase())
    readonly property bool hasPicture: stage.value("Pic") !== ""

    onFrameCalled: function(target, frame) { stage.answered = -1 }

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#f1ecff" }
        GradientStop { position: 1.0; color: "#ddd3ff" }
    }

    TopBar {
        title: "综合练习 · " + (stage.value("strtype") || "语文")
        icon: "🏆"
        tint: "#7048e8"
        exitCommand: ""
    }
    CommandButton {
        x: 476; y: 8
        width: 140; height: 48; fontSize: 22
        text: "⬅ 返回"; command: "btnexit"; tint: "#e5534b"
    }
    // The program's category list lies at x 685, y 26.
    Text {
        x: 628; y: 26
        width: 52; height: 22
        text: "类别"
        color: "white"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 20
        font.bold: true
        verticalAlignment: Text.AlignVCenter
    }

    // The question; a tap reads it again.
    Rectangle {
        x: 24; y: 76
        width: 720; height: 78
        radius: 20
        color: "#ffffff"
        border.color: "#9775fa"
        border.width: 4
        VarText {
            x: 16; y: 4
            width: parent.width - 80; height: parent.height - 8
            name: "Topic"
            font.pixelSize: 30
            font.bold: true
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 18
        }
        Text {
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            text: "🔊"
            font.family: host.font(Theme.fontName)
            font.pixelSize: 40
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: host.fscommand("speak", "")
        }
    }

    Rectangle {
        visible: stage.hasPicture
        x: 24; y: 170
        width: 230; height: 230
        radius: 20
        color: "#ffffff"
        border.color: "#9775fa"
        border.width: 3
        VarPicture {
            anchors.fill: parent
            anchors.margins: 12
            name: "Pic"
            placeholder: "🖼️"
        }
    }

    ChoiceGrid {
        x: stage.hasPicture ? 280 : 124
        y: 170
        columns: 2
        spacing: 16
        tileWidth: stage.hasPicture ? 224 : 252
        tileHeight: 107
        fontSize: 40
        tint: "#fff4d6"
        choices: [stage.value("stra"), stage.value("strb"), stage.value("strc"), stage.value("strd")]
        rightIndex: stage.answered >= 0 && stage.answered === stage.rightIndex ? stage.rightIndex : -1
        wrongIndex: stage.answered >= 0 && stage.answered !== stage.rightIndex ? stage.answered : -1
        onChosen: function(index, key) {
            if (stage.answered >= 0) return
            stage.answered = index
            host.fscommand(index === stage.rightIndex ? "btnright" : "btn_wrong", "")
        }
    }

    // The counts.
    Rectangle {
        x: 24; y: 416
        width: 720; height: 52
        radius: 26
        color: "#ffffff"
        border.color: "#b197fc"
        border.width: 3
        Row {
            anchors.centerIn: parent
            spacing: 50
            VarText { name: "txt_total"; prefix: "做了 "; suffix: " 题"; fallback: "做了 0 题"; font.pixelSize: 26 }
            VarText { name: "txt_right"; prefix: "✅ 对了 "; suffix: " 题"; fallback: "✅ 对了 0 题"; color: "#2f9e44"; font.pixelSize: 26 }
            VarText { name: "txt_wrong"; prefix: "❌ 错了 "; suffix: " 题"; fallback: "❌ 错了 0 题"; color: "#e03131"; font.pixelSize: 26 }
        }
    }
}
