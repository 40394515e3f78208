#include "activities/chinese/ThreeCharacterClassic.h"

#include "platform/Application.h"
#include "platform/Guard.h"
#include "services/WindowPlacement.h"

namespace chinese {

using platform::App;

ThreeCharacterClassic::ThreeCharacterClassic() : ActivityForm("frmszj") {
  SetCaption("三字经");
  SetColor(0x000000);
  Table().On("btnexit", [this](const std::string&) { Close(); });
}

void ThreeCharacterClassic::FormCreate() {
  ApplyFlickerFree();
}

// The classic starts from its first page at every showing.
void ThreeCharacterClassic::FormShow() {
  InstallRightClickFilter();
  services::ApplyScreenMode(*this);
  LoadMovie();
  StopBackgroundMusic();
  FocusMovie();
}

// The movie is silenced with the idle one until the next showing.
void ThreeCharacterClassic::FormClose(platform::CloseAction& action) {
  LoadIdleMovie();
  ResumeBackgroundMusic();
  Unpark(App().FindForm("frmywtd"));
  action = platform::CloseAction::Hide;
}

}  // namespace chinese
