// The crafts menu "我是巧巧手": the doodle board and the handicraft guide as
// two big tiles, the four reading corners below them.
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
        property int iconSize: 46
        property int textSize: 22

        width: 170; height: 150
        radius: 22
        color: area.pressed ? Qt.darker(tint, 1.12) : area.containsMouse ? Qt.lighter(tint, 1.06) : tint
        border.color: Qt.darker(tint, 1.3)
        border.width: 3
        scale: area.pressed ? 0.95 : area.containsMouse ? 1.05 : 1.0
        Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutBack } }

        // Fills the hairlines the software renderer may leave in a scaled rounded rectangle.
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
            y: 14
            text: tile.icon
            font.family: host.font(Theme.fontName)
            font.pixelSize: tile.iconSize
            rotation: area.containsMouse ? -8 : 0
            Behavior on rotation { NumberAnimation { duration: 150 } }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            width: parent.width - 12
            horizontalAlignment: Text.AlignHCenter
            text: tile.text
            color: Theme.text
            font.family: host.font(Theme.fontName)
            font.pixelSize: tile.textSize
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 16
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
        GradientStop { position: 0.0; color: "#fff0f6" }
        GradientStop { position: 1.0; color: "#eef9ff" }
    }

    // Paper bits drifting at the bottom.
    Repeater {
        model: ["🧶", "🖍️", "📏", "🎨", "🧵", "📐", "🖌️", "🧷"]
        Text {
            x: 24 + index * 94
            y: 418
            text: modelData
            font.family: host.font(Theme.fontName)
            font.pixelSize: 34
            opacity: 0.55
            SequentialAnimation on y {
                running: stage.playing
                loops: Animation.Infinite
                PauseAnimation { duration: index * 220 }
                NumberAnimation { from: 418; to: 404; duration: 1000; easing.type: Easing.InOutSine }
                NumberAnimation { from: 404; to: 418; duration: 1000; easing.type: Easing.InOutSine }
            }
        }
    }

    TopBar {
        title: "我是巧巧手"
        icon: "✋"
        tint: "#ec6aa0"
    }

    Row {
        x: 24; y: 84
        spacing: 16
        MenuTile { width: 350; height: 150; iconSize: 58; textSize: 28; icon: "🖍️"; text: "小手涂鸦"; command: "xsty"; tint: "#ffd6e7" }
        MenuTile { width: 350; height: 150; iconSize: 58; textSize: 28; icon: "🧶"; text: "一起做手工"; command: "yqzsg"; tint: "#d8f3dc" }
    }

    Row {
        x: 24; y: 252
        spacing: 16
        MenuTile { icon: "🎨"; text: "趣味填色"; command: "qwts"; tint: "#fff1a8" }
        MenuTile { icon: "🎀"; text: "布置与装扮"; command: "bzyzb"; tint: "#e4dcff" }
        MenuTile { icon: "🦢"; text: "跟我学折纸"; command: "gwxzz"; tint: "#cdeffd" }
        MenuTile { icon: "✏️"; text: "快乐连线"; command: "kllx"; tint: "#ffdcc7" }
    }
}
