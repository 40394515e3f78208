#pragma once
// Matching "对对碰": a pairing game that lives wholly in its movie; the
// program only tells it where its data lies.
#include "services/ActivityForm.h"

namespace english {

class WordMatching : public services::ActivityForm {
 public:
  WordMatching();

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;
};

}  // namespace english
