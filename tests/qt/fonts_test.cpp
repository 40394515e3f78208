#include "frontend/qt/Fonts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextLayout>
#include <string>
#include <vector>

#include "DesktopFixture.h"

namespace desktoptest {
namespace {

class Fonts : public DesktopTest {};

const QString kBuiltFonts = QStringLiteral(QINGHE_BUILT_DATA "fonts/");

// The families `text` is drawn from in `font`, in lower case (as the font
// engines name them).
std::vector<std::string> DrawnFrom(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  std::vector<std::string> families;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    families.push_back(run.rawFont().familyName().toLower().toStdString());
  }
  return families;
}

platform::Font Named(const char* name, int size, bool bold) {
  platform::Font font;
  font.name = name;
  font.size = size;
  font.bold = bold;
  return font;
}

// An application folder holding the data folder's own fonts, or none.
std::string AppFolder(QTemporaryDir& folder, bool withFont) {
  QString fonts = folder.path() + "/Data/fonts/";
  QDir().mkpath(fonts);
  if (withFont) {
    for (const char* name : {"QingheCJK-Regular.otf", "QingheCJK-Bold.otf",
                             "QingheSerifCJK-Regular.otf", "QingheSerifCJK-Bold.otf"}) {
      if (!QFile::copy(kBuiltFonts + name, fonts + name)) return {};
    }
  }
  return (folder.path() + "/").toStdString();
}

// The main menu's words come from the data folder's own cut of the CJK
// sans font, a 宋体 or 楷体 text from its cut of the serif font, bold from
// the bold faces; a character they lack still draws, from the whole
// installed font behind each.
TEST_F(Fonts, TheDataFoldersOwnFontDrawsFirstAndTheWholeFontDrawsTheRest) {
  if (!QFile::exists(kBuiltFonts + "QingheCJK-Regular.otf")) {
    GTEST_SKIP() << "the data folder was built without its own font";
  }
  QTemporaryDir folder;
  std::string app = AppFolder(folder, true);
  ASSERT_FALSE(app.empty());
  qt::InstallFonts(app);
  EXPECT_EQ(QApplication::font().families().value(0), "Qinghe CJK");

  struct Case {
    const char* name;
    bool bold;
    const char* own;
    const char* whole;
  } cases[] = {
      {"微软雅黑", true, "qinghe cjk", "noto sans cjk sc"},
      {"宋体", false, "qinghe serif cjk", "noto serif cjk sc"},
      {"楷体", true, "qinghe serif cjk", "noto serif cjk sc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFont font = qt::FontOf(Named(c.name, 24, c.bold));
    EXPECT_EQ(DrawnFrom("看图认物", font), std::vector<std::string>{c.own});
    EXPECT_EQ(QFontInfo(font).styleName(), c.bold ? "Bold" : "Regular");
    // 龘 is in no table of ours.
    EXPECT_EQ(DrawnFrom("龘", font), std::vector<std::string>{c.whole});
  }
}

TEST_F(Fonts, WithoutItsOwnFontEveryTextDrawsFromTheWholeFont) {
  QTemporaryDir folder;
  qt::InstallFonts(AppFolder(folder, false));
  EXPECT_EQ(QApplication::font().families().value(0), "Noto Sans CJK SC");
  EXPECT_EQ(DrawnFrom("看图认物", qt::FontOf(Named("微软雅黑", 16, false))),
            std::vector<std::string>{"noto sans cjk sc"});
  EXPECT_EQ(DrawnFrom("看图认物", qt::FontOf(Named("宋体", 16, false))),
            std::vector<std::string>{"noto serif cjk sc"});
}

}  // namespace
}  // namespace desktoptest
