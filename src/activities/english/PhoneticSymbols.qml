// The phonetic symbols' learning screen: the frame around the item player
// (the program lays the player over the panel on the left), the thirteen
// groups to choose from on the right with their symbols, stepping buttons,
// the read-along screen and the matching game.
import QtQuick
import Qinghe

Stage {
    id: stage

    readonly property var topics: ["元音第１组", "元音第２组", "元音第３组", "元音第４组", "元音第５组", "元音第６组",
        "辅音第１组", "辅音第２组", "辅音第３组", "辅音第４组", "辅音第５组", "辅音第６组", "辅音第７组"]
    // The symbols of each group, from the symbols' own file beside the movies.
    readonly property var symbols: {
        var groups = []
        for (var g = 0; g < 13; ++g)
            groups.push([])
        var records = host.records(Qt.resolvedUrl("../XML/ddpYinBiao.xml"))
        for (var i = 0; i < records.length; ++i) {
            var group = Number(records[i].Group) - 1
            if (group >= 0 && group < 13)
                groups[group].push(records[i].Symbol)
        }
        return groups
    }

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#fff3e6" }
        GradientStop { position: 1.0; color: "#ffe2c4" }
    }

    TopBar {
        title: "跟我读音标"
        icon: "👄"
        tint: "#e8743b"
    }

    VarText {
        x: 58; y: 66
        width: 466; height: 26
        name: "str_biaoti"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: "#a14a12"
        font.pixelSize: 20
        font.bold: true
    }

    // Where the item player goes.
    Rectangle {
        x: 52; y: 92
        width: 478; height: 352
        radius: 20
        color: "#ffffff"
        border.color: "#f4b183"
        border.width: 4
    }

    // The groups: vowels, then consonants.
    Column {
        x: 540; y: 70
        width: 220
        spacing: 4
        Repeater {
            model: 2
            delegate: Column {
                id: kind
                readonly property int first: index === 0 ? 0 : 6
                readonly property int count: index === 0 ? 6 : 7
                width: 220
                spacing: 2
                Text {
                    text: kind.first === 0 ? "元音" : "辅音"
                    color: "#a14a12"
                    font.family: host.font(Theme.fontName)
                    font.pixelSize: 16
                    font.bold: true
                }
                Repeater {
                    model: kind.count
                    delegate: Rectangle {
                        id: tile
                        readonly property int row: kind.first + index
                        readonly property bool current: stage.value("strtopic") === stage.topics[tile.row]
                        width: 220; height: 23
                        radius: 8
                        color: tile.current ? "#ff8c42" : area.containsMouse ? "#fff1dd" : (kind.first === 0 ? "#ffe4c9" : "#dcefff")
                        border.color: tile.current ? "#c25b12" : "#e0b48c"
                        border.width: 2
                        Text {
                            x: 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: "第" + (index + 1) + "组"
                            color: tile.current ? "white" : Theme.text
                            font.family: host.font(Theme.fontName)
                            font.pixelSize: 14
                            font.bold: true
                        }
                        Text {
                            x: 58
                            width: parent.width - 64
                            anchors.verticalCenter: parent.verticalCenter
                            text: stage.symbols[tile.row].join("  ")
                            color: tile.current ? "white" : "#1f4f99"
                            font.family: host.font("Arial")
                            font.pixelSize: 16
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 10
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

    CommandButton {
        x: 8; y: 448
        height: 30; fontSize: 17
        icon: "🃏"; text: "音标对对碰"
        command: "btnddp"
        tint: "#9b6dd6"
    }
    CommandButton {
        x: 190; y: 448
        height: 30; fontSize: 17
        icon: "⬅️"; text: "上一组"
        command: "btnprior"
        tint: "#e8743b"
    }
    CommandButton {
        x: 310; y: 448
        height: 30; fontSize: 17
        text: "下一组 ➡️"
        command: "btnnext"
        tint: "#e8743b"
    }
    CommandButton {
        x: 560; y: 448
        height: 30; fontSize: 17
        icon: "🗣️"; text: "跟我读"
        command: "btndyb"
        tint: "#4caf50"
    }
}
