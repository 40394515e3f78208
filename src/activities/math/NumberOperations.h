#pragma once
// Number operations "数的运算": mixed arithmetic up to 10. The form makes the
// expressions and counts; the movie takes the typed result and says whether
// it was right. A wrong answer shows the right result before the next one.
#include <string>

#include "platform/Scheduler.h"
#include "services/ActivityForm.h"
#include "services/ScoreKeeper.h"
#include "services/WrongAnswerBox.h"

namespace math {

class NumberOperations : public services::ActivityForm {
 public:
  NumberOperations();

  platform::Timer tim_chuti;
  platform::Timer Timer1;

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

  void tim_chutiTimer();
  void Timer1Timer();

 private:
  void Start();
  void Answered(bool right);
  void Next();
  bool Started() const { return !mode_.empty(); }

  std::string mode_;
  int range_ = 10;
  // True from an expression's showing to its first answer: the movie may
  // report twice, the child is counted once.
  bool asked_ = false;
  // The right result, taken when the wrong answer came.
  services::RightAnswerPause rightResult_;
  services::ScoreKeeper score_;
};

}  // namespace math
