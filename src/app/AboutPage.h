#pragma once
// The about page, reached from the settings form: the program's name and
// version and the credits of every piece of data it ships, with its licence.
#include "services/ActivityForm.h"

namespace app {

class AboutPage : public services::ActivityForm {
 public:
  AboutPage();
  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;
};

}  // namespace app
