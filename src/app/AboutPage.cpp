/*
 * Shows the about movie with the version and the text of the credits file. The file is read again
 * at each show, and a notice takes its place when it cannot be read. Closing reloads the idle
 * movie and shows the settings form again.
 */
#include "app/AboutPage.h"

#include "platform/Application.h"
#include "platform/DataPath.h"
#include "platform/Guard.h"
#include "services/WindowPlacement.h"

namespace app {

using platform::App;
using platform::guarded;

namespace {

// Shipped in the data folder; the same file the package installs.
constexpr const char* CreditsFile = "Data/CREDITS.md";
constexpr const char* NoCredits = "没有找到致谢文件 Data/CREDITS.md。";

}  // namespace

AboutPage::AboutPage() : ActivityForm("frmabout") {
  SetCaption("关于青禾书童");
  SetColor(0x000000);
  Table().On("btnexit", [this](const std::string&) { Close(); });
}

void AboutPage::FormCreate() {
  LoadMovie();
  InstallRightClickFilter();
}

void AboutPage::FormShow() {
  services::ApplyScreenMode(*this);
  ApplyFlickerFree();
  std::string credits;
  // A failed read leaves the page showing NoCredits instead of a blank credits field.
  if (!platform::ReadWholeFile(platform::DataPath(CreditsFile), credits)) credits = NoCredits;
  guarded([&] {
    Flashbg.SetVariable("str_version", QINGHE_VERSION);
    Flashbg.SetVariable("str_credits", credits);
    Flashbg.TCallFrame("_root", 1);
  });
  FocusMovie();
}

void AboutPage::FormClose(platform::CloseAction& action) {
  LoadIdleMovie();
  guarded([&] {
    // If no settings form is found, closing simply returns to whatever is behind.
    if (auto* settings = App().FindForm("frmset")) settings->Show();
  });
  action = platform::CloseAction::Free;
}

}  // namespace app
