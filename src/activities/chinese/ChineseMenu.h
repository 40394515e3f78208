#pragma once
// The Chinese menu: one button for each activity of the Chinese area.
#include <string>

#include "services/AreaMenu.h"

namespace chinese {

class ChineseMenu : public services::AreaMenu {
 public:
  ChineseMenu();

 private:
  void PrepareScreen(platform::Form& screen) override;
  void OpenPictureCards(const std::string& category);
};

}  // namespace chinese
