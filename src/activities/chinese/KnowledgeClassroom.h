#pragma once
// The knowledge classroom: things a child asks about (why the sky is blue,
// where rain comes from), one picture scene read aloud sentence by sentence,
// in a list-and-player screen opened from the main menu.
#include <string>

#include "services/ListPlayer.h"

namespace chinese {

class KnowledgeClassroom : public services::ListPlayer {
 public:
  KnowledgeClassroom();

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

 private:
  void Selected(int row) override;
  void Stepped() override;
  void ShowTitle(int row);
};

}  // namespace chinese
