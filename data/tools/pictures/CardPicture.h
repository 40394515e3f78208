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
// looks the same in every build. `emoji` may also be a drawing, "draw:NAME"
// (DrawnPicture.h); one emoji fills the card; up to three separated by blanks
// stand side by side.
QImage DrawCard(const QString& emoji, const QString& seed);
QStringList CardThings(const QString& emoji);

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

// A quantity picture "A|B|C|D": four lettered panels, each a group of things
// separated by blanks (one to ten), to compare how many, how long or how heavy
// (kPanelsWidth x kPanelsHeight). Four parts tell it from a puzzle's five.
constexpr int kPanelsWidth = 640;
constexpr int kPanelsHeight = 400;
bool IsPanels(const QString& recipe);
// The emoji of the panels; empty when a panel is empty or too full.
QStringList PanelThings(const QString& recipe);
QImage DrawPanels(const QString& recipe, const QString& seed);

// A counting picture "count:N THING [SETTING]": N of one thing (0 to 20) in a
// loose grid on a card, over a large faint SETTING (a basket, a tree, a nest)
// when one is given; with no thing to count the setting is required.
bool IsCount(const QString& recipe);
// The thing and the setting (possibly empty); empty when the recipe is not
// a count of 0 to 20 or counts nothing without a setting.
QStringList CountThings(const QString& recipe);
int CountOf(const QString& recipe);
QImage DrawCount(const QString& recipe, const QString& seed);

// An observation picture "look:LINES|A|B|C|D": up to four lines of things
// ("/" between lines, blanks between things, "·" an empty place) laid on one
// grid, over four lettered answers of one to four things each
// (kLookWidth x kLookHeight). A thing the emoji font lacks is a short text
// (a name, "①"), written in the Chinese font.
constexpr int kLookWidth = 900;
constexpr int kLookHeight = 420;
bool IsLook(const QString& recipe);
// The things of the lines and the answers; empty when the recipe is not one.
QStringList LookThings(const QString& recipe);
QImage DrawLook(const QString& recipe, const QString& seed);

}  // namespace pictures
