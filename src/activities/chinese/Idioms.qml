// Learn idioms: the frame the item player lies in, the idiom on show
// ("str_biaoti") with its explanation ("str_jieshi"), and the buttons to
// step, hear it again, open the catalogue and switch auto-play on and off.
import QtQuick
import Qinghe

Stage {
    id: stage

    property bool autoPlay: false

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#eef7ff" }
        GradientStop { position: 1.0; color: "#cfe5fb" }
    }

    TopBar {
        title: stage.value("str_biaoti") === "" ? "学成语" : "学成语 " + stage.value("str_biaoti")
        icon: "🐉"
        tint: "#2e86de"
    }

    // Where the item player goes.
    Rectangle {
        x: 5; y: 72
        width: 532; height: 402
        radius: 20
        color: "#ffffff"
        border.color: "#8fbbe8"
        border.width: 4
    }

    // The play list hides at the left edge.
    Rectangle {
        x: 0; y: 180
        width: 14; height: 120
        radius: 6
        color: "#2e86de"
        opacity: 0.7
    }

    Column {
        x: 550; y: 78
        spacing: 8
        CommandButton { width: 204; height: 50; fontSize: 22; icon: "⬅️"; text: "上一个"; command: "btnprev"; tint: "#3d8bfd" }
        CommandButton { width: 204; height: 50; fontSize: 22; text: "下一个 ➡️"; command: "btnnext"; tint: "#3d8bfd" }
        CommandButton { width: 204; height: 50; fontSize: 22; icon: "🔁"; text: "再听一遍"; command: "btnplay"; tint: "#ff8c42" }
        CommandButton { width: 204; height: 50; fontSize: 22; icon: "📚"; text: "目录"; command: "btnmulu"; tint: "#9b6dd6" }
        CommandButton {
            width: 204; height: 50; fontSize: 22
            icon: stage.autoPlay ? "⏸️" : "▶️"
            text: stage.autoPlay ? "停止连播" : "自动连播"
            tint: stage.autoPlay ? "#e5534b" : "#4caf50"
            onClicked: {
                stage.autoPlay = !stage.autoPlay
                stage.send(stage.autoPlay ? "chkAuto" : "chkNotAuto")
            }
        }
    }

    VarText {
        x: 550; y: 376
        width: 204; height: 98
        name: "str_jieshi"
        color: "#1d4f86"
        font.pixelSize: 17
        elide: Text.ElideRight
    }
}
