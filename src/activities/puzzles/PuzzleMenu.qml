// The puzzle camp: seven games as big picture tiles on a camp meadow.
import QtQuick
import Qinghe

Stage {
    id: stage

    component GameTile: Rectangle {
        id: tile
        property string icon
        property string text
        property string note
        property string command
        property color tint: Theme.accent

        width: 166; height: 158
        radius: 24
        color: area.pressed ? Qt.darker(tint, 1.12) : area.containsMouse ? Qt.lighter(tint, 1.06) : tint
        border.color: Qt.darker(tint, 1.3)
        border.width: 3
        scale: area.pressed ? 0.95 : area.containsMouse ? 1.06 : 1.0
        Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutBack } }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            text: tile.icon
            font.family: host.font(Theme.fontName)
            font.pixelSize: 54
            rotation: area.containsMouse ? 10 : 0
            Behavior on rotation { NumberAnimation { duration: 150 } }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 88
            text: tile.text
            color: Theme.text
            font.family: host.font(Theme.fontName)
            font.pixelSize: 26
            font.bold: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 124
            text: tile.note
            color: Qt.darker(tile.tint, 2.2)
            font.family: host.font(Theme.fontName)
            font.pixelSize: 15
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
        GradientStop { position: 0.62; color: "#f4fbe9" }
        GradientStop { position: 1.0; color: "#c9ecb0" }
    }

    // The camp: a sun, a tent and a flag at the bottom of the meadow.
    Text {
        x: 660; y: 400
        text: "⛺"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 56
    }
    Text {
        x: 20; y: 414
        text: "🌳🌼🌷"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 40
    }

    TopBar {
        title: "益智训练营"
        icon: "🧩"
        tint: Theme.purple
    }

    Grid {
        x: 28; y: 82
        columns: 4
        spacing: 14
        GameTile { icon: "🧩"; text: "拼图形"; note: "把图片拼完整"; command: "btnptx"; tint: "#ffd6a5" }
        GameTile { icon: "💡"; text: "急转弯"; note: "动动小脑筋"; command: "btnjzw"; tint: "#fff1a8" }
        GameTile { icon: "🏮"; text: "猜谜语"; note: "猜猜它是谁"; command: "btncmy"; tint: "#ffc9c9" }
        GameTile { icon: "🤔"; text: "猜一猜"; note: "听题选图片"; command: "btncyc"; tint: "#d4ecff" }
        GameTile { icon: "🔍"; text: "找不同"; note: "两幅图哪里不一样"; command: "btnzbt"; tint: "#d7f5d0" }
        GameTile { icon: "🃏"; text: "记忆力"; note: "翻牌找一对"; command: "btnjyl"; tint: "#e4dcff" }
        GameTile { icon: "🔷"; text: "七巧板"; note: "七块板拼图形"; command: "btnqqb"; tint: "#c9f0e8" }
    }
}
