#pragma once
// Tangram: the movie holds the shapes, the pieces and the play; the form
// only loads it and closes.
#include "services/ActivityForm.h"
#include "services/ScoreKeeper.h"

namespace puzzles {

class Tangram : public services::ActivityForm {
 public:
  Tangram();
  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

 private:
  services::ScoreKeeper score_;
};

}  // namespace puzzles
