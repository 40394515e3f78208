/*
 * Renders the quiz pictures of the data build with Qt: single emoji cards, counting cards, puzzle
 * rows, four-panel quantity pictures and observation grids. Each Draw function builds a Canvas.
 * The Canvas fills an image, begins an antialiased painter and can lay a pastel card or box
 * ground, with the pastel picked by a stable hash of the seed. The Draw function then places
 * glyphs in computed cells and takes the image back from Finish. Each recipe kind also has an Is
 * test and a Things function, which splits the recipe into the emoji it needs or gives an empty
 * list when the recipe has the wrong shape. The Draw functions index recipe parts without checks
 * of their own, so they assume a recipe the matching Things function accepts.
 */
#include "CardPicture.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QMarginsF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>

#include "DrawnPicture.h"

namespace pictures {
namespace {

// The size is set in pixels, not points, so the glyph size is tied to the image's pixels.
QFont EmojiFont(int pixelSize) {
  QFont font;
  font.setFamilies({QStringLiteral("Noto Color Emoji")});
  font.setPixelSize(pixelSize);
  return font;
}

// Joiners and selectors shape the glyph but have none of their own.
bool IsModifier(char32_t character) {
  // The range 0x1F3FB to 0x1F3FF holds the five skin-tone modifiers; they are skipped like joiners
  // because they only alter the glyph before them.
  return character == 0x200D || character == 0xFE0F || character == 0xFE0E ||
         (character >= 0x1F3FB && character <= 0x1F3FF);
}

// FNV-1a: a stable hash (qHash is seeded per process).
quint32 StableHash(const QString& text) {
  // Starts from the 32-bit FNV offset basis; for each UTF-8 byte it XORs the byte in and then
  // multiplies by the FNV prime, wrapping modulo 2^32 because quint32 is unsigned.
  quint32 hash = 2166136261u;
  for (const char byte : text.toUtf8()) {
    hash ^= static_cast<unsigned char>(byte);
    hash *= 16777619u;
  }
  return hash;
}

QColor Pastel(const QString& seed) {
  static const std::array<QColor, 8> kPastels = {
      QColor(255, 226, 226), QColor(255, 239, 207), QColor(255, 250, 205), QColor(222, 247, 222),
      QColor(215, 240, 250), QColor(226, 230, 255), QColor(243, 226, 252), QColor(252, 231, 243)};
  // The hash modulo 8 picks one of eight fixed colours, so the same seed gives the same colour in
  // every run.
  return kPastels[StableHash(seed) % kPastels.size()];
}

void DrawBackground(QPainter& painter, const QColor& pastel) {
  // The card is inset by 4 px, to 312 x 312 at (4, 4). Half of the 4-px border stroke falls
  // outside the path, and this inset keeps that half inside the image.
  const QRectF card(4, 4, kCardSize - 8, kCardSize - 8);
  QPainterPath outline;
  outline.addRoundedRect(card, 36, 36);
  QLinearGradient fill(card.topLeft(), card.bottomLeft());
  fill.setColorAt(0, pastel.lighter(106));
  fill.setColorAt(1, pastel.darker(108));
  painter.fillPath(outline, fill);

  // The glow radius is 0.42 x 320 = 134.4 px from the centre, fading from mostly opaque white to
  // none, which lightens the middle where the glyph stands.
  QRadialGradient glow(card.center(), kCardSize * 0.42);
  glow.setColorAt(0, QColor(255, 255, 255, 210));
  glow.setColorAt(1, QColor(255, 255, 255, 0));
  painter.fillPath(outline, glow);

  painter.setPen(QPen(pastel.darker(125), 4));
  painter.drawPath(outline);
}

void DrawRoundedBox(QPainter& painter, const QRectF& box, const QColor& fill, const QColor& line) {
  QPainterPath outline;
  outline.addRoundedRect(box, 18, 18);
  painter.fillPath(outline, fill);
  painter.setPen(QPen(line, 3));
  painter.drawPath(outline);
}

// Every picture is drawn on one of these: an image with a smooth painter on
// it, over a ground in the pastel of the seed.
class Canvas {
 public:
  enum class Ground { kNone, kCard, kBox };

