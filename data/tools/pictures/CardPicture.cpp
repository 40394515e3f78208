#include "CardPicture.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>

namespace pictures {
namespace {

QFont EmojiFont(int pixelSize) {
  QFont font;
  font.setFamilies({QStringLiteral("Noto Color Emoji")});
  font.setPixelSize(pixelSize);
  return font;
}

// Joiners and selectors shape the glyph but have none of their own.
bool IsModifier(char32_t character) {
  return character == 0x200D || character == 0xFE0F || character == 0xFE0E ||
         (character >= 0x1F3FB && character <= 0x1F3FF);
}

// FNV-1a: a stable hash (qHash is seeded per process).
quint32 StableHash(const QString& text) {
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
  return kPastels[StableHash(seed) % kPastels.size()];
}

void DrawBackground(QPainter& painter, const QColor& pastel) {
  const QRectF card(4, 4, kCardSize - 8, kCardSize - 8);
  QPainterPath outline;
  outline.addRoundedRect(card, 36, 36);
  QLinearGradient fill(card.topLeft(), card.bottomLeft());
  fill.setColorAt(0, pastel.lighter(106));
  fill.setColorAt(1, pastel.darker(108));
  painter.fillPath(outline, fill);

  QRadialGradient glow(card.center(), kCardSize * 0.42);
  glow.setColorAt(0, QColor(255, 255, 255, 210));
  glow.setColorAt(1, QColor(255, 255, 255, 0));
  painter.fillPath(outline, glow);

  painter.setPen(QPen(pastel.darker(125), 4));
  painter.drawPath(outline);
}

}  // namespace

bool EmojiFontCovers(const QString& emoji) {
  const QFontMetrics metrics(EmojiFont(64));
  const auto characters = emoji.toUcs4();
  if (characters.isEmpty()) return false;
  for (const char32_t character : characters) {
    if (!IsModifier(character) && !metrics.inFontUcs4(character)) return false;
  }
  return true;
}

QImage DrawCard(const QString& emoji, const QString& seed) {
  QImage image(kCardSize, kCardSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                         QPainter::TextAntialiasing);
  DrawBackground(painter, Pastel(seed));
  painter.setFont(EmojiFont(kCardSize * 5 / 8));
  painter.drawText(QRect(0, 0, kCardSize, kCardSize), Qt::AlignCenter, emoji);
  painter.end();
  return image;
}

}  // namespace pictures
