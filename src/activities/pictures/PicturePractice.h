#pragma once
// The picture practice: one card named (spoken and written, in Chinese or
// English), four pictures, the child picks one; the form keeps the score.
#include <string>

#include "platform/Control.h"
#include "services/ActivityForm.h"
#include "services/ContentReader.h"
#include "services/ScoreKeeper.h"

namespace pictures {

class PicturePractice : public services::ActivityForm {
 public:
  PicturePractice();

  platform::ListBox lbList;
  services::XmlDocument XMLRead;

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

  // Draws the question whose answer is row `answer` of the list.
  void DrawQuestion(int answer);

 private:
  void Answered(bool right);
  void SetLanguage(bool english);
  bool EnoughCards();

  int answerIndex_ = 0;
  std::string answerName_;
  std::string answerEnglish_;
  bool english_ = false;  // the language mode: Chinese or English
  services::ScoreKeeper score_;
};

}  // namespace pictures
