#pragma once
// Complete the word: a word with one character missing, its meaning, and
// four letters to choose from; the words come shuffled, and after a right
// answer the next follows two seconds later.
#include <string>
#include <vector>

#include "platform/Control.h"
#include "platform/Scheduler.h"
#include "services/ActivityForm.h"
#include "services/ScoreKeeper.h"

namespace english {

// The word with its character (not byte) at `place` replaced by "__", and
// that character.
struct BlankedWord {
  std::string shown;
  std::string missing;
};
BlankedWord BlankCharacter(const std::string& word, int place);
// How many characters (UTF-8 code points) a word has.
int CharacterCount(const std::string& word);

class CompleteTheWord : public services::ActivityForm {
 public:
  CompleteTheWord();

  platform::ListView LVList;
  platform::ComboBox cmblist;
  platform::Timer Timer1;

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

  const std::vector<int>& Order() const { return order_; }

 private:
  void cmblistChange();
  void Ask();
  void MakeQuestion(int line);
  void Timer1Timer();

  std::vector<int> order_;
  int position_ = 0;
  services::ScoreKeeper score_;
};

}  // namespace english
