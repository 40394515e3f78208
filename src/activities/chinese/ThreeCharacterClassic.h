#pragma once
// The Three-Character Classic: one movie that turns its pages and reads each
// line aloud with pinyin over the characters. It lives for the whole run.
#include "services/ActivityForm.h"

namespace chinese {

class ThreeCharacterClassic : public services::ActivityForm {
 public:
  ThreeCharacterClassic();

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;
};

}  // namespace chinese