  // The image is filled before the painter begins, with transparent by default. DrawBackground
  // always uses kCardSize, so kCard fits only a kCardSize square. The box ground instead follows
  // width and height, inset by 3 px.
  Canvas(int width, int height, Ground ground, const QString& seed = {},
         const QColor& fill = Qt::transparent)
      : image_(width, height, QImage::Format_ARGB32_Premultiplied) {
    image_.fill(fill);
    painter_.begin(&image_);
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                            QPainter::TextAntialiasing);
    if (ground == Ground::kCard) DrawBackground(painter_, Pastel(seed));
    if (ground == Ground::kBox) {
      const QColor pastel = Pastel(seed);
      DrawRoundedBox(painter_, QRectF(3, 3, width - 6, height - 6), pastel.lighter(108),
                     pastel.darker(130));
    }
  }

  QPainter& painter() { return painter_; }

  // Ending the painter before returning the image makes all queued painting land in image_.
  // painter_ is declared after image_, so it is destroyed before the image it paints on.
  QImage Finish() {
    painter_.end();
    return image_;
  }

 private:
  QImage image_;
  QPainter painter_;
};

// The things of a group, separated by blanks.
QStringList Things(const QString& group) {
  // Only the space character separates things. SkipEmptyParts means doubled blanks make no empty
  // thing, and an all-blank group gives an empty list.
  return group.split(' ', Qt::SkipEmptyParts);
}

// Adds the things of every group to `things`; false when a group has fewer
// than `fewest` or more than `most`.
bool TakeGroups(const QStringList& groups, qsizetype fewest, qsizetype most, QStringList& things) {
  // Stops at the first group out of range. Things already appended stay in `things`, which is why
  // every caller throws the list away on false.
  for (const QString& group : groups) {
    const QStringList taken = Things(group);
    if (taken.size() < fewest || taken.size() > most) return false;
    things << taken;
  }
  return true;
}

}  // namespace

// Measures against the 64-px emoji font. An empty text is refused, and every code point that is
// not a modifier must have a glyph.
bool EmojiFontCovers(const QString& emoji) {
  const QFontMetrics metrics(EmojiFont(64));
  const auto characters = emoji.toUcs4();
  if (characters.isEmpty()) return false;
  for (const char32_t character : characters) {
    if (!IsModifier(character) && !metrics.inFontUcs4(character)) return false;
  }
  return true;
}

// A "draw:" recipe takes precedence over glyphs. One thing, or none, is drawn centred at 5/8 of
// the card, which is 200 px.
QImage DrawCard(const QString& emoji, const QString& seed) {
  Canvas canvas(kCardSize, kCardSize, Canvas::Ground::kCard, seed);
  QPainter& painter = canvas.painter();
  const QStringList things = CardThings(emoji);
  if (IsDrawing(emoji)) {
    DrawDrawing(painter, emoji, kCardSize);
  } else if (things.size() <= 1) {
    painter.setFont(EmojiFont(kCardSize * 5 / 8));
    painter.drawText(QRect(0, 0, kCardSize, kCardSize), Qt::AlignCenter, emoji);
  } else {
    // Side by side, each in its own cell, so a step shows what it works with.
    const int margin = 24;
    // With a 24-px margin, 3 things give cells of (320 - 48) / 3 = 90 px and a font of min(78,
    // 160) = 78 px. 2 things give 136-px cells and a 119-px font.
    const int cell = (kCardSize - 2 * margin) / static_cast<int>(things.size());
    painter.setFont(EmojiFont(std::min(cell * 7 / 8, kCardSize / 2)));
    for (int i = 0; i < things.size(); ++i) {
      painter.drawText(QRect(margin + i * cell, 0, cell, kCardSize), Qt::AlignCenter, things[i]);
    }
  }
  return canvas.Finish();
}

QStringList CardThings(const QString& emoji) {
  return Things(emoji);
}

