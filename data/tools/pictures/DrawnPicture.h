#pragma once
// Card pictures drawn with QPainter where no emoji shows the thing honestly
// (a Chinese cabbage, an erhu, a plain rectangle): a table cell "draw:NAME"
// instead of an emoji, NAME one of Drawings.inc.
#include <QPainter>
#include <QString>

namespace pictures {

// "draw:..." asks for a drawing rather than an emoji.
bool IsDrawing(const QString& recipe);
// False for a "draw:" cell whose name has no recipe.
bool KnowsDrawing(const QString& recipe);
// Draws the thing over a card's background, filling the card's middle as an
// emoji glyph would.
void DrawDrawing(QPainter& painter, const QString& recipe, int cardSize);

}  // namespace pictures
