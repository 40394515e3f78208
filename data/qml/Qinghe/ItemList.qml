import QtQuick

// A scrolling list of items (a play list, a catalogue). A click stores the
// row's 0-based index in the variable `indexVariable` and sends `command`,
// as a movie reports a choice with "Listindex" and "iListIndex". The current
// row follows that variable when the host sets it.
Rectangle {
    id: list

    // Texts, or objects { text, picture } where picture is any path form.
    property var items: []
    property string indexVariable: "iListIndex"
    property string command: "Listindex"
    property int rowHeight: 60
    property int fontSize: Theme.bodyText
    property color tint: Theme.panel
    readonly property int currentIndex: {
        var v = vars[list.indexVariable]
        var n = v === undefined ? -1 : parseInt(v, 10)
        return isNaN(n) ? -1 : n
    }

    signal chosen(int index)

    function textOf(item) {
        return typeof item === "object" && item !== null ? String(item.text) : String(item)
    }
    function pictureOf(item) {
        return typeof item === "object" && item !== null && item.picture ? String(item.picture) : ""
    }

    radius: Theme.radius
    color: tint
    border.color: Qt.darker(tint, 1.2)
    border.width: 2
    clip: true

    ListView {
        id: view
        anchors.fill: parent
        anchors.margins: 6
        model: list.items
        currentIndex: list.currentIndex
        spacing: 4
        boundsBehavior: Flickable.StopAtBounds
        onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)

        delegate: Rectangle {
            width: view.width
            height: list.rowHeight
            radius: 10
            color: index === list.currentIndex ? Theme.accent
                 : area.containsMouse ? Qt.lighter(Theme.accent, 1.6) : "transparent"

            Row {
                anchors.fill: parent
                anchors.leftMargin: 12
                spacing: 10
                Image {
                    visible: list.pictureOf(modelData) !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    width: list.rowHeight - 10
                    height: list.rowHeight - 10
                    fillMode: Image.PreserveAspectFit
                    source: visible ? host.resolve(list.pictureOf(modelData)) : ""
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: list.textOf(modelData)
                    color: index === list.currentIndex ? Theme.lightText : Theme.text
                    font.family: host.font(Theme.fontName)
                    font.pixelSize: list.fontSize
                }
            }
            MouseArea {
                id: area
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    host.setVariable(list.indexVariable, String(index))
                    list.chosen(index)
                    if (list.command !== "")
                        host.fscommand(list.command, "")
                }
            }
        }
    }
}
