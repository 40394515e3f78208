import QtQuick

// The band along the top of a screen: a title and a big back button.
Rectangle {
    id: bar

    property string title
    property string icon
    // The word the back button sends; most forms close on "btnexit".
    property string exitCommand: "btnexit"
    property string exitText: "返回"
    property color tint: Theme.accent

    width: parent ? parent.width : 768
    height: 64
    color: tint

    Text {
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: 20
        text: (bar.icon ? bar.icon + " " : "") + bar.title
        color: Theme.lightText
        font.family: host.font(Theme.fontName)
        font.pixelSize: Theme.titleText
        font.bold: true
    }

    CommandButton {
        visible: bar.exitCommand !== ""
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 12
        height: 48
        fontSize: 22
        icon: "⬅️"
        text: bar.exitText
        tint: Qt.darker(bar.tint, 1.25)
        command: bar.exitCommand
    }
}
