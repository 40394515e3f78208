#pragma once
// The English area: twelve activities behind one menu, created at start-up;
// three of them are categories of the text reader.
#include "services/AreaMenu.h"

namespace english {

class EnglishMenu : public services::AreaMenu {
 public:
  EnglishMenu();
  void FormClose(platform::CloseAction& action) override;
};

}  // namespace english
