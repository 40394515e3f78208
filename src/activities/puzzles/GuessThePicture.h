#pragma once
// The guessing game 猜一猜 of the puzzle camp: a question read aloud, a big
// picture, four pictures to choose from. The questions come from a content
// file, shuffled once per opening and served one after the other.
#include <string>
#include <vector>

#include "platform/Control.h"
#include "platform/Scheduler.h"
#include "services/ActivityForm.h"
#include "services/ScoreKeeper.h"

namespace puzzles {

class GuessThePicture : public services::ActivityForm {
 public:
  GuessThePicture();

  platform::ListView LVList;
  platform::Timer tim_chuti;

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

 private:
  void LoadQuestions();
  void Serve();
  void Right();
  void Wrong();
  void SpeakQuestion();
  std::string PictureUrl(const std::string& name) const;

  std::vector<int> order_;
  std::size_t position_ = 0;
  services::ScoreKeeper score_;
};

}  // namespace puzzles
