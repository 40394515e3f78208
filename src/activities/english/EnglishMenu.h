#pragma once
// The English area: twelve activities behind one menu, created at start-up.
#include <string>

#include "services/ActivityForm.h"

namespace english {

class EnglishMenu : public services::ActivityForm {
 public:
  EnglishMenu();
  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

 private:
  // Screens of other areas are made by name; one not written yet opens nothing.
  void OpenScreen(const std::string& form, const std::string& hint = {});
};

}  // namespace english
