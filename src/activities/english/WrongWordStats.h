#pragma once
// Wrong-word statistics "错词情况统计": the seat-the-word game's wrong words
// as a table with a count each; a click on a row speaks its word.
#include "platform/Control.h"
#include "platform/Form.h"

namespace english {

class WrongWordStats : public platform::Form {
 public:
  WrongWordStats();

  platform::ListView LVmodify;

  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

 private:
  void LVmodifyClick();
};

}  // namespace english
