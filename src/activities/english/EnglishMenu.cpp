#include "activities/english/EnglishMenu.h"

#include "platform/Application.h"
#include "platform/Guard.h"
#include "services/Screens.h"
#include "services/WindowPlacement.h"

namespace english {

using platform::App;
using platform::guarded;

namespace {

struct Opener {
  const char* command;
  const char* form;
  const char* hint;  // what the opened form reads to find its way back
};

constexpr Opener Openers[] = {
    {"btnkxxzm", "frmkxxzm", ""},   {"btnkljdc", "frmkljdc", ""},       {"btnbqdc", "frmbqdc", ""},
    {"btngwdyb", "frmxyb", ""},     {"btnddp", "frmddp", ""},           {"btndhrz", "frmdhrz", ""},
    {"btnzhlx", "frmzhlx", "英语"}, {"btnyweg", "frmyyzzl", "frmyygj"},
};

// The text reader's categories. The reader keeps its category in state of its
// own area, which is not written yet: until then these open nothing rather
// than a reader showing some other category.
constexpr const char* ReaderCommands[] = {"btngsxs", "btnqssky", "btnqwyx"};

}  // namespace

EnglishMenu::EnglishMenu() : ActivityForm("frmyygj") {
  SetCaption("英语广角");
  SetColor(0x000000);
  Table().On("btnExit", [this](const std::string&) { Close(); });
  for (const Opener& opener : Openers) {
    Table().On(opener.command,
               [this, opener](const std::string&) { OpenScreen(opener.form, opener.hint); });
  }
  for (const char* command : ReaderCommands) {
    Table().On(command, [](const std::string&) {});
  }
}

void EnglishMenu::FormCreate() {
  LoadMovie();
  InstallRightClickFilter();
}

void EnglishMenu::FormShow() {
  services::ApplyScreenMode(*this);
  ApplyFlickerFree();
  FocusMovie();
}

void EnglishMenu::OpenScreen(const std::string& form, const std::string& hint) {
  platform::Form* screen = services::CreateScreen(form);
  if (!screen) return;
  if (!hint.empty()) guarded([&] { screen->SetHint(hint); });
  OpenForm(screen);
}

void EnglishMenu::FormClose(platform::CloseAction& action) {
  Unpark(App().FindForm("frmMain"));
  action = platform::CloseAction::Hide;
}

}  // namespace english
