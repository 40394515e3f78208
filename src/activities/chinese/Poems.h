#pragma once
// Ancient poems: one poem a list row, read aloud line by line with pinyin
// over the characters, in a list-and-player screen that opens the poem
// practice.
#include "services/ListPlayer.h"

namespace chinese {

class Poems : public services::ListPlayer {
 public:
  Poems();

  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

 private:
  std::string EndTitle() const override;
  void Selected(int row) override;
  void Stepped() override;
  void ShowTitle(int row);
  void OpenPractice();
};

}  // namespace chinese
