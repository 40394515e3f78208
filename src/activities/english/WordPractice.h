#pragma once
// The four-option practice over the whole word list, from English to Chinese
// or from Chinese to English, with the prompt written out or only spoken.
// The movie judges the choice against "strkey" and tells the program how it
// went, for the score.
#include <string>
#include <vector>

#include "platform/Control.h"
#include "services/ActivityForm.h"
#include "services/ContentReader.h"
#include "services/ScoreKeeper.h"

namespace english {

// A question on row p of n rows: the answer's place k (0..3) and the rows of
// the four options in order, the answer among three distinct other rows.
// Needs n >= 4: with fewer there are no three other rows to draw.
struct PracticeQuestion {
  int k = 0;
  std::vector<int> rows;
};
PracticeQuestion DrawPracticeQuestion(int p, int n);

class WordPractice : public services::ActivityForm {
 public:
  WordPractice();

  platform::ListBox lbListChinese;
  platform::ListBox lbListEnglish;
  services::XmlDocument XMLRead;

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

 private:
  void Ask(bool englishFirst);
  void MakeQuestion(int p);
  void SetHint(bool on);
  void Answered(const std::string& args);

  bool hint_ = true;
  bool englishFirst_ = true;
  std::string prompt_;
  services::ScoreKeeper score_;
};

}  // namespace english
