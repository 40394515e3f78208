/*
 * Runs the guessing game, whose movie plays its rounds by itself and only sends nextgame when one
 * is won. Each win is counted as right, opens the next round in the score keeper and plays a
 * praise sound.
 */
#include "activities/pictures/GuessingGame.h"

#include "platform/Application.h"
#include "platform/AudioLibrary.h"
#include "platform/Guard.h"
#include "platform/Random.h"
#include "services/Shell.h"
#include "services/WindowPlacement.h"

namespace pictures {

using platform::App;
using platform::guarded;

namespace {
// The movie plays its rounds by itself and only says when one is won.
constexpr const char* Round = "一轮猜谜";
}  // namespace

GuessingGame::GuessingGame()
    : ActivityForm("frm_PubForm", services::CommandCompare::LowerCase),
      score_(Flashbg, {"看图认物", "猜一猜", "frm_PubForm"}, {}) {
  SetCaption("猜一猜");
  SetColor(0x000000);
  Table().On("btnexit", [this](const std::string&) { Close(); });
  Table().On("nextgame", [this](const std::string&) { NextGame(); });
}

void GuessingGame::FormCreate() {
  // The movie is loaded once at creation; FormClose frees the form, so each opening is a new one.
  LoadMovie();
  services::ApplyScreenMode(*this);
  if (services::Shell().FlickerFreeFlag) SetDoubleBuffered(true);
  InstallRightClickFilter();
}

void GuessingGame::FormShow() {
  score_.Opened();
  score_.Asked(Round);
  FocusMovie();
}

void GuessingGame::NextGame() {
  score_.Count(true);
  score_.Asked(Round);
  guarded([&] {
    auto& audio = platform::Audio();
    // The previous praise stream is freed first so only one plays; the file is right_1 to right_5.
    audio.StreamFree(channel_);
    channel_ = audio.StreamCreateFile(App().AppDir() + "Data\\sound\\bguse\\right_" +
                                          std::to_string(1 + platform::Random(5)) + ".mp3",
                                      platform::kAudioUnicode);
    audio.ChannelPlay(channel_, false);
  });
}

void GuessingGame::FormClose(platform::CloseAction& action) {
  score_.Closed();
  guarded([&] { platform::Audio().StreamFree(channel_); });
  // Un-parks the picture menu only while the caption is still the one set in the constructor.
  if (Caption() == "猜一猜") Unpark(App().FindForm("frmKtrw"));
  action = platform::CloseAction::Free;
}

}  // namespace pictures
