#pragma once
// The splash shown while the program starts, with its progress bar.
#include "platform/Control.h"
#include "services/ActivityForm.h"

namespace app {

class Splash : public services::ActivityForm {
 public:
  Splash();
  platform::ProgressBar ProgressBar1;
  void FormShow() override;
};

}  // namespace app
