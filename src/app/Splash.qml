// The splash: the program's name and a rice sprout that grows while the
// program starts. The form's progress bar lies along the bottom edge, so
// nothing important sits in the lowest strip of the stage.
import QtQuick
import Qinghe

Stage {
    id: stage

    clip: true
    gradient: Gradient {
        GradientStop { position: 0.0; color: "#bfe6ff" }
        GradientStop { position: 0.62; color: "#fff6e0" }
    }

    // The sun, slowly turning its rays.
    Item {
        x: 612; y: 34; width: 110; height: 110
        Repeater {
            model: 8
            Rectangle {
                x: 51; y: -4; width: 8; height: 26; radius: 4
                color: "#ffc94d"
                transform: Rotation { origin.x: 4; origin.y: 59; angle: index * 45 }
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: 66; height: 66; radius: 33
            color: "#ffb703"
            border.color: "#ffd166"; border.width: 5
        }
        RotationAnimation on rotation {
            from: 0; to: 360; duration: 24000
            loops: Animation.Infinite
            running: stage.playing
        }
    }

    // Two clouds drifting across the sky.
    Repeater {
        model: [{ y: 46, w: 120, speed: 26000, start: 40 }, { y: 110, w: 90, speed: 34000, start: 380 }]
        Item {
            id: cloud
            y: modelData.y
            width: modelData.w
            height: modelData.w * 0.45
            Rectangle { x: 0; y: cloud.height * 0.35; width: cloud.width; height: cloud.height * 0.65; radius: height / 2; color: "white" }
            Rectangle { x: cloud.width * 0.18; y: 0; width: cloud.width * 0.5; height: cloud.height * 0.9; radius: height / 2; color: "white" }
            Rectangle { x: cloud.width * 0.45; y: cloud.height * 0.15; width: cloud.width * 0.4; height: cloud.height * 0.7; radius: height / 2; color: "white" }
            SequentialAnimation on x {
                running: stage.playing
                NumberAnimation { from: modelData.start; to: 780; duration: modelData.speed * (780 - modelData.start) / 900 }
                NumberAnimation { from: -cloud.width; to: 780; duration: modelData.speed; loops: Animation.Infinite }
            }
        }
    }

    // The field.
    Rectangle {
        x: -60; y: 356; width: 888; height: 240; radius: 120
        color: "#8fd16a"
    }
    Rectangle {
        x: 0; y: 392; width: 768; height: 88
        color: "#79c25a"
    }

    // The rice plant: blades spring from the ground, the stalk grows, two
    // leaves open and a golden ear bends over the top.
    Item {
        id: sprout
        property real growth
        readonly property real ground: 272
        readonly property real baseX: 110
        readonly property real stalkHeight: 200 * growth
        readonly property real stalkTop: ground - stalkHeight

        function clamp(v) { return Math.max(0, Math.min(1, v)) }

        x: 96; y: 120; width: 240; height: 272
        transformOrigin: Item.Bottom

        Repeater {
            model: [{ a: -34, h: 96 }, { a: -14, h: 132 }, { a: 16, h: 118 }, { a: 38, h: 86 }]
            Rectangle {
                x: sprout.baseX - 6
                y: sprout.ground - height
                width: 12; radius: 6
                height: modelData.h * sprout.clamp(sprout.growth * 1.8)
                color: index % 2 ? "#4caf50" : "#66bb6a"
                transformOrigin: Item.Bottom
                rotation: modelData.a
            }
        }
        Rectangle {
            x: sprout.baseX - 4; y: sprout.stalkTop
            width: 8; height: sprout.stalkHeight; radius: 4
            color: "#3f9b3a"
        }
        Rectangle {
            x: sprout.baseX - width; y: sprout.ground - sprout.stalkHeight * 0.55 - height / 2
            width: 80; height: 16; radius: 8
            color: "#5cb85c"
            transformOrigin: Item.Right
            rotation: 32
            scale: sprout.clamp(sprout.growth * 2.5 - 1)
        }
        Rectangle {
            x: sprout.baseX; y: sprout.ground - sprout.stalkHeight * 0.78 - height / 2
            width: 70; height: 14; radius: 7
            color: "#72c965"
            transformOrigin: Item.Left
            rotation: -30
            scale: sprout.clamp(sprout.growth * 2.5 - 1.3)
        }
        // Grains along an arc that starts at the stalk's top and droops right.
        Repeater {
            model: 8
            Rectangle {
                readonly property real angle: 8 + index * 20
                readonly property real radians: angle * Math.PI / 180
                readonly property real radius_: 36
                width: 13; height: 21; radius: 6.5
                x: sprout.baseX + radius_ - radius_ * Math.cos(radians) - width / 2
                y: sprout.stalkTop - radius_ * Math.sin(radians) - height / 2
                rotation: angle
                color: index % 2 ? "#f2c14e" : "#e8b33b"
                border.color: "#c9922a"; border.width: 1
                opacity: sprout.clamp((sprout.growth - 0.62 - index * 0.035) * 8)
            }
        }

        SequentialAnimation on growth {
            running: stage.playing
            NumberAnimation { from: 0.12; to: 1; duration: 2600; easing.type: Easing.OutCubic }
        }
        // A gentle sway once it has grown.
        SequentialAnimation on rotation {
            running: stage.playing
            loops: Animation.Infinite
            PauseAnimation { duration: 2800 }
            NumberAnimation { from: 0; to: 3; duration: 1200; easing.type: Easing.InOutSine }
            NumberAnimation { from: 3; to: -2; duration: 1600; easing.type: Easing.InOutSine }
            NumberAnimation { from: -2; to: 0; duration: 1000; easing.type: Easing.InOutSine }
        }
    }

    // The name, there from the first frame (start-up may be quick), with a
    // little bounce.
    Column {
        id: titles
        x: 300; y: 150
        spacing: 10

        Text {
            text: "青禾书童"
            color: "#2e7d32"
            style: Text.Outline
            styleColor: "#ffffff"
            font.family: host.font("微软雅黑")
            font.pixelSize: 96
            font.bold: true
            font.letterSpacing: 6
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "欢迎使用【青禾书童】"
            color: Theme.text
            font.family: host.font("微软雅黑")
            font.pixelSize: 30
            font.bold: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "🌱 快乐学习 · 天天长大 🌾"
            color: "#4e6b3a"
            font.family: host.font("微软雅黑")
            font.pixelSize: 22
        }

        NumberAnimation on scale {
            running: stage.playing
            from: 0.8; to: 1; duration: 900; easing.type: Easing.OutBack
        }
    }

    // Little dots that tell the child something is happening.
    Row {
        x: 470; y: 398
        spacing: 14
        Repeater {
            model: 3
            Rectangle {
                id: dot
                width: 16; height: 16; radius: 8
                color: "#ffffff"
                SequentialAnimation on opacity {
                    running: stage.playing
                    loops: Animation.Infinite
                    PauseAnimation { duration: index * 250 }
                    NumberAnimation { from: 0.25; to: 1; duration: 400 }
                    NumberAnimation { from: 1; to: 0.25; duration: 400 }
                    PauseAnimation { duration: (2 - index) * 250 }
                }
            }
        }
    }
}
