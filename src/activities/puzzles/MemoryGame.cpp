/*
 * Leaves the game itself to the movie and answers its commands. btnbegin silences the instructions
 * and records a level as asked; btn_success and btnwrong count a hit or a miss and play a sound.
 * The spoken instructions play on showing and again on btnshuming, and closing stops all sound and
 * brings back the puzzle-camp menu.
 */
#include "activities/puzzles/MemoryGame.h"

#include "platform/Application.h"
#include "platform/Random.h"
#include "services/Sound.h"
#include "services/WindowPlacement.h"

namespace puzzles {

using platform::App;

MemoryGame::MemoryGame()
    : ActivityForm("frmjyl"), score_(Flashbg, {"益智训练营", "记忆力", "frmjyl"}, {}) {
  SetCaption("记忆力");
  SetColor(0x000000);
  SetClientWidth(1299);
  SetClientHeight(647);
  Table().On("btnexit", [this](const std::string&) { Close(); });
  Table().On("btnwrong", [this](const std::string&) {
    score_.Count(false);
    // The drawn index is appended to "think", and the result picks the sound that is played.
    services::PlaySound("think" + std::to_string(platform::Random(7)), "bguse");
  });
  Table().On("btnshuming", [](const std::string&) { services::PlaySound("jylcgsm", "biaoti"); });
  // A level starts: the instructions fall silent.
  Table().On("btnbegin", [this](const std::string&) {
    services::StopSound();
    score_.Asked("一关");
  });
  Table().On("btn_success", [this](const std::string&) {
    score_.Count(true);
    services::PlaySound("guoguan", "bguse");
  });
}

void MemoryGame::FormCreate() {
  LoadMovie();
  InstallRightClickFilter();
}

void MemoryGame::FormShow() {
  services::ApplyScreenMode(*this);
  ApplyFlickerFree();
  score_.Opened();
  services::PlaySound("jylcgsm", "biaoti");
  FocusMovie();
}

void MemoryGame::FormClose(platform::CloseAction& action) {
  score_.Closed();
  services::StopSound();
  Unpark(App().FindForm("frmyzxly"));
  action = platform::CloseAction::Free;
}

}  // namespace puzzles
