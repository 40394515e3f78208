/*
 * Builds an area menu whose command table maps each word to closing, to opening a freshly created
 * screen, or to opening the text reader on a category. Every opening goes through OpenForm, so the
 * menu parks behind the screen once it shows.
 */
#include "services/AreaMenu.h"

#include "platform/Application.h"
#include "platform/Guard.h"
#include "services/Screens.h"
#include "services/WindowPlacement.h"

namespace services {

using platform::App;

AreaMenu::AreaMenu(std::string name, const std::string& caption, const std::string& exitWord)
    : ActivityForm(std::move(name)) {
  SetCaption(caption);
  SetColor(0x000000);
  Table().On(exitWord, [this](const std::string&) { Close(); });
}

void AreaMenu::FormCreate() {
  LoadMovie();
  InstallRightClickFilter();
}

void AreaMenu::FormShow() {
  ApplyScreenMode(*this);
  ApplyFlickerFree();
  FocusMovie();
}

void AreaMenu::AddScreens(std::span<const MenuScreen> screens) {
  for (const MenuScreen& screen : screens) {
    Table().On(screen.command, [this, screen](const std::string&) { OpenScreen(screen); });
  }
}

void AreaMenu::AddReaderCategories(std::span<const MenuReaderCategory> categories) {
  for (const MenuReaderCategory& entry : categories) {
    Table().On(entry.command,
               [this, entry](const std::string&) { OpenTextReader(entry.category); });
  }
}

void AreaMenu::OpenScreen(const MenuScreen& entry) {
  platform::Form* screen = CreateScreen(entry.form);
  if (!screen) return;
  platform::guarded([&] {
    PrepareScreen(*screen);
    // The empty-string defaults mean a screen gets a hint or a category only when its entry names
    // one.
    if (*entry.hint) screen->SetHint(entry.hint);
    if (auto* target = dynamic_cast<CategoryScreen*>(screen); target && *entry.category) {
      target->SetCategory(entry.category);
    }
  });
  OpenForm(screen);
}

void AreaMenu::FormClose(platform::CloseAction&) {
  // Closing the menu unparks the form named frmMain, if that form still exists.
  Unpark(App().FindForm("frmMain"));
}

}  // namespace services
