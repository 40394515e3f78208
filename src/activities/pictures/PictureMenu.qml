// The picture-recognition menu: thirteen categories as picture tiles and the
// guessing game as one wide tile at the end.
import QtQuick
import Qinghe

Stage {
    id: stage

    component CategoryTile: Rectangle {
        id: tile
        property string icon
        property string text
        property string command
        property color tint: Theme.accent
        property int iconSize: 40

        width: 136; height: 114
        radius: 20
        color: area.pressed ? Qt.darker(tint, 1.12) : area.containsMouse ? Qt.lighter(tint, 1.06) : tint
        border.color: Qt.darker(tint, 1.3)
        border.width: 3
        scale: area.pressed ? 0.95 : area.containsMouse ? 1.06 : 1.0
        Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutBack } }

        // The software renderer draws a scaled rounded rectangle in pieces
        // and can leave hairlines between them; these fill them.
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
            id: emoji
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            text: tile.icon
            font.family: host.font(Theme.fontName)
            font.pixelSize: tile.iconSize
            rotation: area.containsMouse ? 10 : 0
            Behavior on rotation { NumberAnimation { duration: 150 } }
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
        GradientStop { position: 0.0; color: "#fff6e0" }
        GradientStop { position: 1.0; color: "#ffe4b8" }
    }

    TopBar {
        title: "看图认物"
        icon: "🖼️"
        exitCommand: "btnExit"
        tint: "#ff8c42"
    }

    Flow {
        x: 20; y: 82
        width: 728
        spacing: 12
        CategoryTile { icon: "🎨"; text: "颜色形状"; command: "btnYSXZ"; tint: "#ffd6e0" }
        CategoryTile { icon: "👪"; text: "认识人物"; command: "btnRW"; tint: "#ffe0b3" }
        CategoryTile { icon: "👕"; text: "认识衣物"; command: "btnYW"; tint: "#d4ecff" }
        CategoryTile { icon: "🧺"; text: "生活用品"; command: "btnSHYP"; tint: "#e4dcff" }
        CategoryTile { icon: "✏️"; text: "文化用品"; command: "btnWHYP"; tint: "#fff1a8" }
        CategoryTile { icon: "🚗"; text: "交通工具"; command: "btnJTGJ"; tint: "#cdeffd" }
        CategoryTile { icon: "🌈"; text: "美丽自然"; command: "btnMLZR"; tint: "#d7f5d0" }
        CategoryTile { icon: "🥕"; text: "常见蔬菜"; command: "btnCJSC"; tint: "#ffdcc7" }
        CategoryTile { icon: "🍰"; text: "美味食物"; command: "btnMWSW"; tint: "#ffd9ec" }
        CategoryTile { icon: "📺"; text: "家用电器"; command: "btnJYDQ"; tint: "#dfe7f0" }
        CategoryTile { icon: "🐼"; text: "认识动物"; command: "btnDW"; tint: "#c9f0d8" }
        CategoryTile { icon: "🎸"; text: "认识乐器"; command: "btnMusic"; tint: "#f6dcc4" }
        CategoryTile { icon: "🌟"; text: "认识其它"; command: "btnQT"; tint: "#fff0c2" }
        CategoryTile {
            width: 284
            icon: "🔍"
            iconSize: 44
            text: "猜一猜"
            command: "btncyc"
            tint: "#ffb347"
            border.width: 4

            Text {
                x: 18; y: 16
                text: "❓"
                font.family: host.font(Theme.fontName)
                font.pixelSize: 30
                SequentialAnimation on rotation {
                    running: stage.playing
                    loops: Animation.Infinite
                    PauseAnimation { duration: 2000 }
                    NumberAnimation { from: 0; to: 14; duration: 200 }
                    NumberAnimation { from: 14; to: -14; duration: 300 }
                    NumberAnimation { from: -14; to: 0; duration: 200 }
                }
            }
            Text {
                x: parent.width - 48; y: 16
                text: "🐾"
                font.family: host.font(Theme.fontName)
                font.pixelSize: 30
            }
        }
    }
}
