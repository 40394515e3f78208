#pragma once
// The English area: twelve activities behind one menu, created at start-up;
// three of them are categories of the text reader.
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
  // Screens of other areas are made or found by name; one not written yet
  // opens nothing.
  void OpenScreen(const std::string& form, const std::string& hint = {},
                  const std::string& category = {});
  void OpenTextReader(const std::string& category);
};

}  // namespace english
