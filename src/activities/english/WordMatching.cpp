/*
 * Opens the matching game's movie, gives it the file URL of the XML data folder at each show and
 * restarts it from frame 0. On close the form is freed and the form found as "frmyygj" is passed
 * to Unpark.
 */
#include "activities/english/WordMatching.h"

#include "platform/Application.h"
#include "platform/Guard.h"
#include "services/Shell.h"
#include "services/WindowPlacement.h"

namespace english {

using platform::App;
using platform::guarded;

WordMatching::WordMatching() : ActivityForm("frmddp") {
  SetCaption("对对碰");
  SetColor(0x000000);
  Table().On("btnexit", [this](const std::string&) { Close(); });
}

void WordMatching::FormCreate() {
  LoadMovie();
  services::ApplyScreenMode(*this);
  InstallRightClickFilter();
}

void WordMatching::FormShow() {
  guarded([&] {
    Flashbg.SetVariable("strxml", "file:///" + services::Shell().AppDirUrl + "Data/XML/");
    Flashbg.TCallFrame("_root", 0);
  });
  ApplyFlickerFree();
  FocusMovie();
}

// A new game is made at every opening, so this one goes.
void WordMatching::FormClose(platform::CloseAction& action) {
  Unpark(App().FindForm("frmyygj"));
  action = platform::CloseAction::Free;
}

}  // namespace english
