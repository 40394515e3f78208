#pragma once
// Tongue twisters: one a list row, read line by line with pinyin over the
// characters, in a list-and-player screen.
#include "services/ListPlayer.h"

namespace chinese {

class TongueTwisters : public services::ListPlayer {
 public:
  TongueTwisters();

  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

 private:
  std::string EndTitle() const override;
  void Selected(int row) override;
  void Stepped() override;
};

}  // namespace chinese
