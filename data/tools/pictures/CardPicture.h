#pragma once
// A card picture: the colour-emoji glyph of a thing on a soft background.
#include <QImage>
#include <QString>
#include <QStringList>

namespace pictures {

constexpr int kCardSize = 320;

// False when the emoji font has no glyph for one of the characters, which
// would otherwise give an empty card.
bool EmojiFontCovers(const QString& emoji);
// The background colour is chosen from `seed` (the file's path), so a card
// looks the same in every build.
QImage DrawCard(const QString& emoji, const QString& seed);

// A puzzle picture "ROW|A|B|C|D": a row of things separated by blanks, "？"
// where one is missing, over four answers lettered A to D (kPuzzleWidth x
// kPuzzleHeight).
constexpr int kPuzzleWidth = 900;
constexpr int kPuzzleHeight = 300;
bool IsPuzzle(const QString& recipe);
// The emoji of a puzzle, without the question mark; empty when it is not a
// row and four answers.
QStringList PuzzleThings(const QString& recipe);
QImage DrawPuzzle(const QString& recipe, const QString& seed);

}  // namespace pictures
