/*
 * Builds a scene picture from a seed string: one Stable generator picks a two-colour gradient
 * ground, scatters six faint white ellipses, then places emoji on a 4-by-5 grid with jittered size
 * and position. Every random choice comes from that generator in a fixed order, so a seed gives
 * the same layout each time, and reordering any Below call shifts all later values. SceneEmoji
 * splits a space-separated cell into the list DrawScene cycles through.
 */
#include "ScenePicture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <array>

namespace pictures {
namespace {

constexpr int kColumns = 4;
constexpr int kRows = 5;

// A small stable generator (std::rand differs between libraries).
class Stable {
 public:
  // Folds each UTF-8 byte of the seed into the state FNV-1a style, so different seeds start the
  // sequence differently.
  explicit Stable(const QString& seed) {
    for (const char byte : seed.toUtf8()) {
      state_ ^= static_cast<unsigned char>(byte);
      state_ *= 16777619u;
    }
  }
  // One linear congruential step; the low 8 bits are dropped before the remainder, so Below(10)
  // yields 0 to 9, and n must be positive.
  int Below(int n) {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int>((state_ >> 8) % static_cast<quint32>(n));
  }

 private:
  quint32 state_ = 2166136261u;
};

struct Ground {
  QColor top;
  QColor bottom;
};

}  // namespace

QStringList SceneEmoji(const QString& emoji) {
  return emoji.split(' ', Qt::SkipEmptyParts);
}

QImage DrawScene(const QStringList& emoji, const QString& seed) {
  static const std::array<Ground, 6> kGrounds = {
      Ground{QColor(170, 220, 255), QColor(140, 210, 120)},
      Ground{QColor(255, 214, 170), QColor(255, 170, 150)},
      Ground{QColor(200, 240, 255), QColor(80, 160, 230)},
      Ground{QColor(230, 210, 255), QColor(170, 140, 230)},
      Ground{QColor(255, 245, 180), QColor(170, 215, 110)},
      Ground{QColor(60, 70, 140), QColor(25, 30, 80)},
  };
  Stable random(seed);
  const Ground& ground = kGrounds[random.Below(kGrounds.size())];
  QImage image(kSceneWidth, kSceneHeight, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                         QPainter::TextAntialiasing);
  QLinearGradient fill(0, 0, 0, kSceneHeight);
  fill.setColorAt(0, ground.top);
  fill.setColorAt(1, ground.bottom);
  painter.fillRect(image.rect(), fill);
  // Soft stripes give every piece some pattern of its own.
  painter.setPen(Qt::NoPen);
  for (int stripe = 0; stripe < 6; ++stripe) {
    painter.setBrush(QColor(255, 255, 255, 28 + 10 * (stripe % 2)));
    // For stripe 2 the centre lies between 2*kSceneHeight/6 and 11 pixels below it.
    const int y = stripe * kSceneHeight / 6 + random.Below(12);
    painter.drawEllipse(QPointF(random.Below(kSceneWidth), y), 90.0, 22.0);
  }
  const qreal cellWidth = qreal(kSceneWidth) / kColumns;
  const qreal cellHeight = qreal(kSceneHeight) / kRows;
  // Text is drawn with the pen; the stripes above had none.
  painter.setPen(Qt::black);
  QFont font;
  font.setFamilies({QStringLiteral("Noto Color Emoji")});
  int next = 0;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const int size = 30 + random.Below(10);
      font.setPixelSize(size);
      painter.setFont(font);
      // Below(11)-5 keeps the glyph within 5 pixels of the cell centre horizontally, Below(9)-4
      // within 4 vertically.
      const QPointF centre(column * cellWidth + cellWidth / 2 + random.Below(11) - 5,
                           row * cellHeight + cellHeight / 2 + random.Below(9) - 4);
      const QRectF box(centre.x() - size, centre.y() - size, 2 * size, 2 * size);
      // Emoji repeat cyclically, so with three emoji the 20 cells show 0,1,2,0,1,...; an empty
      // list draws nothing but still uses up random values.
      painter.drawText(box, Qt::AlignCenter,
                       emoji.isEmpty() ? QString() : emoji[next % emoji.size()]);
      ++next;
    }
  }
  painter.end();
  return image;
}

}  // namespace pictures
