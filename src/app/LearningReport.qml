// The learning report for a parent: answers and minutes of the last 30 days
// as bars, accuracy per area and activity, the items most often missed, and
// buttons to save the report as a page or clear the record. The form hands
// the figures over as JSON and calls frame 1.
import QtQuick
import Qinghe

Stage {
    id: stage

    property var days: []
    property var accuracy: []
    property var missed: []
    readonly property bool empty: stage.value("bempty") === "1"

    function parsed(name) {
        try {
            var v = JSON.parse(stage.value(name))
            return Array.isArray(v) ? v : []
        } catch (e) {
            return []
        }
    }
    function percent(right, answers) {
        return answers > 0 ? Math.round(100 * right / answers) : 0
    }

    onFrameCalled: function(target, frame) {
        if (frame !== 1)
            return
        stage.days = stage.parsed("str_days")
        stage.accuracy = stage.parsed("str_accuracy")
        stage.missed = stage.parsed("str_missed")
    }

    TopBar {
        id: bar
        title: "学习记录"
        icon: "📒"
        tint: Theme.blue
    }

    Text {
        id: summary
        x: 16
        y: 70
        width: 736
        text: (stage.value("str_name") !== "" ? stage.value("str_name") : "小朋友") + " 共学习 "
              + (stage.value("txtdays") || "0") + " 天  ·  本周得到 ⭐ " + (stage.value("txtstars") || "0")
              + " 颗  ·  一共答了 " + (stage.value("txttotal") || "0") + " 道题"
        color: Theme.text
        font.family: host.font(Theme.fontName)
        font.pixelSize: Theme.smallText
        elide: Text.ElideRight
    }

    // The kind word for a journal with nothing in it, instead of empty axes.
    Column {
        visible: stage.empty
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 10
        spacing: 14
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "🌱"
            font.family: host.font(Theme.fontName)
            font.pixelSize: 72
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            text: "还没有学习记录哦。\n做几道练习题，这里就会画出每天的进步！"
            color: Theme.text
            font.family: host.font(Theme.fontName)
            font.pixelSize: Theme.bodyText
        }
    }

    // A panel with a heading.
    component Panel: Rectangle {
        property string heading
        default property alias content: inside.data
        color: Theme.panel
        radius: 12
        border.color: "#eadfca"
        Text {
            id: head
            x: 10
            y: 5
            text: parent.heading
            color: Theme.text
            font.family: host.font(Theme.fontName)
            font.pixelSize: Theme.smallText
            font.bold: true
        }
        Item {
            id: inside
            x: 8
            y: head.y + head.height + 4
            width: parent.width - 16
            height: parent.height - y - 6
        }
    }

    // Thirty bars, one a day; the newest day at the right.
    component DayBars: Item {
        id: chart
        property string field
        property color tint
        property string unit
        readonly property real most: {
            var m = 0
            for (var i = 0; i < stage.days.length; ++i)
                m = Math.max(m, Number(stage.days[i][chart.field]))
            return m
        }
        Text {
            id: peak
            anchors.right: parent.right
            y: -22
            text: "最多 " + (chart.field === "m" ? chart.most.toFixed(1) : chart.most) + " " + chart.unit
            color: "#7a6e62"
            font.family: host.font(Theme.fontName)
            font.pixelSize: 14
        }
        Rectangle {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            width: parent.width
            height: 2
            color: "#c9bfae"
        }
        Repeater {
            model: stage.days
            Item {
                readonly property real slot: chart.width / Math.max(stage.days.length, 1)
                x: index * slot
                width: slot
                height: chart.height
                Rectangle {
                    readonly property real share: chart.most > 0 ? Number(modelData[chart.field]) / chart.most : 0
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 18
                    width: Math.max(2, parent.width * 0.7)
                    height: share > 0 ? Math.max(2, share * (chart.height - 20)) : 0
                    radius: 2
                    color: chart.tint
                }
                Text {
                    visible: index % 5 === 4 || index === stage.days.length - 1
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    text: String(modelData.d)
                    color: "#7a6e62"
                    font.family: host.font(Theme.fontName)
                    font.pixelSize: 12
                }
            }
        }
    }

    Panel {
        visible: !stage.empty
        x: 12
        y: 96
        width: 460
        height: 112
        heading: "每天答题数（最近 30 天）"
        DayBars {
            anchors.fill: parent
            field: "n"
            tint: Theme.blue
            unit: "题"
        }
    }

    Panel {
        visible: !stage.empty
        x: 12
        y: 214
        width: 460
        height: 112
        heading: "每天学习分钟（最近 30 天）"
        DayBars {
            anchors.fill: parent
            field: "m"
            tint: Theme.accent
            unit: "分钟"
        }
    }

    Panel {
        visible: !stage.empty
        x: 12
        y: 332
        width: 460
        height: 140
        heading: "正确率"
        ListView {
            anchors.fill: parent
            clip: true
            model: stage.accuracy
            spacing: 2
            delegate: Item {
                width: ListView.view.width
                height: 22
                Text {
                    x: modelData.level * 16
                    width: 170 - x
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.name
                    elide: Text.ElideRight
                    color: Theme.text
                    font.family: host.font(Theme.fontName)
                    font.pixelSize: modelData.level === 0 ? 16 : 14
                    font.bold: modelData.level === 0
                }
                Rectangle {
                    id: track
                    x: 176
                    anchors.verticalCenter: parent.verticalCenter
                    width: 180
                    height: 12
                    radius: 6
                    color: "#f0e6d2"
                    Rectangle {
                        width: parent.width * stage.percent(modelData.r, modelData.n) / 100
                        height: parent.height
                        radius: 6
                        color: Theme.green
                    }
                }
                Text {
                    x: 364
                    anchors.verticalCenter: parent.verticalCenter
                    text: stage.percent(modelData.r, modelData.n) + "%  " + modelData.r + "/" + modelData.n
                    color: Theme.text
                    font.family: host.font(Theme.fontName)
                    font.pixelSize: 13
                }
            }
        }
    }

    Panel {
        visible: !stage.empty
        x: 482
        y: 96
        width: 274
        height: 318
        heading: "最常答错的题（再练一练）"
        Text {
            visible: stage.missed.length === 0
            anchors.centerIn: parent
            text: "没有答错的题，真棒！👍"
            color: Theme.text
            font.family: host.font(Theme.fontName)
            font.pixelSize: Theme.smallText
        }
        ListView {
            anchors.fill: parent
            clip: true
            model: stage.missed
            delegate: Item {
                width: ListView.view.width
                height: 27
                Text {
                    id: rank
                    width: 24
                    anchors.verticalCenter: parent.verticalCenter
                    text: (index + 1) + "."
                    color: "#7a6e62"
                    font.family: host.font(Theme.fontName)
                    font.pixelSize: 14
                }
                Text {
                    x: 26
                    width: 118
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.i
                    elide: Text.ElideRight
                    color: Theme.text
                    font.family: host.font(Theme.fontName)
                    font.pixelSize: 17
                    font.bold: true
                }
                Text {
                    x: 146
                    width: 70
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.a
                    elide: Text.ElideRight
                    color: "#7a6e62"
                    font.family: host.font(Theme.fontName)
                    font.pixelSize: 13
                }
                Text {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: "✗ " + modelData.w
                    color: Theme.wrong
                    font.family: host.font(Theme.fontName)
                    font.pixelSize: 15
                    font.bold: true
                }
            }
        }
    }

    Row {
        x: 482
        y: 422
        spacing: 10
        CommandButton {
            height: 50
            width: 132
            fontSize: 18
            icon: "💾"
            text: "保存报告"
            tint: Theme.green
            command: "btnsave"
        }
        CommandButton {
            height: 50
            width: 132
            fontSize: 18
            icon: "🗑️"
            text: "清除记录"
            tint: Theme.red
            enabled: !stage.empty
            command: "btnclear"
        }
    }
}
