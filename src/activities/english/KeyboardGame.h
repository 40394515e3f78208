#pragma once
// The letter keyboard game: eleven letters and digits fall down a black field
// and the child shoots each down with its key. The one real-time screen: the
// letters are ordinary labels moved by the fall timer.
#include <array>
#include <cstdint>
#include <string>

#include "platform/Control.h"
#include "platform/Movie.h"
#include "platform/Scheduler.h"
#include "services/ActivityForm.h"
#include "services/ScoreKeeper.h"

namespace english {

class KeyboardGame : public services::ActivityForm {
 public:
  static constexpr int LetterCount = 11;

  KeyboardGame();
  void FormCreate() override;
  void FormShow() override;
  void FormKeyPress(const std::string& character) override;
  void FormClose(platform::CloseAction& action) override;

  platform::Panel pnlabc;
  platform::Label lbl1, lbl2, lbl3, lbl4, lbl5, lbl6, lbl7, lbl8, lbl9, lbl10, lbl11;
  // The reward player is made first: the players made after it are laid over
  // the field with a clear background, so a finished explosion hides nothing.
  platform::Movie ShockwaveFlash1;
  platform::Movie flashword, flashword2, flashword3;
  platform::Panel pnl_bottom;
  platform::Label lblstate;
  platform::Label lbl16;
  platform::RadioButton rb1, rb2, rb3;
  platform::ComboBox cmb_timer;
  platform::Button btnreturn;
  platform::Label lbltotal, lblright, lblwrong;
  platform::Timer Timer1;
  platform::Timer Timer2;

  // The character the next letter shows: one of A-Z and 0-9.
  void PickLetter();
  const std::string& PickedLetter() const { return picked_; }

 private:
  void LayOut();
  void cmb_timerChange();
  void Timer1Timer();
  void Timer2Timer();
  void btnreturnClick();
  void EndRun();

  void Spawn(int index, bool restart);
  void Hit(int index);
  void CountAnswer(bool right, const std::string& item);
  void ShowCounts();
  void PlayKeySound(const char* file);
  platform::Movie& FreeExplosionPlayer();
  void StopFinishedExplosions();

  std::array<platform::Label*, LetterCount> letters_;
  std::array<platform::Movie*, 3> explosions_;
  std::array<std::int64_t, 3> explosionEnds_{};
  std::string picked_;
  int stepLimit_ = 3;
  std::uint32_t stream_ = 0;
  // A timed run has ended: keys wait for a restart, so the score the child
  // has just been shown stays as it is.
  bool ended_ = false;
  services::ScoreKeeper score_;
};

}  // namespace english
