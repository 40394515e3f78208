import QtQuick

// The root of every movie: a 768 x 480 stage, scaled and centred by the player.
// The host sets `frame` (GotoFrame) and `playing` (Play / Stop), and calls
// `callFrame` (TCallFrame) after it has handed variables over in `vars`.
Rectangle {
    id: stage

    // The frame the host moved the movie to; bind states or pages to it.
    property int frame: 0
    // False after the host stopped the movie; bind animations' `running` to it.
    property bool playing: true

    // The host ran the actions of `frame` on `target` ("_root" or a clip name).
    signal frameCalled(string target, int frame)

    // Untyped on purpose: the host calls it with variant arguments.
    function callFrame(target, frame) {
        stage.frameCalled(String(target), Number(frame))
    }
    // A command word to the form (FSCommand).
    function send(command, args) {
        host.fscommand(String(command), args === undefined ? "" : String(args))
    }
    // A variable as text ("" when never set).
    function value(name) {
        var v = vars[name]
        return v === undefined || v === null ? "" : String(v)
    }
    // Sets one of the movie's own variables, which the form may read back.
    function setValue(name, v) {
        host.setVariable(String(name), String(v))
    }

    width: 768
    height: 480
    color: Theme.background
    focus: true
}
