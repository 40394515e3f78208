#pragma once
// The puzzle-camp menu: opens the games of the puzzle camp and parks itself
// while one of them is in front.
#include <string>

#include "services/ActivityForm.h"

namespace puzzles {

class PuzzleMenu : public services::ActivityForm {
 public:
  PuzzleMenu();
  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

 private:
  void OpenGame(const std::string& formName, const std::string& caption = "");
};

}  // namespace puzzles
