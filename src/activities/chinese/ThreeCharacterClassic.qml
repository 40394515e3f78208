// The Three-Character Classic: a book whose pages are the item movies
// Data/RES/szj/<n>.dat (four lines each, read aloud with pinyin over the
// characters). A page that has been read turns by itself to the next one;
// the child can turn back and forth and leave with "btnexit".
import QtQuick
import Qinghe

Stage {
    id: stage

    property int page: 1
    property bool lastPage: false
    property bool continuous: true

    function open(n) {
        if (n < 1) return
        var previous = stage.page
        stage.page = n
        book.source = Qt.resolvedUrl("../RES/szj/" + n + ".dat")
        if (book.status === Loader.Error) {
            // No such page: the book has ended.
            stage.lastPage = true
            stage.page = previous
            book.source = Qt.resolvedUrl("../RES/szj/" + previous + ".dat")
        } else {
            stage.lastPage = false
        }
    }

    Component.onCompleted: open(1)

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#fff3d6" }
        GradientStop { position: 1.0; color: "#f5d9a8" }
    }

    TopBar {
        title: "三字经"
        icon: "📜"
        tint: "#b9770e"
    }

    Rectangle {
        id: frame
        x: 44; y: 70
        width: 680; height: 352
        radius: 18
        color: "#ffffff"
        border.color: "#d4a35a"
        border.width: 4
        clip: true
        Item {
            anchors.centerIn: parent
            width: 768; height: 480
            scale: Math.min((frame.width - 12) / 768, (frame.height - 12) / 480)
            Loader {
                id: book
                anchors.fill: parent
                asynchronous: false
            }
        }
    }

    Connections {
        target: book.item
        ignoreUnknownSignals: true
        function onDoneChanged() {
            if (book.item && book.item.done && stage.continuous) turn.restart()
        }
    }
    Timer {
        id: turn
        interval: 1200
        onTriggered: stage.open(stage.page + 1)
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 428
        spacing: 14
        CommandButton { height: 46; fontSize: 20; icon: "⬅️"; text: "上一页"; tint: "#3d8bfd"; enabled: stage.page > 1; onClicked: stage.open(stage.page - 1) }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: stage.lastPage ? "读完啦，真棒！" : "第 " + stage.page + " 页"
            color: "#7b4a12"
            font.family: host.font(Theme.fontName)
            font.pixelSize: 22
            font.bold: true
        }
        CommandButton { height: 46; fontSize: 20; text: "下一页 ➡️"; tint: "#3d8bfd"; onClicked: stage.open(stage.page + 1) }
        CommandButton {
            height: 46; fontSize: 20
            icon: stage.continuous ? "⏸️" : "▶️"
            text: stage.continuous ? "不连读" : "连着读"
            tint: "#b9770e"
            onClicked: stage.continuous = !stage.continuous
        }
    }
}
