// Learn characters: the program lays the stroke movie over the square on the
// left; above it the pinyin, beside it the word with its picture and a
// sentence, below it the five characters of the group and the buttons.
import QtQuick
import Qinghe

Stage {
    id: stage

    property bool catalogue: false
    readonly property bool remembering: stage.value("chkRem") === "1"

    onFrameCalled: function(target, frame) { if (frame === 1) stage.catalogue = false }

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#fff7e6" }
        GradientStop { position: 1.0; color: "#ffe8c2" }
    }

    TopBar {
        title: "学汉字"
        icon: "✍️"
        tint: "#e5534b"
    }
    VarText {
        x: 250; y: 14
        width: 200; height: 36
        name: "txt_zu"
        prefix: "第 "; suffix: " 组"
        color: "white"
        font.pixelSize: 28
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
    }

    // The pinyin over the square where the stroke movie plays.
    VarText {
        x: 105; y: 74
        width: 200; height: 80
        name: "txt_pinyin"
        fontName: "Arial"
        color: "#c25b12"
        font.pixelSize: 56
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 24
    }
    Rectangle {
        x: 121; y: 161
        width: 168; height: 168
        radius: 12
        color: "#ffffff"
        border.color: "#e5534b"
        border.width: 4
    }
    Text {
        x: 105; y: 334
        width: 200
        horizontalAlignment: Text.AlignHCenter
        text: "👆 点一点，再写一遍"
        color: "#8a5a2b"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 18
    }

    // The word, its picture and the sentence.
    Rectangle {
        x: 330; y: 78
        width: 420; height: 286
        radius: 24
        color: "#ffffff"
        border.color: "#ffc078"
        border.width: 4
        VarPicture {
            x: 18; y: 18
            width: 160; height: 160
            name: "str_hanzi"
            placeholder: "🖼️"
        }
        VarText {
            x: 190; y: 30
            width: 212; height: 140
            name: "txt_zuci"
            fontName: "楷体"
            color: Theme.text
            font.pixelSize: 72
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 30
            wrapMode: Text.NoWrap
        }
        VarText {
            x: 18; y: 192
            width: 384; height: 80
            name: "txt_juzi"
            color: "#1f4f99"
            font.pixelSize: 28
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 16
        }
    }

    // The five characters of the group.
    Row {
        x: 20; y: 376
        spacing: 12
        Repeater {
            model: 5
            delegate: Rectangle {
                id: tile
                readonly property string hanzi: stage.value("txt_zu" + (index + 1))
                readonly property bool current: hanzi !== "" && stage.value("txt_zuci").indexOf(hanzi) >= 0
                width: 58; height: 56
                radius: 12
                visible: hanzi !== ""
                color: current ? "#e5534b" : area.containsMouse ? "#fff1a8" : "#ffffff"
                border.color: "#e5534b"
                border.width: 3
                Text {
                    anchors.centerIn: parent
                    text: tile.hanzi
                    color: tile.current ? "white" : Theme.text
                    font.family: host.font("楷体")
                    font.pixelSize: 38
                    font.bold: true
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: host.fscommand("btnzu" + (index + 1), "")
                }
            }
        }
    }
    CommandButton {
        x: 380; y: 380
        width: 180; height: 50; fontSize: 22
        text: "⏪ 上一组"; command: "btnpriorzu"; tint: "#f08c00"
    }
    CommandButton {
        x: 570; y: 380
        width: 180; height: 50; fontSize: 22
        text: "下一组 ⏩"; command: "btnnextzu"; tint: "#f08c00"
    }

    CommandButton {
        x: 14; y: 438
        width: 110; height: 38; fontSize: 20
        text: "📚 目录"; tint: "#9b6dd6"
        onClicked: { stage.catalogue = true; host.fscommand("btnmulu", "") }
    }
    CommandButton {
        x: 134; y: 438
        width: 130; height: 38; fontSize: 20
        text: "⬅️ 上一个"; command: "btnprior"; tint: "#3d8bfd"
    }
    CommandButton {
        x: 274; y: 438
        width: 130; height: 38; fontSize: 20
        text: "下一个 ➡️"; command: "btnnext"; tint: "#3d8bfd"
    }
    CommandButton {
        x: 414; y: 438
        width: 140; height: 38; fontSize: 20
        text: "✏️ 练一练"; command: "btnexcise"; tint: "#4caf50"
    }
    CommandButton {
        x: 564; y: 438
        width: 190; height: 38; fontSize: 20
        text: (stage.remembering ? "☑" : "☐") + " 记住学到哪"
        tint: stage.remembering ? "#2f9e44" : "#868e96"
        command: stage.remembering ? "chkNotRem" : "chkRem"
    }

    // The catalogue: the books to choose from (the stroke movie is gone meanwhile).
    Rectangle {
        visible: stage.catalogue
        x: 0; y: 64
        width: 768; height: 416
        color: "#fff7e6"
        Text {
            x: 0; y: 40
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "选一本书来学汉字"
            color: Theme.text
            font.family: host.font(Theme.fontName)
            font.pixelSize: Theme.titleText
            font.bold: true
        }
        CommandButton {
            x: 234; y: 150
            width: 300; height: 120
            fontSize: 32
            icon: "📕"
            text: "第一册 · 100 字"
            tint: "#e5534b"
            onClicked: { stage.catalogue = false; host.fscommand("choicebook", "1") }
        }
    }
}
