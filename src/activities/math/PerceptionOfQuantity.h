#pragma once
// Perception of quantity "量的感知": picture questions about more and less,
// longer and shorter, heavier and lighter, each with four options. The form
// serves the questions of the quantity file in a shuffled order and keeps the
// score; the movie takes the choice and says right or wrong.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/Control.h"
#include "platform/Scheduler.h"
#include "services/ActivityForm.h"
#include "services/ScoreKeeper.h"
#include "services/WrongAnswerBox.h"

namespace math {

class PerceptionOfQuantity : public services::ActivityForm {
 public:
  PerceptionOfQuantity();

  platform::ListView LVList;
  platform::Timer tim_chuti;

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

  void tim_chutiTimer();

 private:
  void Begin();
  void LoadQuestions();
  bool Servable(int row) const;
  void Serve();
  bool AskToGoAgain();
  void Answered(bool right);
  void SpeakQuestion();
  std::string PictureUrl(const std::string& name) const;

  std::string type_;  // empty until the practice starts
  std::vector<int> order_;
  std::size_t position_ = 0;
  std::string autoRead_ = "1";
  int onShow_ = -1;  // the row of the question waiting for its answer
  // The right option's text, taken when the wrong answer came.
  services::RightAnswerPause rightOption_;
  services::ScoreKeeper score_;
};

}  // namespace math