namespace {

// The full-width question mark that marks the gap in a puzzle row; it is compared as a whole
// thing.
constexpr QStringView kMissing = u"？";

// The families are a fallback list: the CJK font first, then the second family for glyphs the
// first lacks.
QFont LetterFont(int pixelSize) {
  QFont font;
  font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(pixelSize);
  font.setBold(true);
  return font;
}

// A white answer box with its letter, A for the first, at `letterAlign`
// inside the box moved in by `inset`.
void DrawLetteredBox(QPainter& painter, const QRectF& box, int index, int letterSize,
                     const QMarginsF& inset, Qt::Alignment letterAlign) {
  DrawRoundedBox(painter, box, QColor(255, 255, 255), QColor(255, 204, 128));
  painter.setFont(LetterFont(letterSize));
  painter.setPen(QColor(138, 109, 122));
  // index 0 to 3 gives the letters A to D.
  painter.drawText(box.marginsRemoved(inset), letterAlign, QString(QChar(u'A' + index)));
}

}  // namespace

bool IsPuzzle(const QString& recipe) {
  // Exactly four bars means five parts. A "look:" recipe also has four bars, so this test alone
  // does not tell a puzzle from an observation picture.
  return recipe.count('|') == 4;
}

bool IsPanels(const QString& recipe) {
  return recipe.count('|') == 3;
}

QStringList PanelThings(const QString& recipe) {
  QStringList things;
  // Returns an empty list as soon as any panel holds no thing or more than ten.
  if (!TakeGroups(recipe.split('|'), 1, 10, things)) return {};
  return things;
}

QImage DrawPanels(const QString& recipe, const QString& seed) {
  Canvas canvas(kPanelsWidth, kPanelsHeight, Canvas::Ground::kBox, seed, Qt::white);
  QPainter& painter = canvas.painter();
  const QStringList panels = recipe.split('|');
  // Each panel is (640 - 36) / 2 = 302 by (400 - 36) / 2 = 182 px. Three 12-px gutters fill the
  // rest: 12 + 302 + 12 + 302 + 12 = 640.
  const qreal width = (kPanelsWidth - 36) / 2.0;
  const qreal height = (kPanelsHeight - 36) / 2.0;
  for (int i = 0; i < 4; ++i) {
    // i % 2 picks the column and i / 2 the row, so A is top left, B top right, C bottom left and D
    // bottom right.
    const QRectF box(12 + (i % 2) * (width + 12), 12 + (i / 2) * (height + 12), width, height);
    DrawLetteredBox(painter, box, i, 30, QMarginsF(12, 6, 0, 0), Qt::AlignLeft | Qt::AlignTop);
    // The group in one row from the left edge, so that lengths compare at a
    // glance; only more than seven things take two rows.
    const QStringList group = Things(panels[i]);
    const int count = static_cast<int>(group.size());
    // Eight things give 4 per row in 2 rows, and nine give 5 and 4; up to seven stay in one row. A
    // panel of zero things would divide by zero here, which is why PanelThings refuses empty
    // panels.
    const int perRow = count > 7 ? (count + 1) / 2 : count;
    const int rows = (count + perRow - 1) / perRow;
    // The 48 px on the left leave room for the panel's letter.
    const QRectF area = box.adjusted(48, 10, -8, -10);
    // Dividing by at least 5 keeps small groups from growing. The area is 246 x 162, so any panel
    // of one to five per row uses 49.2-px cells and their lengths compare directly; seven per row
    // shrinks to about 35.1.
    const qreal cell = std::min({area.width() / std::max(5, perRow), area.height() / rows, 64.0});
    painter.setFont(EmojiFont(static_cast<int>(cell * 0.8)));
    for (int n = 0; n < count; ++n) {
      const qreal left = area.left() + (n % perRow) * cell;
      // The rows are centred vertically in the area, while each row starts at the area's left
      // edge.
      const qreal top = area.top() + (area.height() - rows * cell) / 2 + (n / perRow) * cell;
      painter.drawText(QRectF(left, top, cell, cell), Qt::AlignCenter, group[n]);
    }
  }
  return canvas.Finish();
}

