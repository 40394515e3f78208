#pragma once
// The character practice: four-way questions on the five characters of one
// group of the character book, the character shown and its pinyin chosen or
// the other way round, counted through the score keeper; a wrong answer shows
// the right one in the wrong-answer dialog.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/Control.h"
#include "platform/Scheduler.h"
#include "services/ActivityForm.h"
#include "services/ContentReader.h"
#include "services/ScoreKeeper.h"

namespace chinese {

// The rows of a question: the answer first, then three rows of its group
// whose pinyin differs from the answer's.
using QuestionRows = std::array<int, 4>;

// Draws a question on the rows `first` .. `first` + pinyin.size() - 1 (the
// pinyin of each row given): the answer and each distractor by Random over
// the group, drawn again while they repeat, the whole draw again while a
// distractor sounds like the answer. After enough failed draws the first
// question the group allows is taken, so the draw always ends; none when the
// group allows no question.
std::optional<QuestionRows> DrawQuestion(int first, const std::vector<std::string>& pinyin);
// Whether a group with these pinyin allows any question at all.
bool CanAskGroup(const std::vector<std::string>& pinyin);

class CharacterPractice : public services::ActivityForm, public services::CategoryScreen {
 public:
  CharacterPractice();

  platform::ListBox lbList;
  services::XmlDocument XMLRead;
  platform::Timer Timer1;

  // The group to practise, 1-based, in decimal.
  void SetCategory(const std::string& group) override;

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

 private:
  void SetDirection(int direction);
  void Answer(const std::string& args);
  void Timer1Timer();
  void Ask();
  void Present();
  std::string PinyinOf(const std::string& hanzi) const;

  int group_ = 1;
  int direction_ = 0;  // 1: show the character, choose the pinyin; 0: the other way
  bool wrong_ = false;
  std::string answer_;  // the character asked for
  std::string answerPinyin_;
  std::string topic_;
  std::array<std::string, 4> choices_;  // the right one first
  services::ScoreKeeper score_;
};

}  // namespace chinese
