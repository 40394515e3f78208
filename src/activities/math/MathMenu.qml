// The mathematics menu "数学乐园": five activities as big tiles across the
// top, four reading corners and the comprehensive practice below them.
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

        width: 140; height: 150
        radius: 22
        color: area.pressed ? Qt.darker(tint, 1.12) : area.containsMouse ? Qt.lighter(tint, 1.06) : tint
        border.color: Qt.darker(tint, 1.3)
        border.width: 3
        scale: area.pressed ? 0.95 : area.containsMouse ? 1.06 : 1.0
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
            rotation: area.containsMouse ? 8 : 0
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
            font.pixelSize: 22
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
        GradientStop { position: 0.0; color: "#e9f7ff" }
        GradientStop { position: 1.0; color: "#fff4d6" }
    }

    // Numbers floating in the sky.
    Repeater {
        model: ["1", "2", "3", "＋", "5", "×", "8", "＝"]
        Text {
            x: 30 + index * 92
            y: 420
            text: modelData
            color: ["#ffb3b3", "#b3d9ff", "#c6f0b3", "#ffd98c", "#e0c6ff", "#ffc6e6", "#a8e6de", "#ffcf9e"][index]
            font.family: host.font("Arial")
            font.pixelSize: 44
            font.bold: true
            SequentialAnimation on y {
                running: stage.playing
                loops: Animation.Infinite
                PauseAnimation { duration: index * 250 }
                NumberAnimation { from: 420; to: 404; duration: 900; easing.type: Easing.InOutSine }
                NumberAnimation { from: 404; to: 420; duration: 900; easing.type: Easing.InOutSine }
            }
        }
    }

    TopBar {
        title: "数学乐园"
        icon: "🔢"
        tint: "#3d8bfd"
    }

    Row {
        x: 19; y: 84
        spacing: 10
        MenuTile { icon: "🔟"; text: "数的学习"; command: "btnsdxx"; tint: "#ffd6e0" }
        MenuTile { icon: "➕"; text: "数的运算"; command: "btnsdys"; tint: "#d4ecff" }
        MenuTile { icon: "🧩"; text: "找规律"; command: "btnzzgl"; tint: "#d7f5d0" }
        MenuTile { icon: "🔍"; text: "观察与想象"; command: "btngcyxx"; tint: "#fff1a8" }
        MenuTile { icon: "⚖️"; text: "量的感知"; command: "btnldgz"; tint: "#e4dcff" }
    }

    Row {
        x: 19; y: 250
        spacing: 10
        MenuTile { height: 130; iconSize: 40; icon: "📖"; text: "数学讲堂"; command: "btnsxjt"; tint: "#ffe0b3" }
        MenuTile { height: 130; iconSize: 40; icon: "🔺"; text: "图形天地"; command: "btntxtd"; tint: "#cdeffd" }
        MenuTile { height: 130; iconSize: 40; icon: "🧭"; text: "空间与方位"; command: "btnkjyfw"; tint: "#ffdcc7" }
        MenuTile { height: 130; iconSize: 40; icon: "🎲"; text: "数学游戏"; command: "btnsxyx"; tint: "#c9f0d8" }
        MenuTile { height: 130; iconSize: 40; icon: "🏆"; text: "综合练习"; command: "btnzhlx"; tint: "#ffb347" }
    }
}
