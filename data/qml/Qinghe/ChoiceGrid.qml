import QtQuick

// Answer tiles in a grid. A click stores the tile's key in the variable
// `variable` (when set), then sends `command` with the key as its argument.
// Keys are "a", "b", "c", "d"… by position unless `keys` says otherwise.
Grid {
    id: grid

    // Texts (or emoji) of the tiles; e.g. String(vars.strchoices).split("|").
    property var choices: []
    property var keys: []
    property string command
    property string variable
    property int tileWidth: 160
    property int tileHeight: 110
    property int fontSize: 40
    property color tint: Theme.panel
    // Index of the tile to mark right or wrong after an answer (-1: none).
    property int rightIndex: -1
    property int wrongIndex: -1
    readonly property int chosenIndex: chosen_

    property int chosen_: -1

    signal chosen(int index, string key)

    function keyOf(index) {
        if (grid.keys && index < grid.keys.length)
            return String(grid.keys[index])
        return String.fromCharCode(97 + index)
    }
    function choose(index) {
        grid.chosen_ = index
        var key = keyOf(index)
        if (grid.variable !== "")
            host.setVariable(grid.variable, key)
        grid.chosen(index, key)
        if (grid.command !== "")
            host.fscommand(grid.command, key)
    }

    columns: 2
    spacing: 18

    Repeater {
        model: grid.choices
        delegate: Rectangle {
            width: grid.tileWidth
            height: grid.tileHeight
            radius: Theme.radius
            color: index === grid.rightIndex ? Theme.right
                 : index === grid.wrongIndex ? Theme.wrong
                 : area.pressed ? Qt.darker(grid.tint, 1.1) : grid.tint
            border.color: index === grid.chosen_ ? Theme.accent : Qt.darker(grid.tint, 1.3)
            border.width: index === grid.chosen_ ? 5 : 3
            scale: area.pressed ? 0.95 : 1.0

            Text {
                anchors.fill: parent
                anchors.margins: 8
                text: String(modelData)
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                fontSizeMode: Text.Fit
                minimumPixelSize: 14
                font.family: host.font(Theme.fontName)
                font.pixelSize: grid.fontSize
                font.bold: true
            }
            MouseArea {
                id: area
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: grid.choose(index)
            }
        }
    }
}
