// Tongue twisters: the frame around the item player (the program lays the
// player over the panel), the title of the rhyme on show and the buttons to
// step, hear it again and open the catalogue.
import QtQuick
import Qinghe

Stage {
    id: stage

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#f6eefc" }
        GradientStop { position: 1.0; color: "#e3d2f3" }
    }

    TopBar {
        title: "绕口令"
        icon: "👅"
        tint: "#8e44ad"
    }

    VarText {
        x: 73; y: 64
        width: 456; height: 20
        name: "str_biaoti"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: "#5b2c6f"
        font.pixelSize: 20
        font.bold: true
    }

    // Where the item player goes.
    Rectangle {
        x: 66; y: 86
        width: 470; height: 356
        radius: 20
        color: "#ffffff"
        border.color: "#c39bd3"
        border.width: 4
    }

    // The play list hides at the left edge.
    Rectangle {
        x: 0; y: 180
        width: 16; height: 120
        radius: 6
        color: "#8e44ad"
        opacity: 0.7
        Text {
            anchors.centerIn: parent
            text: "›"
            color: "white"
            font.pixelSize: 20
            font.bold: true
        }
    }

    Column {
        x: 556; y: 96
        spacing: 16
        CommandButton { width: 196; icon: "⬅️"; text: "上一个"; command: "btnprev"; tint: "#3d8bfd" }
        CommandButton { width: 196; text: "下一个 ➡️"; command: "btnnext"; tint: "#3d8bfd" }
        CommandButton { width: 196; icon: "🔁"; text: "再听一遍"; command: "btnplay"; tint: "#ff8c42" }
        CommandButton { width: 196; icon: "📚"; text: "目录"; command: "btnmulu"; tint: "#9b6dd6" }
    }

    Text {
        x: 556; y: 420
        width: 196
        horizontalAlignment: Text.AlignHCenter
        text: "双击画面可以放大"
        color: "#5b2c6f"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 16
    }
}
