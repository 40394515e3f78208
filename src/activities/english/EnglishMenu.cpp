#include "activities/english/EnglishMenu.h"

namespace english {

namespace {

// Screens of other areas are made by name; one not written yet opens nothing.
constexpr services::MenuScreen Screens[] = {
    {"btnkxxzm", "frmkxxzm"},       {"btnkljdc", "frmkljdc"},
    {"btnbqdc", "frmbqdc"},         {"btngwdyb", "frmxyb"},
    {"btnddp", "frmddp"},           {"btndhrz", "frmdhrz"},
    {"btnzhlx", "frmzhlx", "英语"}, {"btnyweg", "frmyyzzl", "frmyygj", "英文儿歌"},
};

// Categories of the text reader.
constexpr services::MenuReaderCategory ReaderCategories[] = {
    {"btngsxs", "英语故事"},
    {"btnqssky", "轻松说口语"},
    {"btnqwyx", "趣味游戏"},
};

}  // namespace

EnglishMenu::EnglishMenu() : AreaMenu("frmyygj", "英语广角", "btnExit") {
  AddScreens(Screens);
  AddReaderCategories(ReaderCategories);
}

void EnglishMenu::FormClose(platform::CloseAction& action) {
  AreaMenu::FormClose(action);
  action = platform::CloseAction::Hide;
}

}  // namespace english
