#pragma once
// The settings form: start full screen, remember the place in the
// characters lesson, and the hidden flicker-free option.
#include "platform/Control.h"
#include "platform/Form.h"

namespace app {

class SettingsForm : public platform::Form {
 public:
  SettingsForm();
  platform::Label Label1;
  platform::CheckBox CheckBox1;
  platform::CheckBox CheckBox3;
  platform::CheckBox CheckBox2;
  platform::Label Label2;
  platform::Label Label3;
  platform::Label Label4;
  platform::Button btnnotfull;
  platform::Button BitBtn1;
  platform::Button btnxxjl;   // the learning report, a parent's place
  platform::Button btnabout;  // version and credits

  void FormShow() override;
  void btnnotfullClick();
  void BitBtn1Click();
  void btnxxjlClick();
  void btnaboutClick();

 private:
  int remChinese_ = 0;  // the value read at show, for saving
};

}  // namespace app
