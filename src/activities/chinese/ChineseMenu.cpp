#include "activities/chinese/ChineseMenu.h"

#include "platform/Application.h"
#include "platform/Guard.h"
#include "services/Screens.h"
#include "services/WindowPlacement.h"

namespace chinese {

using platform::App;
using platform::guarded;

namespace {

struct NewScreen {
  const char* command;
  const char* form;
  const char* hint;
};

constexpr NewScreen NewScreens[] = {
    {"btnxpy", "frmxpy", ""}, {"btnxhz", "frmxhz", ""}, {"btnxcy", "frmxcy", ""},
    {"btnxgs", "frmxgs", ""}, {"btnrkl", "frmrkl", ""}, {"btnzhlx", "frmzhlx", "语文"},
};

struct TextCategory {
  const char* command;
  const char* category;
};

constexpr TextCategory TextCategories[] = {
    {"btndzg", "弟子规"},
    {"btnthgs", "童话故事"},
    {"btnyygs", "寓言故事"},
    {"btnywyx", "语文游戏"},
};

}  // namespace

ChineseMenu::ChineseMenu() : ActivityForm("frmywtd") {
  SetCaption("语文天地");
  SetColor(0x000000);
  Table().On("btnExit", [this](const std::string&) { Close(); });
  for (const NewScreen& entry : NewScreens) {
    Table().On(entry.command,
               [this, entry](const std::string&) { OpenNew(entry.form, entry.hint); });
  }
  Table().On("btnszj", [this](const std::string&) { OpenLongLived("frmszj"); });
  for (const TextCategory& entry : TextCategories) {
    Table().On(entry.command,
               [this, entry](const std::string&) { OpenTextReader(entry.category); });
  }
  Table().On("btnddn", [this](const std::string&) { OpenPictureCards("动动脑"); });
  Table().On("btnbkzs", [this](const std::string&) { OpenPictureCards("百科知识"); });
}

void ChineseMenu::FormCreate() {
  LoadMovie();
  InstallRightClickFilter();
}

void ChineseMenu::FormShow() {
  services::ApplyScreenMode(*this);
  ApplyFlickerFree();
  FocusMovie();
}

void ChineseMenu::OpenNew(const std::string& form, const std::string& hint) {
  platform::Form* screen = services::CreateScreen(form);
  if (!screen) return;
  guarded([&] {
    screen->Tag = -1;
    if (!hint.empty()) screen->SetHint(hint);
  });
  OpenForm(screen);
}

void ChineseMenu::OpenLongLived(const std::string& form) {
  platform::Form* screen = App().FindForm(form);
  if (screen) OpenForm(screen);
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

void ChineseMenu::FormClose(platform::CloseAction&) {
  Unpark(App().FindForm("frmMain"));
}

}  // namespace chinese
