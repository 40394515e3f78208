#pragma once
// The wrong-answer dialog "答错啦！": a quiz form puts the right answer into
// lblkey and shows the dialog modally; "确定" or the close box ends it with OK.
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

}  // namespace services
