#pragma once
// The comprehensive quiz: a question bank of one category, asked in a random
// order with a picture and a spoken prompt; the movie judges each choice and
// the form counts, plays the feedback, shows the right key after a wrong
// answer and offers to start again at the end. Several menus open it; its
// Hint names the subject of the opener, which it brings back on close.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/Control.h"
#include "platform/Scheduler.h"
#include "services/ActivityForm.h"
#include "services/ScoreKeeper.h"

namespace chinese {

class ComprehensiveQuiz : public services::ActivityForm {
 public:
  ComprehensiveQuiz();

  platform::ComboBox cmblist;
  platform::ListView LVList;
  platform::Timer tim_chuti;

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

 private:
  void PlaceCategoryList();
  void cmblistChange();
  void LoadQuestions(const std::string& file);
  void ShowQuestion();
  void Answer(bool right);
  void Speak();
  void tim_chutiTimer();
  std::string OpenerName() const;

  std::string subject_;
  std::vector<int> order_;
  std::size_t position_ = 0;
  int answeredRow_ = -1;   // the row of the last answer, for its key
  bool answered_ = false;  // one answer per question
  bool closing_ = false;
  services::ScoreKeeper score_;
};

}  // namespace chinese
