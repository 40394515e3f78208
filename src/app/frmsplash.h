#pragma once
// The splash shown while the program starts, with its progress bar.
#include "platform/Control.h"
#include "services/ActivityForm.h"

namespace app {

class Tfrmsplash : public services::ActivityForm {
 public:
  Tfrmsplash();
  platform::ProgressBar ProgressBar1;
  void FormShow() override;
};

}  // namespace app
