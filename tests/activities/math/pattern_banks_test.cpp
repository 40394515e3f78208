/*
 * Tests the pattern and observation question builders. Each test queues exact draws with
 * RunWithDraws or QueueDraws, or seeds the runs, then calls math::MakePatternQuestion or
 * math::PickObservationQuestion. It then reads the result back from the shared
 * math::CurrentPattern() record. Draws are queued before the call, and the record keeps whatever
 * an earlier step wrote into it. Some tests rely on that to show which fields a call leaves alone.
 * The rest check the banks themselves: row shape, value ranges and table sizes.
 */
#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "MathTestSupport.h"
#include "activities/math/PatternBanks.h"

namespace {

using math::AbsentTerm;
using math::BlankTerm;
using mathtest::MathTest;
using mathtest::Offset;
using mathtest::RunWithDraws;

using Terms = std::array<int, 8>;
using Options = std::array<int, 4>;

// Maps a key letter to its option slot, "a" to 0 and "d" to 3; at(0) throws std::out_of_range on
// an empty key instead of reading past the end.
int OptionIndex(const std::string& key) {
  return key.at(0) - 'a';
}

TEST_F(MathTest, FirstEasyRowShownInReverse) {
  // Key a; row 0 (1 <- ? 2 3 4 5 6); reversed; options b, c, d: 5, 11, 6.
  RunWithDraws({0, 0, 1, 5, Offset(11, 11), 6}, [] { math::MakePatternQuestion(1, 20); });
  const auto& pattern = math::CurrentPattern();
  // Reversing the row's terms "? 2 3 4 5 6" gives 6 5 4 3 2 ?, and the two slots the row does not
  // use stay AbsentTerm.
  EXPECT_EQ(pattern.PatternTerms, (Terms{6, 5, 4, 3, 2, BlankTerm, AbsentTerm, AbsentTerm}));
  EXPECT_EQ(pattern.PatternAnswer, 1);
  EXPECT_EQ(pattern.PatternKey, "a");
  // Key a puts the answer 1 in slot 0, and the drawn wrong options 5, 11 and 6 fill b, c and d in
  // that order.
  EXPECT_EQ(pattern.PatternOptions, (Options{1, 5, 11, 6}));
}

TEST_F(MathTest, OptionsAreDrawnAgainTogetherUntilAllDiffer) {
  // Key c; the last easy row (0 <- ? 2 4 6 8 10) in table order. Rounds of
  // (a low, b middle, d full): (0, 11, 15) meets the answer, (3, 20, 3) meets
  // itself, (3, 12, 20) stays.
  RunWithDraws({2, 45, 0, 0, Offset(11, 11), 15, 3, Offset(20, 11), 3, 3, Offset(12, 11), 20},
               [] { math::MakePatternQuestion(1, 20); });
  const auto& pattern = math::CurrentPattern();
  EXPECT_EQ(pattern.PatternTerms, (Terms{BlankTerm, 2, 4, 6, 8, 10, AbsentTerm, AbsentTerm}));
  EXPECT_EQ(pattern.PatternKey, "c");
  // Only the third round survives: key c puts the answer 0 in slot 2, and 3, 12 and 20 fill a, b
  // and d.
  EXPECT_EQ(pattern.PatternOptions, (Options{3, 12, 0, 20}));
}

TEST_F(MathTest, HardLevelTakesTheHardTable) {
  // Key d; hard row 43 (3 <- 1 19 2 18 ? 17) in table order.
  RunWithDraws({3, 43, 0, 1, Offset(15, 11), 7}, [] { math::MakePatternQuestion(2, 20); });
  const auto& pattern = math::CurrentPattern();
  EXPECT_EQ(pattern.PatternTerms, (Terms{1, 19, 2, 18, BlankTerm, 17, AbsentTerm, AbsentTerm}));
  // Key d puts the answer 3 last; the wrong options 1, 15 and 7 fill a to c.
  EXPECT_EQ(pattern.PatternOptions, (Options{1, 15, 7, 3}));
  EXPECT_EQ(pattern.PatternKey, "d");
}

struct ObservationCase {
  int row;
  std::string picture;
  std::string key;
};

// gtest calls this to name the parameter in failure output, so a failing case prints as "row 18".
void PrintTo(const ObservationCase& example, std::ostream* out) {
  *out << "row " << example.row;
}

class ObservationRows : public MathTest, public ::testing::WithParamInterface<ObservationCase> {};

TEST_P(ObservationRows, KeyAndPicture) {
  const auto& example = GetParam();
  // Cases count rows from 1, but the draw indexes the bank from 0. Rows 17 to 20 all map to 17.png
  // with different keys, so one picture can serve several rows.
  RunWithDraws({example.row - 1}, [] { math::PickObservationQuestion(); });
  const auto& pattern = math::CurrentPattern();
  EXPECT_EQ(pattern.PatternPicture,
            mathtest::kAppDirUrl + "DATA/picture/GuanCha/" + example.picture);
  EXPECT_EQ(pattern.PatternKey, example.key);
  EXPECT_EQ(pattern.PatternText, math::ObservationBank[example.row - 1].Sentence);
}

INSTANTIATE_TEST_SUITE_P(
    MathBank, ObservationRows,
    ::testing::Values(ObservationCase{1, "1.png", "c"}, ObservationCase{17, "17.png", "d"},
                      ObservationCase{18, "17.png", "b"}, ObservationCase{19, "17.png", "a"},
                      ObservationCase{20, "17.png", "c"}, ObservationCase{21, "18.png", "b"},
                      ObservationCase{31, "28.png", "c"}),
    [](const auto& info) { return "Row" + std::to_string(info.param.row); });

TEST_F(MathTest, TheFourChildrenOfPictureSeventeenAskDifferentQuestions) {
  std::set<std::string> sentences;
  for (int row = 17; row <= 20; ++row) {
    RunWithDraws({row - 1}, [] { math::PickObservationQuestion(); });
    sentences.insert(math::CurrentPattern().PatternText);
  }
  EXPECT_EQ(sentences.size(), 4u);
  // After the loop the record holds row 20, the last one picked, so this checks that row's
  // sentence.
  EXPECT_EQ(math::CurrentPattern().PatternText, "仔细观察，小明看到的图形应该是哪一个？");
}

struct PictureCase {
  int level;
  int row;
  std::string picture;
  std::string key;
};

void PrintTo(const PictureCase& example, std::ostream* out) {
  *out << "level " << example.level << " row " << example.row;
}

class PicturePatterns : public MathTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PicturePatterns, FolderAndKeyFollowTheLevel) {
  const auto& example = GetParam();
  // The terms are preset so the final check can show that a picture question leaves them
  // untouched.
  math::CurrentPattern().PatternTerms = Terms{1, 2, 3, 4, 5, 6, 7, 8};
  RunWithDraws({example.row - 1}, [&] { math::MakePatternQuestion(example.level, 0); });
  const auto& pattern = math::CurrentPattern();
  EXPECT_EQ(pattern.PatternPicture,
            mathtest::kAppDirUrl + "DATA/picture/ZhaoGuilu/" + example.picture);
  EXPECT_EQ(pattern.PatternKey, example.key);
  EXPECT_EQ(pattern.PatternTerms, (Terms{1, 2, 3, 4, 5, 6, 7, 8})) << "a picture leaves the terms";
}

