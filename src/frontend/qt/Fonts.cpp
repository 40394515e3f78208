#include "frontend/qt/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>
#include <utility>

#include "platform/DataPath.h"

namespace qt {
namespace {

const char* const kSans = "Qinghe Sans";
const char* const kSerif = "Qinghe Serif";
const char* const kMono = "Qinghe Mono";

// The fonts the data pipeline and the set-up script install.
const QStringList kFallbacks{"Noto Sans CJK SC", "Noto Color Emoji"};

// Names the forms and movies use, lower case, and the alias that stands for each.
const std::pair<const char*, const char*> kNames[] = {
    {"宋体", kSerif},         {"新宋体", kSerif},
    {"simsun", kSerif},       {"nsimsun", kSerif},
    {"仿宋", kSerif},         {"仿宋_gb2312", kSerif},
    {"fangsong", kSerif},     {"楷体", kSerif},
    {"楷体_gb2312", kSerif},  {"kaiti", kSerif},
    {"华文楷体", kSerif},     {"times new roman", kSerif},
    {"微软雅黑", kSans},      {"microsoft yahei", kSans},
    {"黑体", kSans},          {"simhei", kSans},
    {"幼圆", kSans},          {"arial", kSans},
    {"tahoma", kSans},        {"verdana", kSans},
    {"ms sans serif", kSans}, {"segoe ui", kSans},
    {"comic sans ms", kSans}, {"courier new", kMono},
    {"consolas", kMono},      {"fixedsys", kMono},
};

// The data folder's own cuts of the CJK fonts hold only the characters the
// program and its content use: drawing from them touches a few hundred
// kilobytes instead of megabytes of 20 MB collections. A character they
// lack (a child's own name) comes from the whole font behind them.
QString InstallOwnFont(const std::string& appDir, const std::string& stem) {
  QString family;
  for (const char* weight : {"-Regular.otf", "-Bold.otf"}) {
    std::string path = platform::ResolvePath(appDir + "Data\\fonts\\" + stem + weight);
    int id = path.empty() ? -1 : QFontDatabase::addApplicationFont(QString::fromStdString(path));
    if (id >= 0 && family.isEmpty()) family = QFontDatabase::applicationFontFamilies(id).value(0);
  }
  return family;
}

// The data folder's own cut first, when it has one, then the whole fonts.
QStringList OwnFontFirst(const std::string& appDir, const std::string& stem, QStringList whole) {
  QString own = InstallOwnFont(appDir, stem);
  if (!own.isEmpty()) whole.prepend(own);
  return whole;
}

}  // namespace

void InstallFonts(const std::string& appDir) {
  QStringList fallbacks = OwnFontFirst(appDir, "QingheCJK", kFallbacks);
  QFont::insertSubstitutions(kSans, fallbacks);
  QFont::insertSubstitutions(kSerif, OwnFontFirst(appDir, "QingheSerifCJK",
                                                  QStringList{"Noto Serif CJK SC"} + kFallbacks));
  QFont::insertSubstitutions(kMono, QStringList{"Noto Sans Mono CJK SC"} + kFallbacks);
  QFont font = QApplication::font();
  font.setFamilies(fallbacks);
  QApplication::setFont(font);
}

QString FontFamily(const std::string& name) {
  QString lower = QString::fromStdString(name).trimmed().toLower();
  for (const auto& [known, alias] : kNames) {
    if (lower == QString::fromUtf8(known)) return QString::fromLatin1(alias);
  }
  return QString::fromLatin1(kSans);
}

QFont FontOf(const platform::Font& font) {
  QFont result = QApplication::font();
  result.setFamilies({FontFamily(font.name)});
  if (font.size > 0) result.setPixelSize(font.size);
  result.setBold(font.bold);
  return result;
}

}  // namespace qt
