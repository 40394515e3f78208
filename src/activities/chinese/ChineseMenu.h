#pragma once
// The Chinese menu: one button for each activity of the Chinese area.
#include <string>

#include "services/ActivityForm.h"

namespace chinese {

class ChineseMenu : public services::ActivityForm {
 public:
  ChineseMenu();

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

 private:
  // Entries whose screen is not in the program yet do nothing and leave the
  // menu where it is.
  void OpenNew(const std::string& form, const std::string& hint = {});
  void OpenLongLived(const std::string& form);
  void OpenPictureCards(const std::string& category);
};

}  // namespace chinese
