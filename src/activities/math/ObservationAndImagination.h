#pragma once
// Observation and imagination "观察与想象": picture puzzles (the odd one out,
// counting cubes, what a child sees from the side), each with four options A
// to D. The form draws the questions from the observation bank, keeps the
// score and reads the questions aloud; the movie takes the choice.
#include <string>

#include "activities/math/PatternBanks.h"
#include "platform/Scheduler.h"
#include "services/ActivityForm.h"
#include "services/ScoreKeeper.h"
#include "services/WrongAnswerBox.h"

namespace math {

class ObservationAndImagination : public services::ActivityForm {
 public:
  ObservationAndImagination();

  platform::Timer tim_chuti;

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

  void tim_chutiTimer();

 private:
  void HandQuestion();
  void SetQuestionVariables(const PatternRecord& pattern);
  void Answered(bool right);
  void SpeakQuestion();

  std::string autoRead_ = "1";
  bool asked_ = false;
  // The right letter as the box shows it, taken when the wrong answer came.
  services::RightAnswerPause rightLetter_;
  services::ScoreKeeper score_;
};

}  // namespace math
