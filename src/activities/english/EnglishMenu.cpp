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
  const char* hint;      // what the opened form reads to find its way back
  const char* category;  // what a screen of several categories shows first
};

constexpr Opener Openers[] = {
    {"btnkxxzm", "frmkxxzm", "", ""},   {"btnkljdc", "frmkljdc", "", ""},
    {"btnbqdc", "frmbqdc", "", ""},     {"btngwdyb", "frmxyb", "", ""},
    {"btnddp", "frmddp", "", ""},       {"btndhrz", "frmdhrz", "", ""},
    {"btnzhlx", "frmzhlx", "英语", ""}, {"btnyweg", "frmyyzzl", "frmyygj", "英文儿歌"},
};

struct ReaderCategory {
  const char* command;
  const char* category;
};

// Categories of the text reader.
constexpr ReaderCategory ReaderCategories[] = {
    {"btngsxs", "英语故事"},
    {"btnqssky", "轻松说口语"},
    {"btnqwyx", "趣味游戏"},
};

}  // namespace

EnglishMenu::EnglishMenu() : ActivityForm("frmyygj") {
  SetCaption("英语广角");
  SetColor(0x000000);
  Table().On("btnExit", [this](const std::string&) { Close(); });
  for (const Opener& opener : Openers) {
    Table().On(opener.command, [this, opener](const std::string&) {
      OpenScreen(opener.form, opener.hint, opener.category);
    });
  }
  for (const ReaderCategory& entry : ReaderCategories) {
    Table().On(entry.command,
               [this, entry](const std::string&) { OpenTextReader(entry.category); });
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

void EnglishMenu::OpenScreen(const std::string& form, const std::string& hint,
                             const std::string& category) {
  platform::Form* screen = services::CreateScreen(form);
  if (!screen) return;
  if (!hint.empty()) guarded([&] { screen->SetHint(hint); });
  if (auto* target = dynamic_cast<services::CategoryScreen*>(screen); target && !category.empty()) {
    target->SetCategory(category);
  }
  OpenForm(screen);
}

// The long-lived reader: it learns the category and, from the Hint, which
// menu to bring back when it closes.
void EnglishMenu::OpenTextReader(const std::string& category) {
  platform::Form* reader = App().FindForm("frmdzg");
  if (!reader) return;
  guarded([&] {
    if (auto* target = dynamic_cast<services::CategoryScreen*>(reader)) {
      target->SetCategory(category);
    }
    reader->SetHint(Name());
  });
  OpenForm(reader);
}

void EnglishMenu::FormClose(platform::CloseAction& action) {
  Unpark(App().FindForm("frmMain"));
  action = platform::CloseAction::Hide;
}

}  // namespace english
