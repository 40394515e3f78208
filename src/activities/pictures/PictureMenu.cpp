/*
 * Shows the picture menu: each category row with a button command stores its category and section
 * in the shared Pictures state and opens the card browser, and btncyc opens the guessing game.
 */
#include "activities/pictures/PictureMenu.h"

#include "activities/pictures/Pictures.h"
#include "platform/Application.h"
#include "platform/Guard.h"
#include "services/Screens.h"
#include "services/WindowPlacement.h"

namespace pictures {

using platform::App;
using platform::guarded;

PictureMenu::PictureMenu() : ActivityForm("frmKtrw") {
  SetCaption("看图认物");
  SetColor(0x000000);
  for (const CardCategory& c : CardCategories()) {
    // Rows with an empty command have no button on this menu.
    if (*c.command == '\0') continue;
    // c refers into the static category table, so the captured reference stays valid.
    Table().On(c.command, [this, &c](const std::string&) { OpenCategory(c.category, c.section); });
  }
  Table().On("btnExit", [this](const std::string&) { Close(); });
  Table().On("btncyc", [this](const std::string&) { OpenGuessingGame(); });
}

void PictureMenu::FormCreate() {
  InstallRightClickFilter();
}

void PictureMenu::FormShow() {
  LoadMovie();
  services::ApplyScreenMode(*this);
  ApplyFlickerFree();
  FocusMovie();
}

void PictureMenu::OpenCategory(const std::string& category, const std::string& section) {
  guarded([&] { Pictures().KtrwCategory = category; });
  guarded([&] { Pictures().KtrwSection = section; });
  OpenForm(App().FindForm("frmktrwall"));
}

void PictureMenu::OpenGuessingGame() {
  // A new screen is made each time, since the guessing game frees itself on close.
  OpenForm(services::CreateScreen("frm_PubForm"));
}

void PictureMenu::FormClose(platform::CloseAction&) {
  Unpark(App().FindForm("frmMain"));
  LoadIdleMovie();
}

}  // namespace pictures
