// The about page: name, version and the credits of the data folder, which
// the form hands over as the Markdown text of Data/CREDITS.md.
import QtQuick
import Qinghe

Stage {
    id: stage

    TopBar {
        id: bar
        title: "关于青禾书童"
        icon: "🌱"
        tint: Theme.green
    }

    Text {
        id: version
        x: 16
        y: 70
        width: 736
        text: "青禾书童 " + (stage.value("str_version") || "") + "  ·  给一到十二岁孩子的学习软件"
        color: Theme.text
        font.family: host.font(Theme.fontName)
        font.pixelSize: Theme.smallText
        font.bold: true
    }

    Rectangle {
        x: 12
        y: 100
        width: 744
        height: 368
        radius: Theme.radius
        color: Theme.panel

        // One text per paragraph or table, made as it scrolls into view:
        // laying the whole file out at once held the page back 170 ms.
        ListView {
            id: page
            anchors.fill: parent
            anchors.margins: 12
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            spacing: 6
            model: (stage.value("str_credits") || "").split(/\n\s*\n/)
                .filter(function (block) { return block.trim() !== "" })
            delegate: Text {
                width: ListView.view.width
                text: modelData
                textFormat: Text.MarkdownText
                wrapMode: Text.Wrap
                color: Theme.text
                font.family: host.font(Theme.fontName)
                font.pixelSize: 15
            }
        }
    }
}
