import QtQuick

// A big friendly button that sends a command word to the form.
Rectangle {
    id: button

    property string text
    // An emoji shown before the text (or alone).
    property string icon
    property string command
    property string args
    property color tint: Theme.accent
    property color textColor: Theme.lightText
    property int fontSize: Theme.bodyText
    property string fontName: Theme.fontName

    // Also emitted when no command is set.
    signal clicked()

    implicitWidth: Math.max(height * 1.6, content.implicitWidth + 40)
    implicitHeight: Theme.buttonHeight
    width: implicitWidth
    height: implicitHeight
    radius: Math.min(Theme.radius, height / 2)
    color: !enabled ? Theme.disabled
         : area.pressed ? Qt.darker(tint, 1.2)
         : area.containsMouse ? Qt.lighter(tint, 1.12) : tint
    border.color: Qt.darker(tint, 1.35)
    border.width: 3
    scale: area.pressed ? 0.94 : 1.0

    Behavior on scale { NumberAnimation { duration: 80 } }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 8
        Text {
            visible: button.icon !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: button.icon
            font.family: host.font(button.fontName)
            font.pixelSize: button.fontSize * 1.15
        }
        Text {
            visible: button.text !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            color: button.textColor
            font.family: host.font(button.fontName)
            font.pixelSize: button.fontSize
            font.bold: true
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            button.clicked()
            if (button.command !== "")
                host.fscommand(button.command, button.args)
        }
    }
}
