#pragma once
// The letters area: a movie that teaches the alphabet by itself and opens the
// practice chooser; the chooser and both letter games bring it back.
#include "services/ActivityForm.h"

namespace english {

class LettersMenu : public services::ActivityForm {
 public:
  LettersMenu();
  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

  // Un-parks the letters menu with its movie back at frame 0 and stopped: the
  // chooser and the games return here, never to the chooser.
  static void BringBack();

 private:
  void OpenPractice();
};

}  // namespace english
