// Word cards: the frame around the picture player (the program lays it over
// the white panel on the left), the word, its meaning and the example
// sentence on the right, stepping and automatic play below, and the ways into
// the rapid display, the consolidation, the practice and the catalogue.
import QtQuick
import Qinghe

Stage {
    id: stage

    property bool autoPlay: false
    property bool catalogueOpen: false
    // The list for the catalogue: Data/XML/EngLish_Word_1.xml beside Data/sound/.
    readonly property string listFile: String(vars.strsndpath || "").replace(/sound\/$/, "XML/EngLish_Word_1.xml")
    readonly property var words: listFile === "" ? [] : host.records(listFile).map(function (r) { return host.decode(r.EnglishName) })

    onFrameCalled: function (target, frame) { stage.catalogueOpen = false }

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#fff8e1" }
        GradientStop { position: 1.0; color: "#ffe9b8" }
    }

    TopBar {
        title: "快乐记单词"
        icon: "🔤"
        tint: "#f08c00"
    }

    VarText {
        x: 18; y: 70
        width: 315; height: 30
        name: "str_cur"
        horizontalAlignment: Text.AlignHCenter
        color: "#8a4b00"
        font.pixelSize: 20
        font.bold: true
    }

    // Where the picture player goes.
    Rectangle {
        x: 10; y: 105
        width: 331; height: 285
        radius: 20
        color: "#ffffff"
        border.color: "#ffc078"
        border.width: 4
    }

    // The play list hides at the left edge.
    Rectangle {
        x: 0; y: 180
        width: 8; height: 120
        radius: 4
        color: "#f08c00"
        opacity: 0.7
    }

    // The word and its meaning.
    Rectangle {
        x: 356; y: 70
        width: 400; height: 170
        radius: 20
        color: "#ffffff"
        border.color: "#74c0fc"
        border.width: 4
        VarText {
            x: 10; y: 14
            width: parent.width - 20
            name: "txt_English"
            horizontalAlignment: Text.AlignHCenter
            color: "#1864ab"
            font.family: host.font("Arial")
            font.pixelSize: 56
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 24
        }
        VarText {
            x: 10; y: 100
            width: parent.width - 20
            name: "txt_Chinese"
            horizontalAlignment: Text.AlignHCenter
            color: "#e8590c"
            font.pixelSize: 40
            font.bold: true
        }
    }

    // The example sentence, spoken on request.
    Rectangle {
        x: 356; y: 250
        width: 400; height: 140
        radius: 20
        color: "#f3fbef"
        border.color: "#8ce99a"
        border.width: 4
        SoundButton {
            x: 12; y: 12
            command: "btnjuzi"
        }
        VarText {
            x: 96; y: 14
            width: parent.width - 108
            name: "txt_English_juzi"
            wrapMode: Text.WordWrap
            color: "#2b8a3e"
            font.family: host.font("Arial")
            font.pixelSize: 26
        }
        VarText {
            x: 96; y: 84
            width: parent.width - 108
            name: "txt_Chinese_juzi"
            wrapMode: Text.WordWrap
            color: "#495057"
            font.pixelSize: 22
        }
    }

    Row {
        x: 14; y: 404
        spacing: 6
        CommandButton { text: "上一个"; command: "btnprev"; width: 100; height: 58; fontSize: 18; tint: "#4dabf7" }
        CommandButton { text: "下一个"; command: "btnnext"; width: 100; height: 58; fontSize: 18; tint: "#4dabf7" }
        CommandButton {
            text: stage.autoPlay ? "停止" : "自动播放"
            width: 100; height: 58; fontSize: 18
            tint: stage.autoPlay ? "#fa5252" : "#40c057"
            onClicked: {
                stage.autoPlay = !stage.autoPlay
                stage.send("btnauto", stage.autoPlay ? "1" : "0")
            }
        }
        CommandButton { text: "单词速记"; command: "btndcsj"; width: 100; height: 58; fontSize: 18; tint: "#be4bdb"; onClicked: stage.autoPlay = false }
        CommandButton { text: "本词巩固"; command: "btnbcgg"; width: 100; height: 58; fontSize: 18; tint: "#f76707"; onClicked: stage.autoPlay = false }
        CommandButton { text: "快乐练习"; command: "btnkllx"; width: 100; height: 58; fontSize: 18; tint: "#12b886"; onClicked: stage.autoPlay = false }
        CommandButton {
            text: "目录"; width: 100; height: 58; fontSize: 18; tint: "#fab005"
            onClicked: {
                stage.autoPlay = false
                stage.send("btnauto", "0")
                stage.catalogueOpen = true
                stage.send("btnmulu", "")
            }
        }
    }

    // The catalogue: every word; a tap shows it.
    Rectangle {
        visible: stage.catalogueOpen
        anchors.fill: parent
        color: "#f2fff8e1"
        Text {
            x: 24; y: 16
            text: "单词目录（共 " + stage.words.length + " 词）"
            color: "#8a4b00"
            font.family: host.font(Theme.fontName)
            font.pixelSize: 26
            font.bold: true
        }
        CommandButton {
            x: 640; y: 10
            height: 50; fontSize: 20
            text: "返回"; tint: "#4dabf7"
            onClicked: {
                stage.setValue("iListIndex", "")
                stage.send("choicebook", "")
            }
        }
        Flickable {
            x: 16; y: 70
            width: 736; height: 400
            contentHeight: grid.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Flow {
                id: grid
                width: parent.width
                spacing: 6
                Repeater {
                    model: stage.words
                    delegate: Rectangle {
                        width: 116; height: 40
                        radius: 10
                        color: area.containsMouse ? "#ffd8a8" : "#ffffff"
                        border.color: "#ffa94d"
                        border.width: 2
                        Text {
                            anchors.centerIn: parent
                            width: parent.width - 8
                            horizontalAlignment: Text.AlignHCenter
                            text: modelData
                            color: "#1864ab"
                            font.family: host.font("Arial")
                            font.pixelSize: 18
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 10
                        }
                        MouseArea {
                            id: area
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: {
                                stage.setValue("iListIndex", String(index))
                                stage.send("choicebook", "")
                            }
                        }
                    }
                }
            }
        }
    }
}
