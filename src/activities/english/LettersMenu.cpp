/*
 * Runs the letters menu screen. The movie's buttons open the practice chooser or close the form.
 * On show, the movie is put back at frame 0 and stopped, and the background music is stopped.
 * Closing un-parks the form found as "frmyygj" and resumes the music. BringBack lets the chooser
 * and the games return here by finding this form by name.
 */
#include "activities/english/LettersMenu.h"

#include "platform/Application.h"
#include "platform/Guard.h"
#include "services/Screens.h"
#include "services/WindowPlacement.h"

namespace english {

using platform::App;
using platform::guarded;

namespace {
// The frame of the letters movie that shows the practice entry.
constexpr int PracticeFrame = 30;
}  // namespace

LettersMenu::LettersMenu() : ActivityForm("frmkxxzm") {
  SetCaption("开心学字母");
  SetColor(0x000000);
  Table().On("btnexcise", [this](const std::string&) { OpenPractice(); });
  Table().On("btnexit", [this](const std::string&) { Close(); });
}

void LettersMenu::FormCreate() {
  LoadMovie();
  services::ApplyScreenMode(*this);
  ApplyFlickerFree();
  InstallRightClickFilter();
}

void LettersMenu::FormShow() {
  guarded([&] {
    Flashbg.GotoFrame(0);
    Flashbg.Stop();
  });
  StopBackgroundMusic();
  FocusMovie();
}

void LettersMenu::OpenPractice() {
  platform::Form* chooser = services::CreateScreen("frmABCChoise");
  OpenForm(chooser);
  // The movie moves to the practice frame only when the chooser exists and is still visible after
  // OpenForm; a chooser that did not show leaves the menu as it was.
  if (chooser && chooser->Visible()) guarded([&] { Flashbg.GotoFrame(PracticeFrame); });
}

void LettersMenu::FormClose(platform::CloseAction& action) {
  Unpark(App().FindForm("frmyygj"));
  ResumeBackgroundMusic();
  action = platform::CloseAction::Free;
}

void LettersMenu::BringBack() {
  // The form found under this name may be missing or of another type; in either case nothing is
  // un-parked or reset.
  auto* menu = dynamic_cast<LettersMenu*>(App().FindForm("frmkxxzm"));
  if (!menu) return;
  Unpark(menu);
  guarded([&] {
    menu->Flashbg.GotoFrame(0);
    menu->Flashbg.Stop();
  });
}

}  // namespace english
