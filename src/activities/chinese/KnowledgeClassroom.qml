// The knowledge classroom: the frame around the item player (the program
// lays the player over the panel), the title of the item on show and the
// buttons to step, hear it again and open the catalogue.
import QtQuick
import Qinghe

Stage {
    id: stage

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#eefbea" }
        GradientStop { position: 1.0; color: "#d2f0c8" }
    }

    TopBar {
        title: "知识大课堂"
        icon: "🔭"
        tint: "#4caf50"
    }

    VarText {
        x: 73; y: 66
        width: 456; height: 18
        name: "str_biaoti"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: "#2e6b2a"
        font.pixelSize: 20
        font.bold: true
    }

    // Where the item player goes.
    Rectangle {
        x: 66; y: 86
        width: 470; height: 356
        radius: 20
        color: "#ffffff"
        border.color: "#8fd18a"
        border.width: 4
    }

    // The play list hides at the left edge.
    Rectangle {
        x: 0; y: 180
        width: 16; height: 120
        radius: 6
        color: "#4caf50"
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
        CommandButton { width: 196; icon: "🔁"; text: "再看一遍"; command: "btnplay"; tint: "#ff8c42" }
        CommandButton { width: 196; icon: "📚"; text: "目录"; command: "btnmulu"; tint: "#9b6dd6" }
    }

    Text {
        x: 556; y: 420
        width: 196
        horizontalAlignment: Text.AlignHCenter
        text: "双击画面可以放大"
        color: "#2e6b2a"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 16
    }
}
