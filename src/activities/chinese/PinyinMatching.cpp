/*
 * Runs one matching-game screen for two card sets. The caption given by the opener is looked up in
 * a table that names the game movie, the card file handed to that movie and the form that opened
 * it. Closing uses the same lookup to bring that opener back, then frees this screen.
 */
#include "activities/chinese/PinyinMatching.h"

#include "platform/Application.h"
#include "platform/Guard.h"
#include "services/ListPlayer.h"
#include "services/Shell.h"
#include "services/WindowPlacement.h"

namespace chinese {

using platform::App;
using platform::guarded;

namespace {

struct Mode {
  const char* caption;
  const char* movie;
  const char* cards;
  const char* opener;
};

constexpr Mode Modes[] = {
    {"拼音对对碰", "Data\\systxt\\PYDP.txt", "Data/XML/ddpPinYin.xml", "frmxpy"},
    {"音标对对碰", "Data\\systxt\\YBDP.txt", "Data/XML/ddpYinBiao.xml", "frmxyb"},
};

// Matches the exact string; any other caption gives null, so the screen loads no movie and closing
// brings back no opener.
const Mode* ModeOf(const std::string& caption) {
  for (const Mode& mode : Modes) {
    if (caption == mode.caption) return &mode;
  }
  return nullptr;
}

}  // namespace

PinyinMatching::PinyinMatching() : ActivityForm("frmpyddp") {
  SetColor(0x000000);
  Table().On("btnexit", [this](const std::string&) { Close(); });
}

void PinyinMatching::FormCreate() {
  if (services::Shell().FlickerFreeFlag) SetDoubleBuffered(true);
  InstallRightClickFilter();
}

void PinyinMatching::FormShow() {
  const Mode* mode = ModeOf(Caption());
  if (!mode) return;
  LoadMovieFile(mode->movie);
  services::ApplyScreenMode(*this);
  guarded([&] {
    // The card file reaches the movie as a file URL built from the URL form of the program folder.
    Flashbg.SetVariable("strxml", "file:///" + services::Shell().AppDirUrl + mode->cards);
    Flashbg.TCallFrame("_root", 0);
  });
  FocusMovie();
}

// The opener comes back; learn pinyin plays its current item again.
void PinyinMatching::FormClose(platform::CloseAction& action) {
  if (const Mode* mode = ModeOf(Caption())) {
    platform::Form* opener = App().FindForm(mode->opener);
    Unpark(opener);
    // Only the pinyin screen is a list player whose item is played again; the phonetic opener is
    // simply brought back.
    if (std::string(mode->opener) == "frmxpy") {
      guarded([&] {
        if (auto* pinyin = dynamic_cast<services::ListPlayer*>(opener)) pinyin->Reselect();
      });
    }
  }
  action = platform::CloseAction::Free;
}

}  // namespace chinese
