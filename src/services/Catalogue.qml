// The catalogue: every item of the current list as a card with its picture.
// Its window lets pure black through, so the stage itself is transparent and
// everything sits on a dark translucent panel that is never pure black.
import QtQuick
import Qinghe

Stage {
    id: stage

    // The list file's records; its key attribute names the item.
    readonly property var records: {
        var file = stage.value("strxml")
        return file === "" ? [] : host.records(host.resolve(file))
    }
    readonly property int chosen: {
        var n = parseInt(stage.value("iListIndex"), 10)
        return isNaN(n) ? -1 : n
    }

    // Keys are plain in most lists and Base64 in some; a Base64 key is shown
    // decoded when that gives Chinese text.
    function nameOf(record) {
        var keys = ["ChineseName", "HanZi", "Name", "Title", "EnglishName"]
        var value = ""
        for (var i = 0; i < keys.length && value === ""; ++i)
            if (record[keys[i]] !== undefined) value = String(record[keys[i]])
        if (value === "") {
            var all = Object.keys(record)
            if (all.length > 0) value = String(record[all[0]])
        }
        if (/^[A-Za-z0-9+\/]{4,}={0,2}$/.test(value) && value.length % 4 === 0) {
            var plain = host.decode(value)
            if (/[\u4e00-\u9fff]/.test(plain)) return plain
        }
        return value
    }

    color: "transparent"

    Rectangle {
        id: panel
        anchors.fill: parent
        anchors.margins: 6
        radius: 24
        color: "#f21c2733"
        border.color: "#6fa8dc"
        border.width: 3
    }

    // Title band.
    Item {
        id: band
        x: 6; y: 6; width: 756; height: 66
        Text {
            anchors.verticalCenter: parent.verticalCenter
            x: 22
            text: "📚 目录"
            color: "#ffe08a"
            font.family: host.font(Theme.fontName)
            font.pixelSize: Theme.titleText
            font.bold: true
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            x: 190
            text: stage.records.length > 0 ? "共 " + stage.records.length + " 个，点一点就去看看吧！"
                                           : "这里还没有内容哦"
            color: "#dbe8f5"
            font.family: host.font(Theme.fontName)
            font.pixelSize: Theme.smallText + 2
        }
        CommandButton {
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 14
            height: 50
            fontSize: 22
            icon: "✖️"
            text: "关闭"
            tint: Theme.red
            command: "btnexit"
        }
    }

    GridView {
        id: grid
        x: 16; y: 78
        width: 700
        height: 390
        clip: true
        cellWidth: 140
        cellHeight: 156
        boundsBehavior: Flickable.StopAtBounds
        model: stage.records

        delegate: Item {
            id: cell
            width: grid.cellWidth
            height: grid.cellHeight

            readonly property string name: stage.nameOf(modelData)
            // 0: the ".png", 1: the ".jpg", 2: no picture.
            property int attempt: 0
            readonly property string base: stage.value("strpath") + cell.name

            Rectangle {
                id: card
                anchors.fill: parent
                anchors.margins: 7
                radius: 18
                color: index === stage.chosen ? "#fff3c4" : area.containsMouse ? "#ffffff" : "#f4f7fb"
                border.color: index === stage.chosen ? Theme.accent : area.containsMouse ? "#ffd166" : "#9fc3e6"
                border.width: area.containsMouse || index === stage.chosen ? 4 : 2
                scale: area.pressed ? 0.94 : area.containsMouse ? 1.04 : 1.0
                Behavior on scale { NumberAnimation { duration: 100 } }

                Image {
                    id: picture
                    x: 10; y: 8
                    width: parent.width - 20
                    height: 96
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                    smooth: true
                    mipmap: true
                    sourceSize.height: 192
                    source: cell.attempt === 0 ? host.resolve(cell.base + ".png")
                          : cell.attempt === 1 ? host.resolve(cell.base + ".jpg") : ""
                    onStatusChanged: if (status === Image.Error && cell.attempt < 2) cell.attempt++
                }
                // No picture: the first character in a coloured circle.
                Rectangle {
                    visible: picture.status !== Image.Ready && picture.status !== Image.Loading
                    anchors.centerIn: picture
                    width: 80; height: 80; radius: 40
                    color: ["#ff8c42", "#3d8bfd", "#4caf50", "#9b6dd6", "#ec6aa0"][index % 5]
                    Text {
                        anchors.centerIn: parent
                        text: cell.name.charAt(0)
                        color: "white"
                        font.family: host.font(Theme.fontName)
                        font.pixelSize: 40
                        font.bold: true
                    }
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 108
                    width: parent.width - 10
                    horizontalAlignment: Text.AlignHCenter
                    text: cell.name
                    elide: Text.ElideRight
                    color: Theme.text
                    font.family: host.font(Theme.fontName)
                    font.pixelSize: 22
                    font.bold: true
                }
            }
            MouseArea {
                id: area
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    stage.setValue("iListIndex", String(index))
                    stage.send("Listindex")
                }
            }
        }
    }

    // Where the list stands, with big arrows for children who do not know
    // the mouse wheel.
    Item {
        visible: grid.contentHeight > grid.height
        x: 718; y: 80; width: 40; height: 386

        Rectangle {
            x: 16; y: 50; width: 8; height: parent.height - 100; radius: 4
            color: "#40ffffff"
            Rectangle {
                width: parent.width
                radius: 4
                color: "#ffd166"
                height: Math.max(24, parent.height * grid.height / Math.max(1, grid.contentHeight))
                y: (parent.height - height) * grid.contentY / Math.max(1, grid.contentHeight - grid.height)
            }
        }
        Repeater {
            model: [{ icon: "⬆️", step: -1, y: 0 }, { icon: "⬇️", step: 1, y: 346 }]
            Rectangle {
                y: modelData.y
                width: 40; height: 40; radius: 20
                color: arrow.pressed ? "#ffb703" : "#ffd166"
                border.color: "#c98a00"; border.width: 2
                Text {
                    anchors.centerIn: parent
                    text: modelData.icon
                    font.family: host.font(Theme.fontName)
                    font.pixelSize: 22
                }
                MouseArea {
                    id: arrow
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        var target = grid.contentY + modelData.step * grid.cellHeight * 2
                        grid.contentY = Math.max(0, Math.min(grid.contentHeight - grid.height, target))
                    }
                }
            }
        }
    }
}
