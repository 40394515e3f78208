#pragma once
// The crafts menu "我是巧巧手": the doodle board, the handicraft guide and
// four reading corners of the text reader.
#include <string>

#include "services/ActivityForm.h"

namespace crafts {

class CraftsMenu : public services::ActivityForm {
 public:
  CraftsMenu();
  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

 private:
  void OpenActivity(const std::string& form);
  void OpenTextReader(const std::string& category);
  // Parks only when the opened screen really is on show.
  void OpenAndPark(platform::Form* target);
};

}  // namespace crafts
