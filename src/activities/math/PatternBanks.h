#pragma once
// The question banks of "观察与想象" and "找规律" and the pattern question maker.
// Every operation writes its result into the one pattern record, which the quiz
// forms copy into movie variables; the fields an operation does not name keep
// their values.
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace math {

// Term values with a meaning of their own.
constexpr int BlankTerm = -1;     // the term the child fills in
constexpr int AbsentTerm = -100;  // a term that is not shown

struct PatternRecord {
  std::array<int, 8> PatternTerms{};  // terms 1..8 at 0..7, in display order
  std::array<int, 4> PatternOptions{};
  int PatternAnswer = 0;
  std::string PatternKey;
  std::string PatternText;
  std::string PatternPicture;
};

// The program's one pattern record; a fresh program starts it empty again.
PatternRecord& CurrentPattern();
void ResetPatternRecord();

struct ObservationRow {
  int Picture;
  char Key;
  std::string_view Sentence;
};
extern const std::array<ObservationRow, 31> ObservationBank;

// The answer letters of the picture-pattern rows 1..20, one letter a row.
struct PicturePatternKeys {
  std::string_view Easy;
  std::string_view Hard;
};
extern const PicturePatternKeys PicturePatternBank;

// A number pattern of six terms up to 20 with one BlankTerm, and its answer.
struct NumberPatternRow {
  int Answer;
  std::array<int, 6> Terms;
};
struct NumberPatternTables {
  std::span<const NumberPatternRow> Easy;
  std::span<const NumberPatternRow> Hard;
};
extern const NumberPatternTables NumberPatternTable;

// An observation question: writes PatternKey, PatternText and PatternPicture
// (under the application directory in URL form).
void PickObservationQuestion();

// level 1 easy, 2 hard. Range 0: a picture pattern (PatternKey, PatternPicture);
// ranges 20, 100, 1000: a number pattern (PatternTerms, PatternAnswer,
// PatternOptions, PatternKey).
void MakePatternQuestion(int level, int range);

}  // namespace math
