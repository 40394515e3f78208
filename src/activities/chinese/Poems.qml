// Ancient poems: the frame around the item player (the program lays the
// player over the panel), the title of the poem on show and the buttons to
// step, hear it again, open the catalogue and practise.
import QtQuick
import Qinghe

Stage {
    id: stage

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#fff3e8" }
        GradientStop { position: 1.0; color: "#f6d9c4" }
    }

    TopBar {
        title: stage.value("str_biaoti") === "" ? "学古诗" : "学古诗 · " + stage.value("str_biaoti")
        icon: "🏮"
        tint: "#c0392b"
    }


    // Where the item player goes.
    Rectangle {
        x: 42; y: 66
        width: 532; height: 402
        radius: 20
        color: "#ffffff"
        border.color: "#e6a58f"
        border.width: 4
    }

    // The play list hides at the left edge.
    Rectangle {
        x: 0; y: 180
        width: 16; height: 120
        radius: 6
        color: "#c0392b"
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
        x: 588; y: 76
        spacing: 10
        CommandButton { width: 168; height: 52; fontSize: 22; icon: "⬅️"; text: "上一个"; command: "btnprev"; tint: "#3d8bfd" }
        CommandButton { width: 168; height: 52; fontSize: 22; text: "下一个 ➡️"; command: "btnnext"; tint: "#3d8bfd" }
        CommandButton { width: 168; height: 52; fontSize: 22; icon: "🔁"; text: "再读一遍"; command: "btnplay"; tint: "#ff8c42" }
        CommandButton { width: 168; height: 52; fontSize: 22; icon: "📚"; text: "目录"; command: "btnmulu"; tint: "#9b6dd6" }
        CommandButton { width: 168; height: 52; fontSize: 22; icon: "✏️"; text: "练一练"; command: "btnexcise"; tint: "#c0392b" }
    }

    Text {
        x: 556; y: 420
        width: 168
        horizontalAlignment: Text.AlignHCenter
        text: "双击画面可以放大"
        color: "#7b2418"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 16
    }
}
