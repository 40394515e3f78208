#pragma once
// The matching game: pairs of cards turned over two at a time. Its caption
// chooses the cards: "拼音对对碰" (pinyin, from learn pinyin) or "音标对对碰"
// (phonetic symbols, from the English area).
#include <string>

#include "services/ActivityForm.h"

namespace chinese {

class PinyinMatching : public services::ActivityForm {
 public:
  PinyinMatching();

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;
};

}  // namespace chinese
