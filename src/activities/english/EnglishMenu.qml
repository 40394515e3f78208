// The English area: twelve activities as picture tiles in three rows.
import QtQuick
import Qinghe

Stage {
    id: stage

    component Tile: Rectangle {
        id: tile
        property string icon
        property string text
        property string command
        property color tint: Theme.accent

        width: 172; height: 104
        radius: 20
        color: area.pressed ? Qt.darker(tint, 1.12) : area.containsMouse ? Qt.lighter(tint, 1.06) : tint
        border.color: Qt.darker(tint, 1.3)
        border.width: 3
        scale: area.pressed ? 0.95 : area.containsMouse ? 1.06 : 1.0
        Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutBack } }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            text: tile.icon
            font.family: host.font(Theme.fontName)
            font.pixelSize: 40
            rotation: area.containsMouse ? 10 : 0
            Behavior on rotation { NumberAnimation { duration: 150 } }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 9
            text: tile.text
            color: Theme.text
            font.family: host.font(Theme.fontName)
            font.pixelSize: 22
            font.bold: true
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: host.fscommand(tile.command, "")
        }
    }

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#e3f4ff" }
        GradientStop { position: 1.0; color: "#c9e8ff" }
    }

    TopBar {
        title: "英语广角"
        icon: "🔤"
        exitCommand: "btnExit"
        tint: "#3d8bfd"
    }

    // A few letters floating in the corner, to say what the area is about.
    Repeater {
        model: ["A", "b", "C"]
        Text {
            x: 560 + index * 44; y: 12
            text: modelData
            color: ["#ffe066", "#ff9ecb", "#9ff0a4"][index]
            font.family: host.font("Arial")
            font.pixelSize: 38
            font.bold: true
            SequentialAnimation on y {
                running: stage.playing
                loops: Animation.Infinite
                PauseAnimation { duration: index * 300 }
                NumberAnimation { from: 12; to: 4; duration: 600; easing.type: Easing.InOutQuad }
                NumberAnimation { from: 4; to: 12; duration: 600; easing.type: Easing.InOutQuad }
            }
        }
    }

    Grid {
        x: 22; y: 86
        columns: 4
        spacing: 14
        Tile { icon: "🔠"; text: "开心学字母"; command: "btnkxxzm"; tint: "#ffe08a" }
        Tile { icon: "🃏"; text: "快乐记单词"; command: "btnkljdc"; tint: "#ffd6e0" }
        Tile { icon: "🧩"; text: "补全单词"; command: "btnbqdc"; tint: "#d7f5d0" }
        Tile { icon: "👄"; text: "国际音标"; command: "btngwdyb"; tint: "#e4dcff" }
        Tile { icon: "🔗"; text: "对对碰"; command: "btnddp"; tint: "#cdeffd" }
        Tile { icon: "🪑"; text: "单词入座"; command: "btndhrz"; tint: "#ffdcc7" }
        Tile { icon: "📝"; text: "综合练习"; command: "btnzhlx"; tint: "#fff1a8" }
        Tile { icon: "🎵"; text: "英文儿歌"; command: "btnyweg"; tint: "#ffd9ec" }
        Tile { icon: "📖"; text: "英语故事"; command: "btngsxs"; tint: "#c9f0d8" }
        Tile { icon: "💬"; text: "轻松说口语"; command: "btnqssky"; tint: "#dfe7f0" }
        Tile { icon: "🎲"; text: "趣味游戏"; command: "btnqwyx"; tint: "#f6dcc4" }
    }
}
