#pragma once
// The memory game: the movie lays out the cards and plays the levels; the
// form speaks the instructions and answers with sounds.
#include "services/ActivityForm.h"
#include "services/ScoreKeeper.h"

namespace puzzles {

class MemoryGame : public services::ActivityForm {
 public:
  MemoryGame();
  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

 private:
  services::ScoreKeeper score_;
};

}  // namespace puzzles
