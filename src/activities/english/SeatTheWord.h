#pragma once
// Seat the word "对号入座": the child puts words in their places; the movie
// judges and reports each wrong word, which this form counts in its
// wrong-word list (in memory only, for as long as the game is open).
#include <string>
#include <vector>

#include "platform/Control.h"
#include "services/ActivityForm.h"

namespace english {

class SeatTheWord : public services::ActivityForm {
 public:
  SeatTheWord();

  platform::ListBox SListCuoCi;  // each wrong word once, in order of first mistake
  platform::ListBox NListCuoCi;  // how often it was reported, in decimal

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

  // Counts a wrong word: words are compared exactly, case included.
  void RecordWrongWord(const std::string& word);
  void ClearWrongWords();

 private:
  void ShowStatistics();
};

}  // namespace english
