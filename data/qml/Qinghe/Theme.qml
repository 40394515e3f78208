pragma Singleton
import QtQuick

// Colours and sizes every screen shares, so the program looks like one thing.
QtObject {
    readonly property color background: "#fff6e0"
    readonly property color panel: "#ffffff"
    readonly property color text: "#3b2f2f"
    readonly property color lightText: "#ffffff"
    readonly property color accent: "#ff8c42"
    readonly property color green: "#4caf50"
    readonly property color blue: "#3d8bfd"
    readonly property color red: "#e5534b"
    readonly property color purple: "#9b6dd6"
    readonly property color disabled: "#c9c3b8"
    readonly property color shadow: "#33000000"
    readonly property color right: "#4caf50"
    readonly property color wrong: "#e5534b"
    // Design pixels on the 768 x 480 stage.
    readonly property int smallText: 18
    readonly property int bodyText: 24
    readonly property int titleText: 34
    readonly property int buttonHeight: 64
    readonly property int radius: 18
    readonly property string fontName: "微软雅黑"
}
