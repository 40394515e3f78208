#pragma once
// The poem practice: four-choice questions about the poems, asked in a
// random order; the movie judges a choice and the form plays the sound,
// counts the answer and moves on.
#include <memory>
#include <string>
#include <vector>

#include "platform/Scheduler.h"
#include "services/ActivityForm.h"
#include "services/ScoreKeeper.h"

namespace chinese {

class PoemPractice : public services::ActivityForm {
 public:
  PoemPractice();

  platform::Timer tim_chuti;

  int QuestionCount() const { return static_cast<int>(questions_.size()); }

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

 private:
  struct Question {
    std::string topic;
    std::string key;
    std::string choices[4];
  };
  void LoadBank();
  void ShowQuestion();
  void Answer(bool right);
  void Step(int delta);
  void tim_chutiTimer();

  std::vector<Question> questions_;
  std::vector<int> order_;
  int position_ = 0;
  bool answered_ = false;  // this question's answer is counted
  std::unique_ptr<services::ScoreKeeper> score_;
};

}  // namespace chinese
