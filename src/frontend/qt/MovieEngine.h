#pragma once
// The one QML engine every movie control shares. Our component library lives
// in the data folder (Data/qml), so movies say `import Qinghe`.
class QQmlEngine;

namespace qt {

QQmlEngine& MovieEngine();
// Frees the engine (before the application object goes).
void ReleaseMovieEngine();

}  // namespace qt
