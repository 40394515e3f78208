#pragma once
// Learn pinyin: the 63 elements of Mandarin pinyin, one item movie each, in a
// list-and-player screen; the matching game opens from here.
#include <string>
#include <vector>

#include "services/ListPlayer.h"

namespace chinese {

struct PinyinTopic {
  const char* group;
  const char* topic;
};

// The topics in list order: row n of the play list teaches topic n.
const std::vector<PinyinTopic>& PinyinTopics();

class LearnPinyin : public services::ListPlayer {
 public:
  LearnPinyin();

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

 private:
  void Selected(int row) override;
  void OpenMatchingGame();
};

}  // namespace chinese
