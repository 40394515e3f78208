// A hit letter bursting into coloured stars. The player is 178 x 152 and sits
// at the letter's corner, so the burst starts where the letter was (stage
// point 172, 84). Each Play starts it again; stopped, it shows nothing.
import QtQuick
import Qinghe

Stage {
    id: stage
    color: "transparent"

    readonly property point centre: Qt.point(172, 84)
    readonly property var colours: ["#ffeb3b", "#ff5252", "#69f0ae", "#40c4ff", "#e040fb", "#ffab40"]

    function burst() {
        sparks.progress = 0
        run.restart()
    }
    onPlayingChanged: playing ? burst() : run.stop()
    Component.onCompleted: if (playing) burst()

    Item {
        id: sparks
        anchors.fill: parent
        property real progress: 1
        visible: stage.playing && progress < 1

        // A ring that swells and fades.
        Rectangle {
            x: stage.centre.x - width / 2; y: stage.centre.y - height / 2
            width: 60 + sparks.progress * 380; height: width
            radius: width / 2
            color: "transparent"
            border.color: "#fff59d"
            border.width: 26 * (1 - sparks.progress) + 2
            opacity: 1 - sparks.progress
        }
        Repeater {
            model: 12
            Text {
                readonly property real angle: index * Math.PI / 6 + 0.2
                readonly property real reach: 40 + sparks.progress * (index % 2 ? 230 : 300)
                x: stage.centre.x + Math.cos(angle) * reach - width / 2
                y: stage.centre.y + Math.sin(angle) * reach - height / 2
                text: index % 3 === 0 ? "★" : "●"
                color: stage.colours[index % stage.colours.length]
                font.family: host.font("Arial")
                font.pixelSize: 110 * (1 - 0.6 * sparks.progress)
                opacity: 1 - sparks.progress * sparks.progress
                rotation: sparks.progress * 180
            }
        }
    }

    NumberAnimation {
        id: run
        target: sparks
        property: "progress"
        from: 0; to: 1
        duration: 450
        easing.type: Easing.OutCubic
    }
}