INSTANTIATE_TEST_SUITE_P(
    MathBanks, PicturePatterns,
    ::testing::Values(PictureCase{1, 1, "Easy/1.png", "c"}, PictureCase{1, 5, "Easy/5.png", "b"},
                      PictureCase{1, 20, "Easy/20.png", "a"}, PictureCase{2, 2, "Hard/2.png", "d"},
                      PictureCase{2, 5, "Hard/5.png", "a"}, PictureCase{2, 19, "Hard/19.png", "a"}),
    [](const auto& info) {
      return "Level" + std::to_string(info.param.level) + "Row" + std::to_string(info.param.row);
    });

TEST_F(MathTest, EveryNumberPatternRowHasOneBlankAndNumbersUpToTwenty) {
  for (auto table : {math::NumberPatternTable.Easy, math::NumberPatternTable.Hard}) {
    for (const auto& row : table) {
      EXPECT_EQ(std::count(row.Terms.begin(), row.Terms.end(), BlankTerm), 1) << row.Answer;
      for (int term : row.Terms) {
        EXPECT_GE(term, BlankTerm);
        EXPECT_LE(term, 20);
      }
      EXPECT_GE(row.Answer, 0);
      EXPECT_LE(row.Answer, 20);
    }
  }
  EXPECT_EQ(math::NumberPatternTable.Easy.size(), 46u);
  EXPECT_EQ(math::NumberPatternTable.Hard.size(), 44u);
}

