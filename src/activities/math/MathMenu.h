#pragma once
// The mathematics menu "数学乐园": five activities of its own, four
// categories of the text reader and the comprehensive quiz.
#include <string>

#include "services/ActivityForm.h"

namespace math {

class MathMenu : public services::ActivityForm {
 public:
  MathMenu();
  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

 private:
  void OpenActivity(const std::string& form);
  // Parks only when the opened screen really is on show: a screen that could
  // not be made or shown must not leave the child without a window.
  void OpenQuiz();
};

}  // namespace math
