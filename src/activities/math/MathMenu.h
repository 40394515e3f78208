#pragma once
// The mathematics menu "数学乐园": five activities of its own, four
// categories of the text reader and the comprehensive quiz.
#include "services/AreaMenu.h"

namespace math {

class MathMenu : public services::AreaMenu {
 public:
  MathMenu();
};

}  // namespace math
