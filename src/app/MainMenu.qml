// The main menu: the child's own corner at the top, the eight learning areas
// as big picture tiles, the smaller things (songs, photo card, settings, web
// pages, quit) along the bottom and the ownership notice below them.
import QtQuick
import Qinghe

Stage {
    id: stage

    // The form turns the background music on at start and never tells the
    // movie again, so the movie keeps the switch's state itself.
    property bool musicOn: true
    readonly property bool fullScreen: stage.value("bFullScreen") !== "false"
    readonly property string age: {
        var a = stage.value("str_age").trim()
        return /^[0-9]+$/.test(a) ? a + " 岁" : a
    }
    readonly property string hobby: stage.value("str_love").trim()

    component AreaTile: Rectangle {
        id: tile
        property string icon
        property string text
        property string command
        property color tint: Theme.accent

        width: 168; height: 128
        radius: 22
        color: area.pressed ? Qt.darker(tint, 1.15) : tint
        border.color: Qt.darker(tint, 1.25)
        border.width: 3
        scale: area.pressed ? 0.95 : area.containsMouse ? 1.05 : 1.0
        Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutBack } }

        // The software renderer draws a scaled rounded rectangle in pieces
        // and can leave hairlines between them; these fill them.
        Rectangle {
            x: tile.radius - 2; y: tile.border.width
            width: tile.width - 2 * x; height: tile.height - 2 * y
            color: tile.color
        }
        Rectangle {
            x: tile.border.width; y: tile.radius - 2
            width: tile.width - 2 * x; height: tile.height - 2 * y
            color: tile.color
        }

        // A soft shine along the top edge.
        Rectangle {
            x: 10; y: 6; width: parent.width - 20; height: 20; radius: 10
            color: "#33ffffff"
        }
        Rectangle {
            id: bubble
            anchors.horizontalCenter: parent.horizontalCenter
            y: 12
            width: 70; height: 70; radius: 35
            color: "#f2ffffff"
            Text {
                anchors.centerIn: parent
                text: tile.icon
                font.family: host.font(Theme.fontName)
                font.pixelSize: 42
                rotation: area.containsMouse ? -8 : 0
                Behavior on rotation { NumberAnimation { duration: 150 } }
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: bubble.bottom
            anchors.topMargin: 6
            text: tile.text
            color: Theme.lightText
            style: Text.Raised
            styleColor: Qt.darker(tile.tint, 1.5)
            font.family: host.font(Theme.fontName)
            font.pixelSize: 24
            font.bold: true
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
        GradientStop { position: 0.0; color: "#d8f0ff" }
        GradientStop { position: 0.35; color: "#fff6e0" }
        GradientStop { position: 1.0; color: "#ffe9c2" }
    }

    // The child's corner: picture, greeting, age and hobby.
    Rectangle {
        id: corner
        x: 16; y: 10
        width: 348; height: 86
        radius: 20
        color: "#ffffff"
        border.color: "#ffd8a8"; border.width: 3

        Rectangle {
            id: frame
            x: 8; y: 8; width: 70; height: 70; radius: 14
            color: "#fff0d6"
            border.color: Theme.accent; border.width: 3
            clip: true
            VarPicture {
                anchors.fill: parent
                anchors.margins: 3
                name: "str_selfimg"
                placeholder: "🧒"
                fillMode: Image.PreserveAspectCrop
            }
        }
        Column {
            anchors.left: frame.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            VarText {
                width: parent.width
                name: "str_name"
                prefix: "你好，"
                suffix: "！"
                fallback: "小朋友，你好！"
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
                font.pixelSize: 28
                font.bold: true
                color: "#c25b12"
            }
            Text {
                width: parent.width
                visible: text !== ""
                text: [stage.age, stage.hobby === "" ? "" : "爱好：" + stage.hobby]
                      .filter(function(part) { return part !== "" }).join(" · ")
                elide: Text.ElideRight
                color: Theme.text
                font.family: host.font(Theme.fontName)
                font.pixelSize: 19
            }
            Text {
                visible: stage.age === "" && stage.hobby === ""
                text: "今天想学点什么呢？"
                color: Theme.text
                font.family: host.font(Theme.fontName)
                font.pixelSize: 19
            }
        }
    }

    // The program's name with a little sprout.
    Row {
        x: 384; y: 22
        spacing: 6
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "🌱"
            font.family: host.font(Theme.fontName)
            font.pixelSize: 40
            SequentialAnimation on rotation {
                running: stage.playing
                loops: 3
                NumberAnimation { from: 0; to: 12; duration: 300 }
                NumberAnimation { from: 12; to: -8; duration: 400 }
                NumberAnimation { from: -8; to: 0; duration: 300 }
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "青禾书童"
            color: "#2e7d32"
            style: Text.Outline
            styleColor: "#ffffff"
            font.family: host.font(Theme.fontName)
            font.pixelSize: 44
            font.bold: true
        }
    }

    // Two switches: background music and the screen mode.
    Column {
        x: 656; y: 12
        spacing: 8
        CommandButton {
            width: 100; height: 38
            fontSize: 18
            icon: stage.musicOn ? "🔊" : "🔇"
            text: stage.musicOn ? "音乐开" : "音乐关"
            tint: stage.musicOn ? Theme.green : Theme.disabled
            onClicked: {
                stage.send(stage.musicOn ? "btnCloseMusic" : "btnOpenMusic")
                stage.musicOn = !stage.musicOn
            }
        }
        CommandButton {
            width: 100; height: 38
            fontSize: 18
            icon: stage.fullScreen ? "🪟" : "🖥️"
            text: stage.fullScreen ? "窗口" : "全屏"
            tint: Theme.blue
            onClicked: {
                var command = stage.fullScreen ? "btnNotFull" : "btnFull"
                stage.setValue("bFullScreen", stage.fullScreen ? "false" : "true")
                stage.send(command)
            }
        }
    }

    // The eight areas.
    Grid {
        x: 24; y: 110
        columns: 4
        spacing: 16
        rowSpacing: 12
        AreaTile { icon: "🖼️"; text: "看图认物"; command: "btnKTRW"; tint: "#ff8c42" }
        AreaTile { icon: "📖"; text: "语文天地"; command: "btnYWTD"; tint: "#e5534b" }
        AreaTile { icon: "🔢"; text: "数学乐园"; command: "btnSXLY"; tint: "#3d8bfd" }
        AreaTile { icon: "🧩"; text: "益智训练营"; command: "btnYZXLY"; tint: "#9b6dd6" }
        AreaTile { icon: "🔤"; text: "英语广角"; command: "btnYYGJ"; tint: "#17a2b8" }
        AreaTile { icon: "✂️"; text: "我是巧巧手"; command: "btnWSQQS"; tint: "#ec6aa0" }
        AreaTile { icon: "🔭"; text: "知识大课堂"; command: "btnZSDKT"; tint: "#4caf50" }
        AreaTile { icon: "📝"; text: "综合练习"; command: "btnzhlx"; tint: "#e09a00" }
    }

    // The smaller things.
    Row {
        x: 16; y: 392
        spacing: 8
        Repeater {
            model: [
                // The widths share the row by the length of the words.
                { icon: "🎵", text: "音乐转转乐", command: "btnMusic", tint: "#f06292", width: 140 },
                { icon: "📇", text: "大头贴", command: "btnDTT", tint: "#ff9f43", width: 112 },
                { icon: "⚙️", text: "设置", command: "btnset", tint: "#8d6e63", width: 96 },
                { icon: "🌐", text: "官方网站", command: "btnWeb", tint: "#5c8df6", width: 124 },
                { icon: "🎁", text: "更多内容", command: "btnBQ", tint: "#ab7ae0", width: 124 },
                { icon: "🚪", text: "退出", command: "btnExit", tint: "#e5534b", width: 96 }
            ]
            CommandButton {
                width: modelData.width; height: 50
                fontSize: 18
                icon: modelData.icon
                text: modelData.text
                command: modelData.command
                tint: modelData.tint
            }
        }
    }

    VarText {
        x: 16; y: 452
        width: 736
        height: 24
        name: "strbq"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        color: "#8a7a66"
        font.pixelSize: 13
    }
}
