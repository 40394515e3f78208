#include "activities/math/MathMenu.h"

namespace math {

namespace {

constexpr services::MenuScreen Activities[] = {
    {"btnsdxx", "frmsdxx"},     {"btnsdys", "frmsdys"}, {"btnzzgl", "frmzgl"},
    {"btngcyxx", "frmGuanCha"}, {"btnldgz", "frmldgz"},
};

// Categories of the text reader.
constexpr services::MenuReaderCategory ReaderCategories[] = {
    {"btnsxjt", "数学讲堂"},
    {"btntxtd", "图形天地"},
    {"btnkjyfw", "空间与方位"},
    {"btnsxyx", "数学游戏"},
};

// The quiz brings this menu back by the subject word of its Hint.
constexpr services::MenuScreen Quiz[] = {{"btnzhlx", "frmzhlx", "数学"}};

}  // namespace

MathMenu::MathMenu() : AreaMenu("frmsxly", "数学乐园", "btnexit") {
  AddScreens(Activities);
  AddReaderCategories(ReaderCategories);
  AddScreens(Quiz);
}

}  // namespace math
