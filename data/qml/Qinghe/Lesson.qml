import QtQuick

// A short lesson that plays by itself: pages of a sentence, read aloud, and a
// row of cells that pop in one thing after another. A cell is a text of things
// separated by blanks ("🐰 🐰 🐰", "5"); a cell that is only ">", "<" or "="
// stands as a big sign between the others. The narration of page n is
// Data/sound/lesson/<say>.mp3. The right edge is left free for the form's
// lesson panel.
Stage {
    id: lesson

    property string title
    property string icon: "🎬"
    property color tint: "#00897b"
    // [{ say, text, cells: [..], sizes: [..] (optional scale of each cell) }]
    property var pages: []
    property int page: 0
    readonly property var current: lesson.pages.length > 0 ? lesson.pages[lesson.page] : ({ text: "", cells: [] })
    readonly property bool last: lesson.page >= lesson.pages.length - 1
    readonly property int usedWidth: 620

    function say() {
        if (lesson.current.say)
            host.playSound(Qt.resolvedUrl("../../sound/lesson/" + lesson.current.say + ".mp3"))
    }
    function show(n) {
        lesson.page = Math.max(0, Math.min(n, lesson.pages.length - 1))
        lesson.say()
        cells.shown = 0
        pop.restart()
        turn.restart()
    }
    Component.onCompleted: lesson.show(0)

    // Time for the sentence to be read, then the next page.
    Timer {
        id: turn
        interval: 1800 + 300 * String(lesson.current.text).length
        running: false
        onTriggered: if (!lesson.last) lesson.show(lesson.page + 1)
    }

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#e0f7f4" }
        GradientStop { position: 1.0; color: "#fff6e0" }
    }

    Rectangle {
        width: lesson.usedWidth; height: 64
        color: lesson.tint
        Text {
            anchors.verticalCenter: parent.verticalCenter
            x: 20
            text: lesson.icon + " " + lesson.title
            color: "#ffffff"
            font.family: host.font(Theme.fontName)
            font.pixelSize: Theme.titleText
            font.bold: true
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right; anchors.rightMargin: 16
            text: (lesson.page + 1) + " / " + lesson.pages.length
            color: "#ffffff"
            font.family: host.font("Arial")
            font.pixelSize: 22
        }
    }

    // The things of the page.
    Rectangle {
        x: 14; y: 78
        width: lesson.usedWidth - 28; height: 206
        radius: 22
        color: "#ffffff"
        border.color: Qt.lighter(lesson.tint, 1.6)
        border.width: 4

        Row {
            id: cells
            anchors.centerIn: parent
            spacing: 14
            property int shown: 0
            Repeater {
                model: lesson.current.cells
                Item {
                    readonly property var things: String(modelData).split(" ").filter(function(t) { return t !== "" })
                    readonly property bool sign: modelData === ">" || modelData === "<" || modelData === "="
                    readonly property real size: lesson.current.sizes ? lesson.current.sizes[index] : 1
                    readonly property int before: {
                        var n = 0
                        for (var i = 0; i < index; ++i)
                            n += String(lesson.current.cells[i]).split(" ").filter(function(t) { return t !== "" }).length
                        return n
                    }
                    width: sign ? 60 : Math.min(4, things.length) * 52 * size + 16
                    height: sign ? 120 : Math.ceil(things.length / 4) * 56 * size + 16
                    anchors.bottom: parent ? parent.bottom : undefined
                    Rectangle {
                        visible: !parent.sign
                        anchors.fill: parent
                        radius: 14
                        color: "#f4fbff"
                        border.color: "#b3e5fc"
                        border.width: 2
                    }
                    Text {
                        visible: parent.sign
                        anchors.centerIn: parent
                        text: modelData
                        color: "#e65100"
                        font.family: host.font("Arial")
                        font.pixelSize: 72
                        font.bold: true
                        opacity: cells.shown > parent.before ? 1 : 0
                        Behavior on opacity { NumberAnimation { duration: 300 } }
                    }
                    Grid {
                        visible: !parent.sign
                        anchors.centerIn: parent
                        columns: 4
                        Repeater {
                            model: parent.parent.things
                            Text {
                                width: 52 * parent.parent.size; height: 56 * parent.parent.size
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                text: modelData
                                font.family: host.font(modelData.length > 2 ? Theme.fontName : "Arial")
                                font.pixelSize: 42 * parent.parent.size
                                font.bold: true
                                color: "#1565c0"
                                scale: cells.shown > parent.parent.before + index ? 1 : 0
                                Behavior on scale { NumberAnimation { duration: 260; easing.type: Easing.OutBack } }
                            }
                        }
                    }
                }
            }
        }
        Timer {
            id: pop
            interval: 220
            repeat: true
            onTriggered: {
                cells.shown += 1
                if (cells.shown > 40)
                    stop()
            }
        }
    }

    // The sentence.
    Text {
        x: 24; y: 296
        width: lesson.usedWidth - 48
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        text: lesson.current.text
        color: Theme.text
        font.family: host.font("楷体")
        font.pixelSize: 27
        lineHeight: 1.15
    }

    Row {
        x: 24; y: 410
        spacing: 14
        CommandButton {
            width: 150; height: 56; fontSize: 22
            text: "上一页"; icon: "⬅"
            tint: lesson.page > 0 ? lesson.tint : Theme.disabled
            onClicked: if (lesson.page > 0) lesson.show(lesson.page - 1)
        }
        CommandButton {
            width: 150; height: 56; fontSize: 22
            text: "听一听"; icon: "🔊"
            tint: Theme.blue
            onClicked: lesson.say()
        }
        CommandButton {
            width: 150; height: 56; fontSize: 22
            text: "下一页"; icon: "➡"
            tint: !lesson.last ? lesson.tint : Theme.disabled
            onClicked: if (!lesson.last) lesson.show(lesson.page + 1)
        }
    }
}
