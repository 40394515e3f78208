#pragma once
// Spot the difference: the movie holds the scene pairs and the tapping; the
// form picks the order of the pictures and answers with sounds.
#include "platform/Control.h"
#include "platform/Scheduler.h"
#include "services/ActivityForm.h"
#include "services/ScoreKeeper.h"

namespace puzzles {

class SpotTheDifference : public services::ActivityForm {
 public:
  SpotTheDifference();

  platform::ListBox lblistyuan;  // the pool of frames
  platform::ListBox lblistnew;   // the picture order
  platform::Timer Timer1;        // no part in the game

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

 private:
  void ShowPicture();
  void NextPicture();

  services::ScoreKeeper score_;
};

}  // namespace puzzles
