// Connect the dots (a template: the data build puts one row of a dots table
// into `item`). Numbered dots (Dots: "x,y" on a 100 x 100 grid) wait to be
// joined in order: a click on the next one draws the line to it and says its
// number, the last one joins back to the first, and then the picture
// (Picture) appears inside the shape. The task (S1) is read at the start, the
// praise (S2) at the end; a click on any other dot makes the next one wave.
import QtQuick
import Qinghe

Stage {
    id: stage

    property var item: ({})

    readonly property var sky: String(item.Sky === undefined ? "#bfe6ff,#f4fbff" : item.Sky).split(",")
    readonly property var dots: parse(item.Dots)
    readonly property real grid: 3.5
    property int reached: 0

    // A click went to another dot than the next one, which then waves.
    signal nudge()
    readonly property bool finished: dots.length > 0 && reached >= dots.length

    function parse(cell) {
        return String(cell === undefined ? "" : cell).split(" ").filter(function (p) { return p !== "" })
            .map(function (p) { var xy = p.split(","); return { x: Number(xy[0]), y: Number(xy[1]) } })
    }
    function say(column) {
        if (item.speech !== undefined && item.speech[column] !== undefined)
            host.playSound(Qt.resolvedUrl("../../" + item.speech[column]))
    }
    function touch(i) {
        if (stage.finished || i < stage.reached) return
        if (i !== stage.reached) {
            stage.nudge()
            return
        }
        stage.reached = i + 1
        host.playSound(Qt.resolvedUrl("../../sound/Number/" + (i + 1) + ".mp3"))
        board.requestPaint()
        if (stage.finished) praise.start()
    }
    function restart() {
        stage.reached = 0
        board.requestPaint()
        stage.say("Say1")
    }

    Timer { id: start; interval: 300; onTriggered: stage.say("Say1") }
    Timer { id: praise; interval: 900; onTriggered: stage.say("Say2") }
    Component.onCompleted: start.start()

    gradient: Gradient {
        GradientStop { position: 0.0; color: stage.sky[0] }
        GradientStop { position: 1.0; color: stage.sky.length > 1 ? stage.sky[1] : stage.sky[0] }
    }

    Rectangle {
        x: 12; y: 8
        width: 744; height: 68
        radius: 18
        color: "#fffdf4"
        border.color: "#f0c46c"
        border.width: 3
        Text {
            anchors.fill: parent
            anchors.margins: 12
            verticalAlignment: Text.AlignVCenter
            text: item.S1 === undefined ? "" : String(item.S1)
            wrapMode: Text.Wrap
            color: Theme.text
            font.family: host.font(Theme.fontName)
            font.pixelSize: 24
        }
    }

    // The paper the dots lie on.
    Rectangle {
        id: paper
        x: 184; y: 84
        width: 400; height: 392
        radius: 22
        color: "#ffffff"
        border.color: "#d8d2c0"
        border.width: 3

        Text {
            anchors.centerIn: parent
            text: item.Picture === undefined ? "" : String(item.Picture)
            font.family: host.font(Theme.fontName)
            font.pixelSize: 150
            opacity: stage.finished ? 0.9 : 0
            scale: stage.finished ? 1 : 0.4
            Behavior on opacity { NumberAnimation { duration: 700 } }
            Behavior on scale { NumberAnimation { duration: 700; easing.type: Easing.OutBack } }
        }

        Canvas {
            id: board
            anchors.fill: parent
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                if (stage.reached < 2) return
                ctx.lineWidth = 6
                ctx.lineCap = "round"
                ctx.lineJoin = "round"
                ctx.strokeStyle = stage.finished ? "#ff8c42" : "#3d8bfd"
                ctx.beginPath()
                for (var i = 0; i < stage.reached; ++i) {
                    var px = 20 + stage.dots[i].x * stage.grid
                    var py = 20 + stage.dots[i].y * stage.grid
                    if (i === 0) ctx.moveTo(px, py)
                    else ctx.lineTo(px, py)
                }
                if (stage.finished) ctx.closePath()
                ctx.stroke()
            }
        }

        Repeater {
            model: stage.dots.length
            delegate: Rectangle {
                id: dot
                readonly property bool done: index < stage.reached
                readonly property bool next: index === stage.reached
                x: 20 + stage.dots[index].x * stage.grid - width / 2
                y: 20 + stage.dots[index].y * stage.grid - height / 2
                width: 40; height: 40
                radius: 20
                color: done ? "#4caf50" : next ? "#ffb74d" : "#ffffff"
                border.color: done ? "#2e7d32" : next ? "#e65100" : "#9e9e9e"
                border.width: 3
                Text {
                    anchors.centerIn: parent
                    text: index + 1
                    color: dot.done ? "#ffffff" : Theme.text
                    font.family: host.font(Theme.fontName)
                    font.pixelSize: 20
                    font.bold: true
                }
                SequentialAnimation on scale {
                    running: dot.next && stage.playing
                    loops: Animation.Infinite
                    NumberAnimation { from: 1; to: 1.25; duration: 500 }
                    NumberAnimation { from: 1.25; to: 1; duration: 500 }
                }
                SequentialAnimation {
                    id: wave
                    NumberAnimation { target: dot; property: "rotation"; to: 25; duration: 90 }
                    NumberAnimation { target: dot; property: "rotation"; to: -25; duration: 180 }
                    NumberAnimation { target: dot; property: "rotation"; to: 0; duration: 90 }
                }
                Connections {
                    target: stage
                    function onNudge() { if (dot.next) wave.restart() }
                }
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -8
                    cursorShape: Qt.PointingHandCursor
                    onClicked: stage.touch(index)
                }
            }
        }
    }

    Column {
        x: 600; y: 100
        spacing: 14
        Text {
            text: stage.finished ? "🎉" : "✏️ " + stage.reached + " / " + stage.dots.length
            color: Theme.text
            font.family: host.font(Theme.fontName)
            font.pixelSize: 30
        }
        CommandButton {
            height: 50; fontSize: 20
            text: "🔁 重来"
            tint: "#3d8bfd"
            onClicked: stage.restart()
        }
        CommandButton {
            visible: stage.finished
            height: 50; fontSize: 20
            text: "下一个 ➡️"
            tint: "#4caf50"
            command: "btnnext"
        }
    }
}