struct Band {
  int bottom;
  int top;
};

// The bands of the wrong options in letter order: low, middle, full.
std::array<Band, 3> BandsFor(int range) {
  if (range == 20) return {{{0, 10}, {11, 20}, {0, 20}}};
  if (range == 100) return {{{0, 24}, {25, 49}, {0, 99}}};
  return {{{0, 249}, {250, 499}, {0, 999}}};
}

TEST_F(MathTest, NumberPatternsHaveOneBlankAndTheKeyOptionIsTheAnswer) {
  // A fixed seed makes the 2000 questions per level and range repeat identically from run to run.
  SeedRuns(61);
  for (int level : {1, 2}) {
    for (int range : {20, 100, 1000}) {
      std::map<std::string, int> keys;
      for (int i = 0; i < 2000; ++i) {
        math::MakePatternQuestion(level, range);
        const auto& pattern = math::CurrentPattern();
        const auto& terms = pattern.PatternTerms;
        ASSERT_EQ(std::count(terms.begin(), terms.end(), BlankTerm), 1);
        const auto& options = pattern.PatternOptions;
        ASSERT_EQ(std::set<int>(options.begin(), options.end()).size(), 4u);
        int key = OptionIndex(pattern.PatternKey);
        ASSERT_EQ(options[key], pattern.PatternAnswer);
        auto bands = BandsFor(range);
        // The band index advances only past wrong options, so they meet low, middle and full in
        // letter order wherever the key sits.
        int band = 0;
        for (int option = 0; option < 4; ++option) {
          if (option == key) continue;
          ASSERT_GE(options[option], bands[band].bottom);
          ASSERT_LE(options[option], bands[band].top);
          ++band;
        }
        // Only range 20 requires the last two term slots to be AbsentTerm.
        if (range == 20) {
          ASSERT_EQ(terms[6], AbsentTerm);
          ASSERT_EQ(terms[7], AbsentTerm);
        }
        ++keys[pattern.PatternKey];
      }
      // Compares the count for each key letter against an even spread over the four letters.
      EXPECT_LT(mathtest::ChiSquareAgainstEven(keys, 4), mathtest::kEvenSpreadBound)
          << level << " " << range;
    }
  }
}

TEST_F(MathTest, AnOtherRangeWritesNothing) {
  auto& pattern = math::CurrentPattern();
  pattern.PatternTerms = Terms{1, 2, 3, 4, 5, 6, 7, 8};
  pattern.PatternKey = "b";
  pattern.PatternAnswer = 9;
  platform::QueueDraws({3});
  // Range 50 matches no table, so the single queued draw stays unused and the preset fields remain
  // as they were.
  math::MakePatternQuestion(1, 50);
  EXPECT_EQ(platform::QueuedDrawCount(), 1u);
  EXPECT_EQ(pattern.PatternTerms, (Terms{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(pattern.PatternKey, "b");
  EXPECT_EQ(pattern.PatternAnswer, 9);
}

}  // namespace
