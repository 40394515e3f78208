// The Chinese menu: one tile for each activity of the Chinese area.
import QtQuick
import Qinghe

Stage {
    id: stage

    component MenuTile: Rectangle {
        id: tile
        property string icon
        property string text
        property string command
        property color tint: Theme.accent

        width: 170; height: 100
        radius: 20
        color: area.pressed ? Qt.darker(tint, 1.12) : area.containsMouse ? Qt.lighter(tint, 1.06) : tint
        border.color: Qt.darker(tint, 1.3)
        border.width: 3
        scale: area.pressed ? 0.95 : area.containsMouse ? 1.05 : 1.0
        Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutBack } }

        // Fill the hairlines the software renderer can leave in a scaled rounded tile.
        Rectangle {
            x: tile.radius - 2; y: tile.border.width
            width: tile.width - 2 * x; height: tile.height - 2 * y
            color: tile.color
        }
        Rectangle {
            x: tile.border.width; y: tile.radius - 2
            width: tile.width - 2 * x; height: tile.height - 2 * y
            color: tile.color
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            text: tile.icon
            font.family: host.font(Theme.fontName)
            font.pixelSize: 38
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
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
        GradientStop { position: 0.0; color: "#fff1ee" }
        GradientStop { position: 1.0; color: "#ffd9d2" }
    }

    TopBar {
        title: "语文天地"
        icon: "📖"
        exitCommand: "btnExit"
        tint: "#e5534b"
    }

    Flow {
        x: 22; y: 80
        width: 730
        spacing: 10
        MenuTile { icon: "🔤"; text: "学拼音"; command: "btnxpy"; tint: "#ffe0b3" }
        MenuTile { icon: "✍️"; text: "学汉字"; command: "btnxhz"; tint: "#d4ecff" }
        MenuTile { icon: "📜"; text: "学古诗"; command: "btnxgs"; tint: "#d7f5d0" }
        MenuTile { icon: "🐉"; text: "学成语"; command: "btnxcy"; tint: "#fff1a8" }
        MenuTile { icon: "👅"; text: "绕口令"; command: "btnrkl"; tint: "#ffd6e0" }
        MenuTile { icon: "📘"; text: "三字经"; command: "btnszj"; tint: "#e4dcff" }
        MenuTile { icon: "🙇"; text: "弟子规"; command: "btndzg"; tint: "#cdeffd" }
        MenuTile { icon: "🧚"; text: "童话故事"; command: "btnthgs"; tint: "#ffdcc7" }
        MenuTile { icon: "🦊"; text: "寓言故事"; command: "btnyygs"; tint: "#c9f0d8" }
        MenuTile { icon: "🎲"; text: "语文游戏"; command: "btnywyx"; tint: "#fff0c2" }
        MenuTile { icon: "🧠"; text: "动动脑"; command: "btnddn"; tint: "#f6dcc4" }
        MenuTile { icon: "🌍"; text: "百科知识"; command: "btnbkzs"; tint: "#dfe7f0" }
    }

    CommandButton {
        x: 22; y: 410
        width: 710; height: 58
        icon: "📝"
        text: "综合练习"
        command: "btnzhlx"
        tint: "#e5534b"
    }
}
