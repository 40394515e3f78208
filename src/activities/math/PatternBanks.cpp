/*
 * Holds the observation, picture-pattern and number-pattern banks and fills the one pattern record
 * from them. PickObservationQuestion draws a row of the observation bank. MakePatternQuestion
 * sends range 0 to a picture pattern and ranges 20, 100 and 1000 to a number pattern. A number
 * pattern first sets the terms and answer, from the easy or hard table for 20 and from
 * MakeLongSequence otherwise, and then draws the four options around that answer. Both entry
 * points reseed the generator before drawing.
 */
#include "activities/math/PatternBanks.h"

#include <algorithm>
#include <vector>

#include "activities/math/LongSequence.h"
#include "platform/ProgramState.h"
#include "platform/Random.h"
#include "services/Shell.h"

namespace math {
namespace {

// Used as an index into a table of size n and as a coin with Draw(2), so its result is taken as
// 0..n-1.
int Draw(int n) {
  return platform::Random(n);
}

// Uniform in from..to inclusive, from one draw.
int DrawBetween(int from, int to) {
  return platform::RandomRange(from, to + 1);
}

// Position 0..3 gives "a".."d"; the number pattern's key is the letter of the option that holds
// the answer.
std::string OptionLetter(int position) {
  return std::string(1, static_cast<char>('a' + position));
}

// Each row gives the answer first, then six terms with BlankTerm where the answer goes; e.g. {3,
// {1, 2, BlankTerm, 4, 5, 6}} asks for 3.
const std::array<NumberPatternRow, 46> kEasyNumberPatterns = {{
    {1, {BlankTerm, 2, 3, 4, 5, 6}},       {11, {BlankTerm, 12, 13, 14, 15, 16}},
    {2, {1, BlankTerm, 3, 4, 5, 6}},       {12, {11, BlankTerm, 13, 14, 15, 16}},
    {3, {1, 2, BlankTerm, 4, 5, 6}},       {13, {11, 12, BlankTerm, 14, 15, 16}},
    {4, {1, 2, 3, BlankTerm, 5, 6}},       {14, {11, 12, 13, BlankTerm, 15, 16}},
    {5, {1, 2, 3, 4, BlankTerm, 6}},       {15, {11, 12, 13, 14, BlankTerm, 16}},
    {6, {3, 4, 5, BlankTerm, 7, 8}},       {16, {13, 14, 15, BlankTerm, 17, 18}},
    {7, {3, 4, 5, 6, BlankTerm, 8}},       {17, {13, 14, 15, 16, BlankTerm, 18}},
    {8, {3, 4, 5, 6, 7, BlankTerm}},       {18, {13, 14, 15, 16, 17, BlankTerm}},
    {9, {5, 6, 7, 8, BlankTerm, 10}},      {19, {15, 16, 17, 18, BlankTerm, 20}},
    {11, {BlankTerm, 10, 9, 8, 7, 6}},     {9, {12, 11, 10, BlankTerm, 8, 7}},
    {10, {13, 12, 11, BlankTerm, 9, 8}},   {6, {8, 7, BlankTerm, 5, 4, 3}},
    {1, {1, BlankTerm, 2, 2, 3, 3}},       {2, {1, 1, BlankTerm, 2, 3, 3}},
    {3, {1, 1, 2, 2, BlankTerm, 3}},       {4, {4, BlankTerm, 5, 5, 6, 6}},
    {5, {4, 4, BlankTerm, 5, 6, 6}},       {6, {4, 4, 5, 5, BlankTerm, 6}},
    {11, {11, BlankTerm, 12, 12, 13, 13}}, {12, {11, 11, BlankTerm, 12, 13, 13}},
    {15, {14, 14, 15, BlankTerm, 16, 16}}, {9, {9, BlankTerm, 10, 10, 11, 11}},
    {14, {13, 13, BlankTerm, 14, 15, 15}}, {18, {20, 20, 19, 19, BlankTerm, 18}},
    {3, {1, BlankTerm, 5, 7, 9, 11}},      {5, {1, 3, BlankTerm, 7, 9, 11}},
    {7, {11, 9, BlankTerm, 5, 3, 1}},      {9, {13, 11, BlankTerm, 7, 5, 3}},
    {15, {19, 17, BlankTerm, 13, 11, 9}},  {20, {10, 12, 14, 16, 18, BlankTerm}},
    {8, {14, 12, 10, BlankTerm, 6, 4}},    {10, {14, 12, BlankTerm, 8, 6, 4}},
    {4, {10, 8, 6, BlankTerm, 2, 0}},      {6, {0, 2, 4, BlankTerm, 8, 10}},
    {12, {10, BlankTerm, 14, 16, 18, 20}}, {0, {BlankTerm, 2, 4, 6, 8, 10}},
}};

// Same layout as the easy table, with steps of 3 and 4, interleaved runs and growing gaps such as
// 1, 2, 4, 7, 11, 16.
const std::array<NumberPatternRow, 44> kHardNumberPatterns = {{
    {1, {BlankTerm, 4, 7, 10, 13, 16}},   {4, {1, BlankTerm, 7, 10, 13, 16}},
    {7, {1, 4, BlankTerm, 10, 13, 16}},   {10, {1, 4, 7, BlankTerm, 13, 16}},
    {13, {1, 4, 7, 10, BlankTerm, 16}},   {16, {1, 4, 7, 10, 13, BlankTerm}},
    {13, {4, 7, 10, BlankTerm, 16, 19}},  {19, {BlankTerm, 16, 13, 10, 7, 4}},
    {0, {BlankTerm, 4, 8, 12, 16, 20}},   {4, {0, BlankTerm, 8, 12, 16, 20}},
    {8, {0, 4, BlankTerm, 12, 16, 20}},   {12, {0, 4, 8, BlankTerm, 16, 20}},
    {16, {0, 4, 8, 12, BlankTerm, 20}},   {20, {0, 4, 8, 12, 16, BlankTerm}},
    {2, {BlankTerm, 5, 8, 11, 14, 17}},   {5, {2, BlankTerm, 8, 11, 14, 17}},
    {8, {2, 5, BlankTerm, 11, 14, 17}},   {11, {2, 5, 8, BlankTerm, 14, 17}},
    {14, {2, 5, 8, 11, BlankTerm, 17}},   {17, {2, 5, 8, 11, 14, BlankTerm}},
    {1, {BlankTerm, 11, 2, 12, 3, 13}},   {11, {1, BlankTerm, 2, 12, 3, 13}},
    {2, {1, 11, BlankTerm, 12, 3, 13}},   {12, {1, 11, 2, BlankTerm, 3, 13}},
    {3, {1, 11, 2, 12, BlankTerm, 13}},   {13, {1, 11, 2, 12, 3, BlankTerm}},
    {4, {3, 13, BlankTerm, 14, 5, 15}},   {4, {2, 12, 3, 13, BlankTerm, 14}},
    {6, {2, 12, 4, 14, BlankTerm, 16}},   {4, {16, 6, 14, BlankTerm, 12, 2}},
    {3, {BlankTerm, 6, 9, 12, 15, 18}},   {6, {3, BlankTerm, 9, 12, 15, 18}},
    {9, {3, 6, BlankTerm, 12, 15, 18}},   {12, {3, 6, 9, BlankTerm, 15, 18}},
    {15, {3, 6, 9, 12, BlankTerm, 18}},   {18, {3, 6, 9, 12, 15, BlankTerm}},
    {4, {BlankTerm, 7, 10, 13, 16, 19}},  {7, {4, BlankTerm, 10, 13, 16, 19}},
    {16, {1, 2, 4, 7, 11, BlankTerm}},    {13, {1, 2, 3, 5, 8, BlankTerm}},
    {11, {1, 2, 4, 7, BlankTerm, 16}},    {10, {20, 19, 17, 14, BlankTerm, 5}},
    {5, {20, 19, 17, 14, 10, BlankTerm}}, {3, {1, 19, 2, 18, BlankTerm, 17}},
}};

// The three bands the wrong options come from: a low, a middle and a full-range number.
struct OptionBands {
  int lowTop;
  int middleBottom;
  int middleTop;
  int fullTop;
};

// Any range other than 20 or 100 gets the 1000 bands. For range 100 the wrong options come from
// 0..24, 25..49 and 0..99, whatever the answer is.
OptionBands BandsFor(int range) {
  if (range == 20) return {10, 11, 20, 20};
  if (range == 100) return {24, 25, 49, 99};
  return {249, 250, 499, 999};
}

// Takes a copy, so sorting does not reorder the options; equal neighbours after sorting mean a
// repeated value.
bool AllDifferent(std::array<int, 4> values) {
  std::sort(values.begin(), values.end());
  return std::adjacent_find(values.begin(), values.end()) == values.end();
}

// Needs PatternAnswer already set, so it runs after the terms are made. The answer goes to
// position key, and the other three positions, in rising order, get one number from each band.
// Example: range 20, key 2, answer 7: positions 0, 1 and 3 draw from 0..10, 11..20 and 0..20. The
// whole draw repeats until all four values differ, the answer included.
void DrawOptions(int range, int key) {
  auto& pattern = CurrentPattern();
  auto& options = pattern.PatternOptions;
  options[key] = pattern.PatternAnswer;
  const OptionBands bands = BandsFor(range);
  std::vector<int> others;
  for (int position = 0; position < 4; ++position) {
    if (position != key) others.push_back(position);
  }
  do {
    options[others[0]] = DrawBetween(0, bands.lowTop);
    options[others[1]] = DrawBetween(bands.middleBottom, bands.middleTop);
    options[others[2]] = DrawBetween(0, bands.fullTop);
  } while (!AllDifferent(options));
}

void TableTerms(int level) {
  auto& pattern = CurrentPattern();
  // Level 1 takes the easy table; any other level takes the hard one.
  auto table = level == 1 ? NumberPatternTable.Easy : NumberPatternTable.Hard;
  const NumberPatternRow& row = table[Draw(static_cast<int>(table.size()))];
  // When reversed, the terms are shown back to front. The blank moves but the answer stays: 1, 2,
  // _, 4, 5, 6 becomes 6, 5, 4, _, 2, 1, still 3.
  bool reversed = Draw(2) != 0;
  for (int i = 0; i < 6; ++i) pattern.PatternTerms[i] = row.Terms[reversed ? 5 - i : i];
  // A table row has only six terms, so terms 7 and 8 are marked absent.
  pattern.PatternTerms[6] = AbsentTerm;
  pattern.PatternTerms[7] = AbsentTerm;
  pattern.PatternAnswer = row.Answer;
}

void PicturePattern(int level) {
  auto& pattern = CurrentPattern();
  // Rows 1..20 serve both as the index into the key letters and as the picture file name; row 7 in
  // the hard bank takes the seventh hard key letter and Hard/7.png.
  int row = Draw(20) + 1;
  bool easy = level == 1;
  std::string_view keys = easy ? PicturePatternBank.Easy : PicturePatternBank.Hard;
  pattern.PatternKey = std::string(1, keys[row - 1]);
  pattern.PatternPicture = services::Shell().AppDirUrl + "DATA/picture/ZhaoGuilu/" +
                           (easy ? "Easy/" : "Hard/") + std::to_string(row) + ".png";
}

void NumberPattern(int level, int range) {
  auto& pattern = CurrentPattern();
  // The answer's position is drawn before the terms, and DrawOptions later puts the answer there.
  int key = Draw(4);
  pattern.PatternKey = OptionLetter(key);
  if (range == 20) {
    TableTerms(level);
  } else {
    // Terms 7 and 8 are marked absent before the long sequence is made, so only values that
    // MakeLongSequence writes there are shown.
    pattern.PatternTerms[6] = AbsentTerm;
    pattern.PatternTerms[7] = AbsentTerm;
    MakeLongSequence(level, range);
  }
  DrawOptions(range, key);
}

}  // namespace

// Rows are picture number, key letter and sentence. Picture 17 has four sentences, so it comes up
// in 4 of 31 draws.
const std::array<ObservationRow, 31> ObservationBank = {{
    {1, 'c', "空白部分应该填入什么部分补全？"},
    {2, 'a', "图中，哪个图形与众不同？"},
    {3, 'd', "看图选择。"},
    {4, 'd', "下面图形中，与众不同的是哪一个？"},
    {5, 'b', "仔细观察，与众不同的是哪一个？"},
    {6, 'a', "观察算式，计算选出结果。"},
    {7, 'c', "观察算式，计算选出结果。"},
    {8, 'd', "观察图形，哪一个与众不同？"},
    {9, 'b', "观察图形，哪一个与众不同？"},
    {10, 'b', "观察图形，哪一个与众不同？"},
    {11, 'c', "图中，圆柱的个数是多少个？"},
    {12, 'b', "观察图形，哪一个与众不同？"},
    {13, 'c', "仔细观察，哪一排的规律和其他排是不一样的？"},
    {14, 'a', "仔细观察，哪一幅是从左侧拍的？"},
    {15, 'd', "如果折成正方体(左边的图形)，2的对面是几？"},
    {16, 'c', "仔细观察，哪个图形从侧面看与其它的不一样？"},
    {17, 'd', "仔细观察，小红看到的图形应该是哪一个？"},
    {17, 'b', "仔细观察，小王看到的图形应该是哪一个？"},
    {17, 'a', "仔细观察，小华看到的图形应该是哪一个？"},
    {17, 'c', "仔细观察，小明看到的图形应该是哪一个？"},
    {18, 'b', "数一数，图中共有多少个小立方体？"},
    {19, 'b', "数一数，图中共有多少个小立方体？"},
    {20, 'c', "看图中的问题，选择正确的选项。"},
    {21, 'd', "数一数，图中共有多少个小立方体？"},
    {22, 'b', "从左边拿几个到右边，两边个数就一样了？"},
    {23, 'b', "数数看，白色的方格有多少个？"},
    {24, 'd', "图中一共有多少颗珠子？"},
    {25, 'c', "图中共缺了多少块长方形的砖？"},
    {26, 'a', "图②中和①图相同的图案，有多少个？"},
    {27, 'd', "图中共有多少个正方形？"},
    {28, 'c', "图中共有多少个三角形？"},
}};

const PicturePatternKeys PicturePatternBank = {"cbaabddcaccdabbdacba", "adadaabbcbbcbbdccdaa"};

const NumberPatternTables NumberPatternTable = {kEasyNumberPatterns, kHardNumberPatterns};

PatternRecord& CurrentPattern() {
  return platform::ModuleState<PatternRecord>();
}

void ResetPatternRecord() {
  CurrentPattern() = PatternRecord{};
}

void PickObservationQuestion() {
  // Reseeds before each draw.
  platform::Randomize();
  const ObservationRow& row = ObservationBank[Draw(static_cast<int>(ObservationBank.size()))];
  auto& pattern = CurrentPattern();
  // Terms and options of the record keep whatever an earlier pattern question left.
  pattern.PatternKey = std::string(1, row.Key);
  pattern.PatternText = row.Sentence;
  pattern.PatternPicture =
      services::Shell().AppDirUrl + "DATA/picture/GuanCha/" + std::to_string(row.Picture) + ".png";
}

void MakePatternQuestion(int level, int range) {
  platform::Randomize();
  // Any other range writes nothing after the reseed and leaves the record as it was.
  if (range == 0) {
    PicturePattern(level);
  } else if (range == 20 || range == 100 || range == 1000) {
    NumberPattern(level, range);
  }
}

}  // namespace math
