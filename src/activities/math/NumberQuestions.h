#pragma once
// The random number questions of the mathematics area. Every maker writes its
// result into the one question record, which the quiz forms copy into movie
// variables; a maker writes only its own fields and leaves the others as they were.
#include <array>
#include <string>
#include <string_view>

namespace math {

struct QuestionRecord {
  // 0..5: the numbers shown (or the four choices in 0..3); 6..9: options a..d.
  std::array<std::string, 10> QuestionSlots;
  std::string AnswerKey;
  std::string QuestionText;
  std::string QuestionPicture;
  // Frame of the arithmetic movie whose answer box fits the expression.
  int AnswerFrame = 0;
};

// The program's one question record; a fresh program starts it empty again.
QuestionRecord& CurrentQuestion();
void ResetQuestionRecord();

// Sentence of the counting question for the count N (0..18, the row) and the
// picture variant v (0..4, the column). Counts of 10 and more have one sentence.
extern const std::array<std::array<std::string_view, 5>, 19> CountingQuestionTexts;

// Which of six numbers is the biggest, the smallest, or lies between the bounds.
// Writes slots 0..5, AnswerKey ("1".."6") and QuestionText.
void MakeCompareQuestion(int low, int high, int lowerBound, int upperBound);

// How many things are in the picture, four choices in slots 0..3, the picture
// under the application directory in URL form.
void MakeCountingQuestion(int countRange, int optionRange);

// kind 0: the missing number of a run; kind 1: how many of six numbers lie
// between low and high. Writes slots 0..9, AnswerKey and QuestionText.
void MakeSequenceQuestion(int low, int high, int kind);

// A number from 0 to 100 among four choices in slots 0..3; returns the number.
std::string MakeNumberPickQuestion();

// One expression with its answer blank; AnswerKey is the result.
void MakeArithmeticQuestion(int range);

}  // namespace math
