// The idle movie: a form that must fall silent loads it. Nothing moves,
// nothing sounds, nothing takes a click.
import QtQuick
import Qinghe

Stage {
    color: "#1b2026"
}
