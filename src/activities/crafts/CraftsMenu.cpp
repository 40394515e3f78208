#include "activities/crafts/CraftsMenu.h"

#include "platform/Application.h"
#include "platform/Guard.h"
#include "services/Screens.h"
#include "services/WindowPlacement.h"

namespace crafts {

using platform::App;
using platform::guarded;

namespace {

struct Activity {
  const char* command;
  const char* form;
};

// Made anew at every opening.
constexpr Activity Activities[] = {{"xsty", "frmxsty"}, {"yqzsg", "frmyqzsg"}};

struct ReaderCategory {
  const char* command;
  const char* category;
};

constexpr ReaderCategory ReaderCategories[] = {
    {"qwts", "趣味填色"},
    {"bzyzb", "布置与装扮"},
    {"gwxzz", "跟我学折纸"},
    {"kllx", "快乐连线"},
};

}  // namespace

CraftsMenu::CraftsMenu() : ActivityForm("frmwsqqs") {
  SetCaption("我是巧巧手");
  SetColor(0x000000);
  Table().On("btnexit", [this](const std::string&) { Close(); });
  for (const Activity& a : Activities) {
    Table().On(a.command, [this, a](const std::string&) { OpenActivity(a.form); });
  }
  for (const ReaderCategory& entry : ReaderCategories) {
    Table().On(entry.command,
               [this, entry](const std::string&) { OpenTextReader(entry.category); });
  }
}

void CraftsMenu::FormCreate() {
  LoadMovie();
  InstallRightClickFilter();
}

void CraftsMenu::FormShow() {
  ApplyFlickerFree();
  services::ApplyScreenMode(*this);
  FocusMovie();
}

void CraftsMenu::OpenActivity(const std::string& form) {
  OpenAndPark(services::CreateScreen(form));
}

// The long-lived reader learns the category and, from the Hint, which menu
// to bring back when it closes.
void CraftsMenu::OpenTextReader(const std::string& category) {
  platform::Form* reader = App().FindForm("frmdzg");
  if (!reader) return;
  guarded([&] {
    if (auto* target = dynamic_cast<services::CategoryScreen*>(reader)) {
      target->SetCategory(category);
    }
  });
  guarded([&] { reader->SetHint(Name()); });
  OpenAndPark(reader);
}

void CraftsMenu::OpenAndPark(platform::Form* target) {
  if (!target) return;
  guarded([&] { target->Show(); });
  if (App().Alive(target) && target->Visible()) tim_form.SetEnabled(true);
}

void CraftsMenu::FormClose(platform::CloseAction&) {
  Unpark(App().FindForm("frmMain"));
}

}  // namespace crafts
