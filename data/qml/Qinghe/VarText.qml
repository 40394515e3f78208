import QtQuick

// A text showing one movie variable; a carriage return in it breaks the line.
Text {
    id: field

    property string name
    property string prefix
    property string suffix
    // Shown while the variable is empty or unset.
    property string fallback
    property string fontName: Theme.fontName

    readonly property string value: {
        var v = vars[field.name]
        return v === undefined || v === null ? "" : String(v).replace(/\r\n?/g, "\n")
    }

    text: value === "" ? fallback : prefix + value + suffix
    color: Theme.text
    font.family: host.font(fontName)
    font.pixelSize: Theme.bodyText
    wrapMode: Text.Wrap
}
