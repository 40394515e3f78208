// The music carousel: a stage with the frame where the song plays (the
// program lays the item player over it), the three song categories, stepping,
// singing again, playing on and the catalogue. The title of the song on show
// comes in "str_biaoti", its category's folder in "str_type".
import QtQuick
import Qinghe

Stage {
    id: stage

    readonly property string type: stage.value("str_type")
    property bool auto: true

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#e8f6ff" }
        GradientStop { position: 1.0; color: "#ffe6f2" }
    }

    // Notes drifting up behind everything.
    Repeater {
        model: 6
        delegate: Text {
            readonly property int lane: index
            x: 20 + lane * 95
            text: ["🎵", "🎶", "🎼", "🎵", "🎶", "🎹"][lane]
            opacity: 0.25
            font.family: host.font(Theme.fontName)
            font.pixelSize: 28
            NumberAnimation on y {
                running: stage.playing
                loops: Animation.Infinite
                from: 480; to: -40
                duration: 9000 + lane * 1300
            }
        }
    }

    Text {
        x: 16; y: 8
        text: "🎠 音乐转转乐"
        color: "#c2185b"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 32
        font.bold: true
    }

    // Where the item player goes.
    Rectangle {
        x: 50; y: 51
        width: 510; height: 388
        radius: 18
        color: "#ffffff"
        border.color: "#f48fb1"
        border.width: 5
    }

    VarText {
        x: 57; y: 442
        width: 496; height: 34
        name: "str_biaoti"
        prefix: "♪ "
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: "#880e4f"
        font.pixelSize: 24
        font.bold: true
    }

    // The play list hides at the left edge.
    Rectangle {
        x: 0; y: 180
        width: 14; height: 120
        radius: 6
        color: "#c2185b"
        opacity: 0.7
        Text {
            anchors.centerIn: parent
            text: "›"
            color: "white"
            font.pixelSize: 20
            font.bold: true
        }
    }

    CommandButton {
        x: 652; y: 6
        width: 108; height: 44; fontSize: 20
        icon: "🏠"; text: "返回"
        command: "btnexit"
        tint: "#e5534b"
    }

    Column {
        x: 576; y: 58
        spacing: 8
        Repeater {
            model: [
                { command: "chkzhong", folder: "CHsong", icon: "🏮", text: "中文儿歌" },
                { command: "chkying", folder: "essong", icon: "🔤", text: "英文儿歌" },
                { command: "chktong", folder: "TongYao", icon: "🧸", text: "童谣" }
            ]
            delegate: CommandButton {
                readonly property bool chosen: stage.type === modelData.folder
                width: 184; height: 46; fontSize: 21
                icon: chosen ? "✅" : modelData.icon
                text: modelData.text
                command: modelData.command
                tint: chosen ? "#c2185b" : "#f8bbd0"
                textColor: chosen ? "#ffffff" : "#880e4f"
            }
        }
    }

    Grid {
        x: 576; y: 226
        columns: 2
        spacing: 8
        CommandButton { width: 88; height: 56; icon: "⏮"; command: "btnprev"; tint: "#3d8bfd" }
        CommandButton { width: 88; height: 56; icon: "⏭"; command: "btnnext"; tint: "#3d8bfd" }
    }

    Column {
        x: 576; y: 292
        spacing: 8
        CommandButton {
            width: 184; height: 46; fontSize: 21
            icon: "🔁"; text: "再唱一遍"
            command: "btnplay"
            tint: "#ff8c42"
        }
        CommandButton {
            width: 184; height: 46; fontSize: 21
            icon: stage.auto ? "🔄" : "⏸"
            text: stage.auto ? "连续播放" : "唱完停下"
            command: stage.auto ? "chkNotAuto" : "chkAuto"
            tint: stage.auto ? "#4caf50" : "#9e9e9e"
            onClicked: stage.auto = !stage.auto
        }
        CommandButton {
            width: 184; height: 46; fontSize: 21
            icon: "📚"; text: "目录"
            command: "btnmulu"
            tint: "#9b6dd6"
        }
    }

    Text {
        x: 576; y: 452
        width: 184
        horizontalAlignment: Text.AlignHCenter
        text: "双击画面可以放大"
        color: "#880e4f"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 15
    }
}
