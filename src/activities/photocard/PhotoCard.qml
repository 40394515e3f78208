// The photo card: the child's picture, name, age and hobby. Twelve
// ready-made pictures (Data/picture/LookRec/tx01.png ... tx12.png, named to
// the program relative to its folder) and three slots for own photos, which
// the program fills ("btnself1..3", then "stra".."strc" and "str_tran" with
// a call of "film_zdy1"). Saving sends "name$age$hobby".
import QtQuick
import Qinghe

Stage {
    id: stage

    // The picture picked here, not yet saved ("" for the saved one).
    property string chosen: ""
    readonly property var slots: ["stra", "strb", "strc"]
    readonly property string shown: chosen !== "" ? chosen : stage.value("str_selfimg")

    function choose(path) {
        if (path === "") return
        stage.chosen = path
        stage.send("myself", path)
    }
    function save() {
        var name = stage.nameField.text.trim()
        if (Array.from(name).length < 2) { stage.send("btnsavenamenone"); return }
        stage.send("btnsave", name + "$" + stage.ageField.text.trim() + "$" + stage.hobbyField.text.trim())
    }

    onFrameCalled: function (target, frame) {
        if (target === "_root") {
            stage.nameField.text = stage.value("str_name")
            stage.ageField.text = stage.value("str_age")
            stage.hobbyField.text = stage.value("str_love")
        } else if (target === "film_zdy1") {
            var slot = Number(stage.value("str_tran")) - 1
            if (slot >= 0 && slot < 3) stage.choose(stage.value(stage.slots[slot]))
        }
    }

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#fff3e0" }
        GradientStop { position: 1.0; color: "#e1f5fe" }
    }

    Text {
        x: 20; y: 10
        text: "📸 大头贴"
        color: "#e65100"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 34
        font.bold: true
    }
    CommandButton {
        x: 640; y: 8
        width: 116; height: 48; fontSize: 20
        icon: "🏠"; text: "返回"
        command: "btnexit"
        tint: "#e5534b"
    }

    // The card itself.
    Rectangle {
        x: 16; y: 66
        width: 260; height: 402
        radius: 20
        color: "#ffffff"
        border.color: "#ffb74d"
        border.width: 4

        Rectangle {
            id: frame
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            width: 150; height: 150
            radius: 75
            clip: true
            color: "#fff8e1"
            border.color: "#ff8c42"
            border.width: 4
            VarPicture {
                anchors.fill: parent
                anchors.margins: 4
                source: stage.shown
                placeholder: "🧒"
                fillMode: Image.PreserveAspectCrop
            }
        }

        Column {
            x: 14; y: 178
            spacing: 8
            Repeater {
                model: [
                    { label: "姓名", hint: "宝宝的名字" },
                    { label: "年龄", hint: "几岁了" },
                    { label: "爱好", hint: "喜欢做什么" }
                ]
                delegate: Row {
                    spacing: 8
                    Text {
                        width: 56; height: 44
                        verticalAlignment: Text.AlignVCenter
                        text: modelData.label
                        color: "#6d4c41"
                        font.family: host.font(Theme.fontName)
                        font.pixelSize: 22
                        font.bold: true
                    }
                    Rectangle {
                        width: 168; height: 44
                        radius: 10
                        color: "#fffdf7"
                        border.color: field.activeFocus ? "#ff8c42" : "#d7ccc8"
                        border.width: 2
                        TextInput {
                            id: field
                            anchors.fill: parent
                            anchors.margins: 8
                            verticalAlignment: TextInput.AlignVCenter
                            clip: true
                            maximumLength: index === 1 ? 3 : 12
                            color: "#3e2723"
                            font.family: host.font(Theme.fontName)
                            font.pixelSize: 22
                            Component.onCompleted: {
                                text = stage.value(["str_name", "str_age", "str_love"][index])
                                if (index === 0) stage.nameField = field
                                else if (index === 1) stage.ageField = field
                                else stage.hobbyField = field
                            }
                        }
                        Text {
                            visible: field.text === "" && !field.activeFocus
                            anchors.verticalCenter: parent.verticalCenter
                            x: 8
                            text: modelData.hint
                            color: "#bcaaa4"
                            font.family: host.font(Theme.fontName)
                            font.pixelSize: 18
                        }
                    }
                }
            }
        }

        CommandButton {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 340
            width: 200; height: 50; fontSize: 22
            icon: "💾"; text: "保存"
            tint: "#4caf50"
            onClicked: stage.save()
        }
    }

    property Item nameField: Item { property string text: "" }
    property Item ageField: Item { property string text: "" }
    property Item hobbyField: Item { property string text: "" }

    Text {
        x: 296; y: 68
        text: "选一个头像"
        color: "#6d4c41"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 22
        font.bold: true
    }
    Grid {
        x: 296; y: 102
        columns: 6
        spacing: 10
        Repeater {
            model: 12
            delegate: Rectangle {
                readonly property string file: "tx" + (index < 9 ? "0" : "") + (index + 1) + ".png"
                readonly property string named: "Data/picture/LookRec/" + file
                width: 66; height: 66
                radius: 14
                color: stage.chosen === named ? "#ffe0b2" : "#ffffff"
                border.color: stage.chosen === named ? "#ff8c42" : "#ffe0b2"
                border.width: 3
                VarPicture {
                    anchors.fill: parent
                    anchors.margins: 5
                    folder: "strpath"
                    source: file
                }
                MouseArea { anchors.fill: parent; onClicked: stage.choose(named) }
            }
        }
    }

    Text {
        x: 296; y: 262
        text: "我的照片"
        color: "#6d4c41"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 22
        font.bold: true
    }
    Row {
        x: 296; y: 296
        spacing: 16
        Repeater {
            model: 3
            delegate: Column {
                // Not "path": the picture inside has a property of that name.
                readonly property string photo: stage.value(stage.slots[index])
                spacing: 6
                Rectangle {
                    width: 138; height: 110
                    radius: 14
                    clip: true
                    color: "#ffffff"
                    border.color: photo !== "" && stage.chosen === photo ? "#ff8c42" : "#b3e5fc"
                    border.width: 3
                    VarPicture {
                        anchors.fill: parent
                        anchors.margins: 5
                        source: photo
                        placeholder: "🖼️"
                        fillMode: Image.PreserveAspectCrop
                    }
                    MouseArea { anchors.fill: parent; onClicked: stage.choose(photo) }
                }
                CommandButton {
                    width: 138; height: 44; fontSize: 18
                    icon: "📂"; text: "选照片"
                    command: "btnself" + (index + 1)
                    tint: "#3d8bfd"
                }
            }
        }
    }
}
