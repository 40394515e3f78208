// The text reader: the frame the item player lies in, the category named
// from "str_type", the title of the item on show ("str_biaoti") and the
// buttons to step, hear it again and open the catalogue.
import QtQuick
import Qinghe

Stage {
    id: stage

    readonly property var names: ({
        dzg: ["弟子规", "📜"], ywyx: ["语文游戏", "🎲"], tonghua: ["童话故事", "🧚"],
        cstory: ["寓言故事", "🦊"], estory: ["英语故事", "📕"], qssky: ["轻松说口语", "💬"],
        qwyx: ["趣味游戏", "🎈"], sxyx: ["数学游戏", "🔢"], sxjt: ["数学讲堂", "🧮"],
        txtd: ["图形天地", "🔷"], kjyfw: ["空间与方位", "🧭"], kllx: ["快乐连线", "✏️"],
        bzyzb: ["布置与装扮", "🎀"], qwts: ["趣味填色", "🖍️"], gwxzz: ["跟我学折纸", "🦢"],
        qqb: ["七巧板", "🧩"]
    })
    readonly property var category: names[stage.value("str_type")] || ["读一读", "📖"]

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#fff6e0" }
        GradientStop { position: 1.0; color: "#ffe2b8" }
    }

    TopBar {
        title: stage.category[0]
        icon: stage.category[1]
        tint: "#e67e22"
    }


    // Where the item player goes.
    Rectangle {
        x: 42; y: 66
        width: 532; height: 402
        radius: 20
        color: "#ffffff"
        border.color: "#f0b46c"
        border.width: 4
        Text {
            anchors.centerIn: parent
            visible: stage.value("str_biaoti") === ""
            text: "这里还没有内容"
            color: "#b08a5a"
            font.family: host.font(Theme.fontName)
            font.pixelSize: 26
        }
    }

    // The play list hides at the left edge.
    Rectangle {
        x: 0; y: 180
        width: 16; height: 120
        radius: 6
        color: "#e67e22"
        opacity: 0.7
        Text {
            anchors.centerIn: parent
            text: "›"
            color: "white"
            font.pixelSize: 20
            font.bold: true
        }
    }

    Column {
        x: 590; y: 80
        spacing: 14
        Text {
            width: 164
            horizontalAlignment: Text.AlignHCenter
            text: stage.value("str_biaoti")
            wrapMode: Text.Wrap
            color: "#8a4b08"
            font.family: host.font(Theme.fontName)
            font.pixelSize: 22
            font.bold: true
        }
        CommandButton { width: 164; icon: "⬅️"; text: "上一个"; command: "btnprev"; tint: "#3d8bfd" }
        CommandButton { width: 164; text: "下一个 ➡️"; command: "btnnext"; tint: "#3d8bfd" }
        CommandButton { width: 164; icon: "🔁"; text: "再读一遍"; command: "btnplay"; tint: "#ff8c42" }
        CommandButton { width: 164; icon: "📚"; text: "目录"; command: "btnmulu"; tint: "#9b6dd6" }
    }

    Text {
        x: 590; y: 440
        width: 164
        horizontalAlignment: Text.AlignHCenter
        text: "双击画面可以放大"
        color: "#8a4b08"
        font.family: host.font(Theme.fontName)
        font.pixelSize: 16
    }
}
