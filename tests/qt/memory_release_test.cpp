#include <gtest/gtest.h>

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include "DesktopFixture.h"
#include "frontend/qt/MemoryRelease.h"

namespace desktoptest {
namespace {

class MemoryRelease : public DesktopTest {};

QList<QGlyphRun> Layout(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  return layout.glyphRuns();
}

QImage Draw(const QList<QGlyphRun>& runs) {
  QImage image(400, 80, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  for (const QGlyphRun& run : runs) painter.drawGlyphRun(QPointF(4, 60), run);
  return image;
}

// The release lets go of the font engines no text holds. A text on show
// (its glyph runs, as a movie's text node keeps them) still draws as it
// did, and a text laid out afterwards in the same font draws the same.
TEST_F(MemoryRelease, TextOnShowAndTextLaidOutAfterwardsDrawAsBefore) {
  QFont font;
  font.setPixelSize(37);
  const QString words = QStringLiteral("看图认物 abc");
  QList<QGlyphRun> onShow = Layout(words, font);
  const QImage before = Draw(onShow);
  ASSERT_NE(before, Draw({})) << "the words drew nothing";
  // An engine only a freed screen used.
  QFont gone = font;
  gone.setPixelSize(53);
  Draw(Layout(words, gone));

  qt::ReleaseMemory();
  EXPECT_EQ(Draw(onShow), before);
  EXPECT_EQ(Draw(Layout(words, font)), before);
  qt::ReleaseMemory();
  EXPECT_EQ(Draw(Layout(words, font)), before);
}

}  // namespace
}  // namespace desktoptest
