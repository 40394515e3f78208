#pragma once
// The letters practice chooser: the keyboard game, the listening game, or back.
#include <string>

#include "platform/Control.h"
#include "services/ActivityForm.h"

namespace english {

class PracticeChooser : public services::ActivityForm {
 public:
  PracticeChooser();
  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

  platform::Button btn_keyboard;
  platform::Button btn_listen;
  platform::Button btn_close;
  platform::Panel pnlbottom;
  platform::Label lblstate;

 protected:
  void tim_formTimer() override;

 private:
  void LayOut();
  void OpenGame(const std::string& form);
  void ShowState(const std::string& text);
};

}  // namespace english
