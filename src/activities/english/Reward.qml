// The reward at the end of a timed keyboard run: a trophy among twinkling stars.
import QtQuick
import Qinghe

Stage {
    id: stage

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#1a237e" }
        GradientStop { position: 1.0; color: "#4a148c" }
    }

    Repeater {
        model: 18
        Text {
            x: (index * 137) % 740
            y: 20 + (index * 89) % 420
            text: "★"
            color: ["#ffeb3b", "#ff80ab", "#80d8ff"][index % 3]
            font.family: host.font("Arial")
            font.pixelSize: 22 + (index % 4) * 8
            SequentialAnimation on opacity {
                running: stage.playing
                loops: Animation.Infinite
                PauseAnimation { duration: (index % 6) * 180 }
                NumberAnimation { from: 1; to: 0.2; duration: 700 }
                NumberAnimation { from: 0.2; to: 1; duration: 700 }
            }
        }
    }

    Text {
        id: trophy
        anchors.horizontalCenter: parent.horizontalCenter
        y: 70
        text: "🏆"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 170
        SequentialAnimation on scale {
            running: stage.playing
            loops: Animation.Infinite
            NumberAnimation { from: 1.0; to: 1.08; duration: 600; easing.type: Easing.InOutQuad }
            NumberAnimation { from: 1.08; to: 1.0; duration: 600; easing.type: Easing.InOutQuad }
        }
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 320
        text: "练习完成啦，你真棒！"
        color: "#fff59d"
        style: Text.Outline
        styleColor: "#e65100"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 52
        font.bold: true
    }
}
