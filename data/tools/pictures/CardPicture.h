#pragma once
// A card picture: the colour-emoji glyph of a thing on a soft background.
#include <QImage>
#include <QString>

namespace pictures {

constexpr int kCardSize = 320;

// False when the emoji font has no glyph for one of the characters, which
// would otherwise give an empty card.
bool EmojiFontCovers(const QString& emoji);
// The background colour is chosen from `seed` (the file's path), so a card
// looks the same in every build.
QImage DrawCard(const QString& emoji, const QString& seed);

}  // namespace pictures
