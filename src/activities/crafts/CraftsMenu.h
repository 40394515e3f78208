#pragma once
// The crafts menu "我是巧巧手": the doodle board, the handicraft guide and
// four reading corners of the text reader.
#include "services/AreaMenu.h"

namespace crafts {

class CraftsMenu : public services::AreaMenu {
 public:
  CraftsMenu();
  void FormShow() override;
};

}  // namespace crafts
