#include "activities/chinese/ChineseMenu.h"

#include "platform/Application.h"
#include "platform/Guard.h"

namespace chinese {

using platform::App;
using platform::guarded;

namespace {

constexpr services::MenuScreen NewScreens[] = {
    {"btnxpy", "frmxpy"}, {"btnxhz", "frmxhz"}, {"btnxcy", "frmxcy"},
    {"btnxgs", "frmxgs"}, {"btnrkl", "frmrkl"}, {"btnzhlx", "frmzhlx", "语文"},
};

constexpr services::MenuReaderCategory TextCategories[] = {
    {"btndzg", "弟子规"},
    {"btnthgs", "童话故事"},
    {"btnyygs", "寓言故事"},
    {"btnywyx", "语文游戏"},
};

}  // namespace

ChineseMenu::ChineseMenu() : AreaMenu("frmywtd", "语文天地", "btnExit") {
  AddScreens(NewScreens);
  Table().On("btnszj", [this](const std::string&) { OpenForm(App().FindForm("frmszj")); });
  AddReaderCategories(TextCategories);
  Table().On("btnddn", [this](const std::string&) { OpenPictureCards("动动脑"); });
  Table().On("btnbkzs", [this](const std::string&) { OpenPictureCards("百科知识"); });
}

// Its screens start with no item shown yet.
void ChineseMenu::PrepareScreen(platform::Form& screen) {
  screen.Tag = -1;
}

// The long-lived picture cards, not a second copy of them; the menu hides
// instead of parking and the cards show it again when they close, so the
// child always has a window to go back to.
void ChineseMenu::OpenPictureCards(const std::string& category) {
  platform::Form* cards = App().FindForm("frmktrwall");
  if (!cards) return;
  guarded([&] {
    if (auto* target = dynamic_cast<services::CategoryScreen*>(cards)) {
      target->SetCategory(category);
    }
    if (auto* target = dynamic_cast<services::ReturnsToHidingOpener*>(cards)) {
      target->SetHidingOpener(this);
    }
    cards->Show();
  });
  guarded([&] { Hide(); });
}

}  // namespace chinese
