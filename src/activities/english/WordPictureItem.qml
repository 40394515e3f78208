// The picture movie of one word (a template: the data build puts one row of
// the word table into `item` and writes Data/sound/EngLish/<stem>.mp3). The
// picture drawn from its emoji hops in and sways a little; a tap makes it hop
// again (the program speaks the word on the tap).
import QtQuick
import Qinghe

Stage {
    id: stage

    property var item: ({})

    color: "#ffffff"

    Image {
        id: picture
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -30
        width: 400; height: 400
        fillMode: Image.PreserveAspectFit
        source: Qt.resolvedUrl("../../picture/EngLish/" + item.EnglishName + ".png")
        transformOrigin: Item.Bottom
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 418
        text: item.EnglishName
        color: "#1864ab"
        font.family: host.font("Arial")
        font.pixelSize: 40
        font.bold: true
    }

    SequentialAnimation {
        id: hop
        running: true
        NumberAnimation { target: picture; property: "scale"; from: 0.3; to: 1.1; duration: 350; easing.type: Easing.OutBack }
        NumberAnimation { target: picture; property: "scale"; to: 1.0; duration: 150 }
        NumberAnimation { target: picture; property: "rotation"; to: 6; duration: 250; easing.type: Easing.InOutSine }
        NumberAnimation { target: picture; property: "rotation"; to: -6; duration: 500; easing.type: Easing.InOutSine }
        NumberAnimation { target: picture; property: "rotation"; to: 0; duration: 250; easing.type: Easing.InOutSine }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: hop.restart()
    }
}