QStringList PuzzleThings(const QString& recipe) {
  const QStringList parts = recipe.split('|');
  // A puzzle needs exactly five parts: a row of 3 to 8 things with exactly one "？", then four
  // answers of exactly one thing each. The result is the row without the mark, followed by the
  // answers.
  if (parts.size() != 5) return {};
  QStringList things;
  if (!TakeGroups(parts.mid(0, 1), 3, 8, things) || things.count(kMissing.toString()) != 1)
    return {};
  things.removeAll(kMissing.toString());
  if (!TakeGroups(parts.mid(1), 1, 1, things)) return {};
  return things;
}

QImage DrawPuzzle(const QString& recipe, const QString& seed) {
  Canvas canvas(kPuzzleWidth, kPuzzleHeight, Canvas::Ground::kBox, seed);
  QPainter& painter = canvas.painter();
  const QColor pastel = Pastel(seed);
  const QStringList parts = recipe.split('|');
  const QStringList row = Things(parts[0]);
  // The row: one cell per thing, the missing one a dashed box with a question mark.
  const int cell = std::min(104, (kPuzzleWidth - 40) / static_cast<int>(row.size()));
  const int rowLeft = (kPuzzleWidth - cell * static_cast<int>(row.size())) / 2;
  for (int i = 0; i < row.size(); ++i) {
    // Each box is inset 4 px inside its cell, and every box is 116 px tall from y = 22.
    const QRectF box(rowLeft + i * cell + 4, 22, cell - 8, 116);
    if (row[i] == kMissing) {
      DrawRoundedBox(painter, box, QColor(255, 243, 196), QColor(255, 179, 0));
      painter.setFont(LetterFont(cell / 2));
      painter.setPen(QColor(230, 81, 0));
      painter.drawText(box, Qt::AlignCenter, QStringLiteral("?"));
    } else {
      DrawRoundedBox(painter, box, QColor(255, 255, 255, 200), pastel.darker(115));
      // With 104-px cells this is min(76, 72) = 72 px.
      painter.setFont(EmojiFont(std::min(cell - 28, 72)));
      painter.drawText(box, Qt::AlignCenter, row[i]);
    }
  }
  // The four answers, lettered.
  const int answerWidth = (kPuzzleWidth - 40) / 4;
  for (int i = 0; i < 4; ++i) {
    const QRectF box(20 + i * answerWidth + 8, 160, answerWidth - 16, 120);
    DrawLetteredBox(painter, box, i, 34, QMarginsF(14, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter);
    painter.setFont(EmojiFont(72));
    // The glyph is centred in the part of the box right of the 40-px letter area; value(0) gives
    // an empty text for an empty group.
    painter.drawText(box.adjusted(40, 0, 0, 0), Qt::AlignCenter, Things(parts[i + 1]).value(0));
  }
  return canvas.Finish();
}

namespace {

constexpr QStringView kCount = u"count:";
constexpr int kMostCounted = 20;

// "count:N THING [SETTING]" -> N, THING and SETTING.
QStringList CountParts(const QString& recipe) {
  // "count:5 THING SETTING" gives ["5", THING, SETTING].
  return Things(recipe.mid(kCount.size()));
}

}  // namespace

bool IsCount(const QString& recipe) {
  return recipe.startsWith(kCount);
}

int CountOf(const QString& recipe) {
  const QStringList parts = CountParts(recipe);
  bool number = false;
  // A missing or non-numeric count gives -1. A parsed negative number passes through here and is
  // refused by CountThings.
  const int count = parts.isEmpty() ? -1 : parts[0].toInt(&number);
  return number ? count : -1;
}

QStringList CountThings(const QString& recipe) {
  if (!IsCount(recipe)) return {};
  const QStringList parts = CountParts(recipe);
  const int count = CountOf(recipe);
  // Needs the count plus one thing, with at most one setting, and a count from 0 to kMostCounted.
  if (parts.size() < 2 || parts.size() > 3 || count < 0 || count > kMostCounted) return {};
  const QString setting = parts.size() == 3 ? parts[2] : QString();
  // Zero things need a setting, or the card would show nothing.
  if (count == 0 && setting.isEmpty()) return {};
  const QStringList thing = parts[1].split('~');
  // At most one "~" is allowed, and the text after it must be a colour QColor accepts. The result
  // is {THING without its tint, SETTING or empty}.
  if (thing.size() > 2 || (thing.size() == 2 && !QColor::isValidColorName(thing[1]))) return {};
  return {thing[0], setting};
}

namespace {

// The thing of a count, tinted when its recipe asks ("💡~#2f6bff": a blue bulb).
QImage CountedThing(const QString& recipe, int cell) {
  // One copy of the thing is drawn into its own transparent image, which DrawCount then stamps
  // once per counted item.
  const QStringList parts = CountParts(recipe)[1].split('~');
  Canvas canvas(cell, cell, Canvas::Ground::kNone);
  QPainter& painter = canvas.painter();
  painter.setFont(EmojiFont(std::min(cell * 3 / 4, 120)));
  painter.drawText(QRect(0, 0, cell, cell), Qt::AlignCenter, parts[0]);
  if (parts.size() == 2) {
    // SourceAtop paints the tint only over pixels the glyph already covered, so the outline stays
    // and the background stays clear. The 0.6 alpha lets the glyph's own shading show through.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    QColor tint(parts[1]);
    tint.setAlphaF(0.6);
    painter.fillRect(QRect(0, 0, cell, cell), tint);
  }
  return canvas.Finish();
}

}  // namespace

QImage DrawCount(const QString& recipe, const QString& seed) {
  Canvas canvas(kCardSize, kCardSize, Canvas::Ground::kCard, seed);
  QPainter& painter = canvas.painter();
  const QStringList parts = CountThings(recipe);
  const int count = CountOf(recipe);
  if (!parts[1].isEmpty()) {
    // With nothing counted the setting is the whole picture and is drawn opaque; otherwise it is
    // faded to 0.35 behind the grid.
    painter.setOpacity(count == 0 ? 1.0 : 0.35);
    painter.setFont(EmojiFont(kCardSize * 11 / 16));
    painter.drawText(QRect(0, 0, kCardSize, kCardSize), Qt::AlignCenter, parts[1]);
    painter.setOpacity(1.0);
  }
  if (count > 0) {
    // As square a grid as the count allows, every thing whole and apart.
    int columns = 1;
    while (columns * columns < count) ++columns;
    // The column count is the smallest square root not below the count; 7 things take 3 columns
    // and 3 rows.
    const int rows = (count + columns - 1) / columns;
    const int margin = 28;
    // For 7 things, cells are (320 - 56) / 3 = 88 px and the grid starts at (28, 28). For 5 things
    // (3 x 2), cells are still 88 and top is (320 - 176) / 2 = 72.
    const int cell = std::min((kCardSize - 2 * margin) / columns, (kCardSize - 2 * margin) / rows);
    const int left = (kCardSize - cell * columns) / 2;
    const int top = (kCardSize - cell * rows) / 2;
    const QImage thing = CountedThing(recipe, cell);
    for (int n = 0; n < count; ++n) {
      // The last row centred, so a count never looks like a full grid.
      const int row = n / columns;
      const int inRow = row == rows - 1 ? count - row * columns : columns;
      // For 7 things the last row holds 1, so it starts at 28 + (3 - 1) x 88 / 2 = 116, one cell
      // in from the grid's left.
      const int rowLeft = left + (columns - inRow) * cell / 2;
      painter.drawImage(QPoint(rowLeft + (n % columns) * cell, top + row * cell), thing);
    }
  }
  return canvas.Finish();
}

namespace {

constexpr QStringView kLook = u"look:";
// A middle dot holds an empty place, so the things after it on that line keep their column.
constexpr QStringView kEmptyPlace = u"·";

// "look:LINES|A|B|C|D" -> LINES, A, B, C and D.
QStringList LookParts(const QString& recipe) {
  return recipe.mid(kLook.size()).split('|');
}

QList<QStringList> LookLines(const QString& recipe) {
  QList<QStringList> lines;
  // split always returns at least one part, so first() always has a part to take.
  for (const QString& line : LookParts(recipe).first().split('/')) lines << Things(line);
  return lines;
}

// An emoji in the emoji font; numbers, names and marks in the Chinese font.
void DrawThing(QPainter& painter, const QRectF& box, const QString& thing, qreal size) {
  if (thing == kEmptyPlace) return;
  // A thing whose first UTF-16 unit is at or above 0x2000 and that the emoji font fully covers
  // uses the emoji font. Everything else, including ASCII digits, uses the letter font.
  if (thing.at(0).unicode() >= 0x2000 && EmojiFontCovers(thing)) {
    painter.setFont(EmojiFont(static_cast<int>(size)));
  } else {
    // Texts longer than two UTF-16 units are drawn at half the size instead of 0.8 of it, so short
    // names still fit the cell.
    painter.setFont(LetterFont(static_cast<int>(size * (thing.size() > 2 ? 0.5 : 0.8))));
    painter.setPen(QColor(60, 40, 50));
  }
  painter.drawText(box, Qt::AlignCenter, thing);
}

}  // namespace

bool IsLook(const QString& recipe) {
  return recipe.startsWith(kLook);
}

QStringList LookThings(const QString& recipe) {
  if (!IsLook(recipe)) return {};
  const QStringList parts = LookParts(recipe);
  const QStringList lines = parts[0].split('/');
  QStringList things;
  // Needs five parts and at most four lines of 1 to 10 things. No thing may be longer than 6
  // UTF-16 units. Empty places are then dropped, and each answer must hold 1 to 4 things.
  if (parts.size() != 5 || lines.size() > 4 || !TakeGroups(lines, 1, 10, things)) return {};
  for (const QString& thing : things) {
    if (thing.size() > 6) return {};
  }
  things.removeAll(kEmptyPlace.toString());
  if (!TakeGroups(parts.mid(1), 1, 4, things)) return {};
  return things;
}

QImage DrawLook(const QString& recipe, const QString& seed) {
  Canvas canvas(kLookWidth, kLookHeight, Canvas::Ground::kBox, seed);
  QPainter& painter = canvas.painter();
  // The lines on one grid, so that things of different lines stand in columns.
  const QList<QStringList> lines = LookLines(recipe);
  qsizetype columns = 1;
  // The longest line sets the column count, so shorter lines stop early on the same grid.
  for (const QStringList& line : lines) columns = std::max(columns, line.size());
  const QRectF area(24, 16, kLookWidth - 48, 236);
  // The area is 852 x 236. For 3 lines with at most 6 things, the cell is min(142, 78.7, 96) =
  // 78.7.
  const qreal cell = std::min({area.width() / columns, area.height() / lines.size(), 96.0});
  const qreal left = area.left() + (area.width() - cell * columns) / 2;
  const qreal top = area.top() + (area.height() - cell * lines.size()) / 2;
  for (int row = 0; row < lines.size(); ++row) {
    for (int column = 0; column < lines[row].size(); ++column) {
      const QRectF box(left + column * cell, top + row * cell, cell, cell);
      // Each glyph is 0.72 of its cell, leaving space between neighbours.
      DrawThing(painter, box, lines[row][column], cell * 0.72);
    }
  }
  // The four answers, lettered.
  const QStringList parts = LookParts(recipe);
  const qreal answerWidth = (kLookWidth - 40) / 4.0;
  for (int i = 0; i < 4; ++i) {
    const QRectF box(20 + i * answerWidth + 6, 268, answerWidth - 12, 136);
    DrawLetteredBox(painter, box, i, 30, QMarginsF(12, 6, 0, 0), Qt::AlignLeft | Qt::AlignTop);
    const QStringList answer = Things(parts[i + 1]);
    // Each box is 203 px wide. One answer thing gets 76 px, three get (203 - 44) / 3 = 53, and
    // four get about 39.8.
    const qreal size = std::min<qreal>(76, (box.width() - 44) / answer.size());
    // Skips 36 px for the letter and centres the things in the box's remaining width.
    const qreal start = box.left() + 36 + (box.width() - 40 - size * answer.size()) / 2;
    for (int n = 0; n < answer.size(); ++n) {
      DrawThing(painter, QRectF(start + n * size, box.top() + 20, size, box.height() - 30),
                answer[n], size * 0.8);
    }
  }
  return canvas.Finish();
}

}  // namespace pictures
