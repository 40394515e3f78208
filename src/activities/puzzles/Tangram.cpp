/*
 * Hosts the tangram movie, which does all the play. The form sets its caption and size, loads the
 * movie with the right-click filter on creation, and applies the screen mode and focus when shown.
 * It tells the score keeper of the opening and the closing, and hands back to the puzzle menu when
 * it closes.
 */
#include "activities/puzzles/Tangram.h"

#include "platform/Application.h"
#include "services/WindowPlacement.h"

namespace puzzles {

using platform::App;

Tangram::Tangram()
    : ActivityForm("frmqqb"), score_(Flashbg, {"益智训练营", "七巧板", "frmqqb"}, {}) {
  SetCaption("七巧板");
  SetColor(0x000000);
  SetClientWidth(688);
  SetClientHeight(316);
  Table().On("btnexit", [this](const std::string&) { Close(); });
}

void Tangram::FormCreate() {
  LoadMovie();
  InstallRightClickFilter();
}

void Tangram::FormShow() {
  services::ApplyScreenMode(*this);
  ApplyFlickerFree();
  score_.Opened();
  FocusMovie();
}

void Tangram::FormClose(platform::CloseAction& action) {
  score_.Closed();
  Unpark(App().FindForm("frmyzxly"));
  // The form is freed on close, so each opening builds a new one.
  action = platform::CloseAction::Free;
}

}  // namespace puzzles
