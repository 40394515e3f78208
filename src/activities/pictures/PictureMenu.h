#pragma once
// The picture-recognition menu: thirteen categories and the guessing game.
#include "services/ActivityForm.h"

namespace pictures {

class PictureMenu : public services::ActivityForm {
 public:
  PictureMenu();
  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

 private:
  void OpenCategory(const std::string& category, const std::string& section);
  void OpenGuessingGame();
};

}  // namespace pictures
