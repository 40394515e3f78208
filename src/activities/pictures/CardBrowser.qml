// The learning cards: one picture with its Chinese name (pinyin above it),
// the English name and a few words about it. Every new card says its name
// out loud, so a child who cannot read yet still learns it.
import QtQuick
import Qinghe

Stage {
    id: stage

    property bool autoBrowse: false

    function speak(variable) {
        var file = stage.value(variable)
        if (file !== "")
            host.playSound(host.resolve(file))
    }

    // Frame 0 brings the first card of a showing, frame 1 every card after it.
    onFrameCalled: function(target, frame) {
        if (frame !== 0 && frame !== 1)
            return
        arrival.restart()
        stage.speak("str_hanzi")
    }

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#fff6e0" }
        GradientStop { position: 1.0; color: "#ffe7c4" }
    }

    TopBar {
        id: bar
        title: stage.value("strbiaoti") === "" ? "看图认物" : stage.value("strbiaoti")
        icon: "🖼️"
        tint: "#ff8c42"
    }

    // The picture.
    Rectangle {
        id: card
        x: 20; y: 78
        width: 360; height: 302
        radius: 24
        color: "#ffffff"
        border.color: "#ffc078"
        border.width: 4

        VarPicture {
            anchors.fill: parent
            anchors.margins: 16
            name: "str"
            placeholder: "🖼️"
        }

        SequentialAnimation {
            id: arrival
            NumberAnimation { target: card; property: "scale"; from: 0.85; to: 1.0; duration: 350; easing.type: Easing.OutBack }
        }
    }

    // The names: pinyin over the Chinese name, the English name below.
    Item {
        id: names
        x: 396; y: 74
        width: 352; height: 190

        VarText {
            y: 0
            width: parent.width; height: 38
            name: "txtpingyin"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            color: "#c25b12"
            font.pixelSize: 28
        }
        Row {
            y: 38; height: 86
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14
            VarText {
                anchors.verticalCenter: parent.verticalCenter
                height: 86
                verticalAlignment: Text.AlignVCenter
                name: "txthanyu"
                wrapMode: Text.NoWrap
                fontName: "楷体"
                color: Theme.text
                font.pixelSize: 64
                font.bold: true
                width: Math.min(implicitWidth, names.width - 80)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 30
            }
            SoundButton {
                anchors.verticalCenter: parent.verticalCenter
                width: 62; height: 62
                tint: Theme.accent
                name: "str_hanzi"
            }
        }
        Row {
            y: 128; height: 58
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14
            VarText {
                anchors.verticalCenter: parent.verticalCenter
                height: 58
                verticalAlignment: Text.AlignVCenter
                name: "txtyingyu"
                wrapMode: Text.NoWrap
                fontName: "Arial"
                color: "#1f6fd6"
                font.pixelSize: 38
                font.bold: true
                width: Math.min(implicitWidth, names.width - 80)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 18
            }
            SoundButton {
                anchors.verticalCenter: parent.verticalCenter
                width: 54; height: 54
                icon: "🔈"
                tint: Theme.blue
                name: "str_yingyu"
            }
        }
    }

    // A few words about it.
    Rectangle {
        x: 396; y: 268
        width: 352; height: 112
        radius: 18
        color: "#ffffff"
        border.color: "#f3d9b1"
        border.width: 2
        VarText {
            anchors.fill: parent
            anchors.margins: 12
            name: "str_jianjie"
            verticalAlignment: Text.AlignVCenter
            lineHeight: 1.15
            fontSizeMode: Text.Fit
            minimumPixelSize: 14
            font.pixelSize: 21
        }
    }

    // Stepping, browsing, the catalogue and the practice.
    Row {
        x: 20; y: 396
        spacing: 7
        CommandButton {
            width: 140; height: 62
            icon: "⬅️"; text: "上一个"
            tint: Theme.blue
            command: "btnPrior"
        }
        CommandButton {
            width: 140; height: 62
            icon: "➡️"; text: "下一个"
            tint: Theme.blue
            command: "btnnext"
        }
        CommandButton {
            width: 140; height: 62
            icon: stage.autoBrowse ? "⏸️" : "▶️"
            text: stage.autoBrowse ? "停下来" : "自动看"
            tint: stage.autoBrowse ? "#e09a00" : Theme.green
            onClicked: {
                stage.autoBrowse = !stage.autoBrowse
                stage.send(stage.autoBrowse ? "True_autobrow" : "False_autobrow")
            }
        }
        CommandButton {
            width: 140; height: 62
            icon: "📚"; text: "目录"
            tint: Theme.purple
            command: "btnmulu"
        }
        CommandButton {
            width: 140; height: 62
            icon: "✏️"; text: "练习"
            tint: "#ec6aa0"
            command: "btnpractice"
        }
    }
}
