#pragma once
// The wrong-answer dialog "答错啦！": a quiz form puts the right answer into
// lblkey and shows the dialog modally; "确定" or the close box ends it with OK.
#include <optional>
#include <string>

#include "platform/Control.h"
#include "platform/Form.h"

namespace services {

class WrongAnswerBox : public platform::Form {
 public:
  WrongAnswerBox();

  platform::Image Image2;
  platform::Label lblkey;
  platform::Button Button5;

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;
  void Button5Click();

 private:
  void CentreOnScreen();
};

// Shows the long-lived dialog with the right answer; nothing when it is gone.
void ShowWrongAnswer(const std::string& key);

// A quiz form's pause after a wrong answer: the right answer is held until the
// question timer's next tick, shown in the dialog, and only then comes the next
// question. A form closed while the dialog is up (a script can) is hidden at
// once and freed once the dialog has gone, not under its own feet.
class RightAnswerPause {
 public:
  explicit RightAnswerPause(platform::Form& form) : form_(form) {}

  // The wrong answer came: the next tick shows `answer`.
  void Hold(std::string answer);
  // A new start: nothing is shown.
  void Drop();
  // At the tick: shows the answer held, if any. False when the form was
  // closed under the dialog and is being freed: the tick stops there.
  [[nodiscard]] bool ShowHeld();
  // What FormClose does: hide while the dialog is up, free otherwise.
  platform::CloseAction CloseAction();

 private:
  platform::Form& form_;
  std::optional<std::string> held_;
  bool showing_ = false;
  bool closedUnderBox_ = false;
};

}  // namespace services
