import QtQuick

// A round speaker button. With `command` set it asks the form to play (the
// form knows which sound); otherwise it plays the file named by the variable
// `name` (or by `source`), joined to `folder`'s value and `suffix`.
Rectangle {
    id: button

    property string name
    property string source
    property string folder
    property string suffix
    property string command
    property string args
    property string icon: "🔊"
    property color tint: Theme.blue

    readonly property string path: {
        var base = button.folder !== "" && vars[button.folder] !== undefined ? String(vars[button.folder]) : ""
        var file = button.name !== "" ? (vars[button.name] === undefined ? "" : String(vars[button.name]))
                                      : button.source
        return file === "" ? "" : base + file + button.suffix
    }

    signal clicked()

    width: 72
    height: 72
    radius: width / 2
    color: area.pressed ? Qt.darker(tint, 1.2) : area.containsMouse ? Qt.lighter(tint, 1.12) : tint
    border.color: Qt.darker(tint, 1.35)
    border.width: 3
    scale: area.pressed ? 0.92 : 1.0

    Behavior on scale { NumberAnimation { duration: 80 } }

    Text {
        anchors.centerIn: parent
        text: button.icon
        font.family: host.font(Theme.fontName)
        font.pixelSize: button.height * 0.45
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
            else if (button.path !== "")
                host.playSound(button.path)
        }
    }
}
