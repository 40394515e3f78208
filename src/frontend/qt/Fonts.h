#pragma once
// The program names Windows fonts (宋体, 微软雅黑, Arial…). Each is mapped here,
// in one place, to a family alias whose fallbacks are the CJK and colour-emoji
// fonts we ship with, so every text draws Chinese, pinyin and emoji.
#include <QFont>
#include <QString>
#include <string>

#include "platform/Control.h"

namespace qt {

// The application-wide family list and the aliases, with the data folder's
// own CJK font first when it has one; call once after QApplication exists.
void InstallFonts(const std::string& appDir);
// The family to ask for when the program names `name`.
QString FontFamily(const std::string& name);
// The font of a control of the model (size in pixels, bold, family by name).
QFont FontOf(const platform::Font& font);

}  // namespace qt
