#pragma once
// Find the pattern "找规律": a row of numbers with one blank (to 20, 100 or
// 1000) or a row of pictures, and four options. The form draws the questions
// and keeps the score; the movie takes the choice and says right or wrong.
#include <string>

#include "platform/Scheduler.h"
#include "services/ActivityForm.h"
#include "services/ScoreKeeper.h"
#include "services/WrongAnswerBox.h"

namespace math {

class FindThePattern : public services::ActivityForm {
 public:
  FindThePattern();

  platform::Timer tim_chuti;
  platform::Timer Timer1;

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

  void tim_chutiTimer();
  void Timer1Timer();

 private:
  void Start(const std::string& mode, int range);
  void SetLevel(const std::string& args);
  void Answered(bool right);
  void PlayTitle();
  std::string RightAnswer() const;
  void HandNumberPattern();
  void HandPicturePattern();
  void HandCounts();
  std::string QuestionItem() const;

  std::string mode_;
  int range_ = 20;
  int level_ = 1;
  bool asked_ = false;
  int askedRange_ = 20;  // the range of the question on show
  // The right answer, taken when the wrong answer came.
  services::RightAnswerPause rightAnswer_;
  services::ScoreKeeper score_;
};

}  // namespace math
