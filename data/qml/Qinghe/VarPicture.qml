import QtQuick

// A picture whose file the program hands over in a variable, in any of its
// path forms ("file:///" + URL form, bare URL form, any letter case). The
// variable `name` holds the file (or `source` does), joined to the value of
// the variable `folder` and to `suffix`. Shows `placeholder` until it loads.
Item {
    id: picture

    property string name
    property string source
    property string folder
    property string suffix
    property string placeholder
    property int fillMode: Image.PreserveAspectFit

    readonly property string path: {
        var base = picture.folder !== "" && vars[picture.folder] !== undefined ? String(vars[picture.folder]) : ""
        var file = picture.name !== "" ? (vars[picture.name] === undefined ? "" : String(vars[picture.name]))
                                       : picture.source
        return file === "" ? "" : base + file + picture.suffix
    }
    readonly property bool ready: image.status === Image.Ready

    implicitWidth: 200
    implicitHeight: 200

    Image {
        id: image
        anchors.fill: parent
        source: picture.path === "" ? "" : host.resolve(picture.path)
        fillMode: picture.fillMode
        smooth: true
        mipmap: true
    }

    Text {
        visible: !picture.ready && picture.placeholder !== ""
        anchors.centerIn: parent
        text: picture.placeholder
        font.family: host.font(Theme.fontName)
        font.pixelSize: Math.min(picture.width, picture.height) * 0.5
    }
}
