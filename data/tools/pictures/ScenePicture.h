#pragma once
// A scene picture: emoji spread over a coloured ground so that every piece of
// a jigsaw cut from it shows something.
#include <QImage>
#include <QString>
#include <QStringList>

namespace pictures {

constexpr int kSceneWidth = 260;
constexpr int kSceneHeight = 246;

// The emoji of a scene, separated by spaces.
QStringList SceneEmoji(const QString& emoji);
// One emoji in every cell of a 4 x 5 grid, taken in turn from the list; the
// ground and the small shifts come from `seed`, so a scene looks the same in
// every build.
QImage DrawScene(const QStringList& emoji, const QString& seed);

}  // namespace pictures
