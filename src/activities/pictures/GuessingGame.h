#pragma once
// The guessing game: a movie that plays by itself; the form closes it and
// plays a praise sound between rounds on a channel of its own.
#include <cstdint>

#include "services/ActivityForm.h"
#include "services/ScoreKeeper.h"

namespace pictures {

class GuessingGame : public services::ActivityForm {
 public:
  GuessingGame();
  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

 private:
  void NextGame();
  std::uint32_t channel_ = 0;
  services::ScoreKeeper score_;
};

}  // namespace pictures
