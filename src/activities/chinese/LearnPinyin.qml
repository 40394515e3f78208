// Learn pinyin: the frame around the item player (the program lays the
// player over the panel on the left), the 63 topics to choose from on the
// right, stepping buttons and the way into the matching game.
import QtQuick
import Qinghe

Stage {
    id: stage

    readonly property var groups: [
        { name: "单韵母", tint: "#ffd6e0", topics: ["a", "o", "e", "i", "u", "ü"] },
        { name: "复韵母", tint: "#ffe0b3", topics: ["ai", "ei", "ui", "ao", "ou", "iu", "ie", "üe", "er", "an", "en", "in", "un", "ün"] },
        { name: "后鼻韵母", tint: "#d7f5d0", topics: ["ang", "eng", "ing", "ong"] },
        { name: "声母", tint: "#d4ecff", topics: ["b", "p", "m", "f", "d", "t", "n", "l", "g", "k", "h", "j", "q", "x", "zh", "ch", "sh", "r", "z", "c", "s", "y", "w"] },
        { name: "整体认读音节", tint: "#e4dcff", topics: ["zhi", "chi", "shi", "ri", "zi", "ci", "si", "yi", "wu", "yu", "ye", "yue", "yuan", "yin", "yun", "ying"] }
    ]
    // The row of the first topic of each group.
    function firstRow(group) {
        var row = 0
        for (var g = 0; g < group; ++g)
            row += stage.groups[g].topics.length
        return row
    }

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#eaf6ff" }
        GradientStop { position: 1.0; color: "#d3ecff" }
    }

    TopBar {
        title: "学拼音"
        icon: "🔤"
        tint: "#3d8bfd"
    }

    VarText {
        x: 58; y: 66
        width: 466; height: 30
        name: "str_biaoti"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: "#1f4f99"
        font.pixelSize: 22
        font.bold: true
    }

    // Where the item player goes.
    Rectangle {
        x: 52; y: 92
        width: 478; height: 352
        radius: 20
        color: "#ffffff"
        border.color: "#9cc8ff"
        border.width: 4
    }

    // The play list hides at the left edge.
    Rectangle {
        x: 0; y: 180
        width: 14; height: 120
        radius: 6
        color: "#3d8bfd"
        opacity: 0.7
        Text {
            anchors.centerIn: parent
            text: "›"
            color: "white"
            font.pixelSize: 20
            font.bold: true
        }
    }

    // The topics, by group.
    Flickable {
        id: topics
        x: 540; y: 70
        width: 220; height: 370
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: parent.width
            spacing: 6
            Repeater {
                model: stage.groups
                delegate: Column {
                    id: group
                    property int groupIndex: index
                    property var info: modelData
                    width: column.width
                    spacing: 4
                    Text {
                        text: group.info.name
                        color: "#1f4f99"
                        font.family: host.font(Theme.fontName)
                        font.pixelSize: 18
                        font.bold: true
                    }
                    Flow {
                        width: column.width
                        spacing: 5
                        Repeater {
                            model: group.info.topics
                            delegate: Rectangle {
                                id: tile
                                readonly property int row: stage.firstRow(group.groupIndex) + index
                                readonly property bool current: stage.value("strtopic") === modelData
                                width: 50; height: 38
                                radius: 10
                                color: tile.current ? "#ff8c42" : area.containsMouse ? Qt.lighter(group.info.tint, 1.05) : group.info.tint
                                border.color: Qt.darker(group.info.tint, 1.3)
                                border.width: 2
                                Text {
                                    anchors.centerIn: parent
                                    text: modelData
                                    color: tile.current ? "white" : Theme.text
                                    font.family: host.font("Arial")
                                    font.pixelSize: modelData.length > 3 ? 16 : 20
                                    font.bold: true
                                }
                                MouseArea {
                                    id: area
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: {
                                        host.setVariable("iListIndex", String(tile.row))
                                        host.fscommand("Listindex", "")
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    CommandButton {
        x: 8; y: 448
        height: 30; fontSize: 18
        icon: "🃏"; text: "对对碰"
        command: "btnddp"
        tint: "#9b6dd6"
    }
    CommandButton {
        x: 200; y: 448
        height: 30; fontSize: 18
        icon: "⬅️"; text: "上一个"
        command: "btnprior"
        tint: "#3d8bfd"
    }
    CommandButton {
        x: 330; y: 448
        height: 30; fontSize: 18
        text: "下一个 ➡️"
        command: "btnnext"
        tint: "#3d8bfd"
    }
}
