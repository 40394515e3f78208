/*
 * Unit tests for the math question makers: arithmetic, compare, counting, sequence and number
 * pick, plus the question record they share. Each section first pins exact output by queueing the
 * draws the maker will consume, then runs seeded loops that check rules every output must keep.
 * The position-keyed sections also check that answer positions spread evenly by a chi-square
 * bound. Every maker writes into the one record returned by math::CurrentQuestion(), so a later
 * call overwrites only the fields it writes, which the last section checks. Counting, sequence and
 * number-pick keys are letters from a to d that index the options, while compare keys are 1-based
 * positions written as digits.
 */
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "MathTestSupport.h"
#include "activities/math/NumberQuestions.h"

namespace {

using mathtest::ExpressionReader;
using mathtest::MathTest;
using mathtest::Offset;
using mathtest::RunWithDraws;

using Slots = std::array<std::string, 10>;

// The suffix every arithmetic text ends with. It is cut off before the rest is evaluated.
const std::string kAnswerBlank = "＝(     )";

// Parses count slots starting at first with std::stoi, which throws on a non-number such as "？".
// Callers therefore pass only slot ranges that hold numbers.
std::vector<int> Numbers(const math::QuestionRecord& question, int first, int count) {
  std::vector<int> numbers;
  for (int i = first; i < first + count; ++i)
    numbers.push_back(std::stoi(question.QuestionSlots[i]));
  return numbers;
}

// The set drops duplicates, so equal sizes mean all values differ. An empty list counts as all
// different.
bool AllDifferent(std::vector<int> values) {
  return std::set<int>(values.begin(), values.end()).size() == values.size();
}

// Maps 'a' to 0, 'b' to 1, and so on. at(0) throws std::out_of_range on an empty key rather than
// reading past the end.
int OptionIndex(const std::string& key) {
  return key.at(0) - 'a';
}

// ---- arithmetic -------------------------------------------------------------

struct ArithmeticCase {
  // Row fields: the case name, the range passed to the maker, the draws it consumes, and the
  // expected text, key and frame.
  const char* name;
  int range;
  std::vector<int> draws;
  std::string text;
  std::string key;
  int frame;
};

void PrintTo(const ArithmeticCase& example, std::ostream* out) {
  *out << example.name;
}

class ArithmeticExamples : public MathTest, public ::testing::WithParamInterface<ArithmeticCase> {};

// Queues the row's draws, makes one question at the row's range, and compares text, key and frame
// exactly.
TEST_P(ArithmeticExamples, TextKeyAndFrame) {
  const auto& example = GetParam();
  RunWithDraws(example.draws, [&] { math::MakeArithmeticQuestion(example.range); });
  const auto& question = math::CurrentQuestion();
  EXPECT_EQ(question.QuestionText, example.text);
  EXPECT_EQ(question.AnswerKey, example.key);
  EXPECT_EQ(question.AnswerFrame, example.frame);
}

// Draws: the form, then the operands in the order they are listed for it.
INSTANTIATE_TEST_SUITE_P(
    MathForms, ArithmeticExamples,
    ::testing::Values(
        ArithmeticCase{"PlusTimes", 10, {0, 7, 10, 3}, "7＋10×3＝(     )", "37", 6},
        ArithmeticCase{"TimesMinusWithZeroFactor", 10, {3, 0, 5, 7}, "0×5－0＝(     )", "0", 5},
        ArithmeticCase{"TimesMinusCapped", 10, {4, 4, 2, 9, 1}, "4×2－7＝(     )", "1", 5},
        ArithmeticCase{
            "TimesMinusZeroProductStaysAtZero", 10, {3, 3, 0, 5, 2}, "3×0－0＝(     )", "0", 5},
        ArithmeticCase{"TwoProducts", 10, {5, 5, 10, 10, 5}, "5×10＋10×5＝(     )", "100", 10},
        ArithmeticCase{
            "QuotientPlusByTenIsTen", 10, {6, Offset(10, 1), 1, 4}, "10÷10＋4＝(     )", "5", 7},
        ArithmeticCase{
            "QuotientPlusByTenIsZero", 10, {6, Offset(10, 1), 0, 10}, "0÷10＋10＝(     )", "10", 7},
        ArithmeticCase{"MinusQuotientNeverNegative",
                       10,
                       {7, Offset(3, 1), 3, Offset(3, 3)},
                       "3－9÷3＝(     )",
                       "0",
                       5},
        ArithmeticCase{
            "ProductFirst", 10, {8, Offset(5, 1), 2, 8, 3, 1}, "8×3＋10÷5＝(     )", "26", 9},
        ArithmeticCase{
            "QuotientFirst", 10, {8, Offset(5, 1), 2, 8, 3, 0}, "10÷5＋8×3＝(     )", "26", 9},
        ArithmeticCase{"TimesSum", 10, {9, 6, 4, 6}, "6×(4＋6)＝(     )", "60", 7},
        ArithmeticCase{"TwelveCharactersKeepFrameTwelve",
                       100,
                       {5, 5, 100, 100, 5},
                       "5×100＋100×5＝(     )",
                       "1000",
                       12},
        ArithmeticCase{"ThirteenCharactersTakeFrameFourteen",
                       100,
                       {5, 50, 100, 100, 5},
                       "50×100＋100×5＝(     )",
                       "5500",
                       14}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks 5000 seeded questions at range 10. Every text must parse, divide exactly, give a
// non-negative value equal to the key, and use a frame from 5 to 12.
TEST_F(MathTest, ArithmeticResultsAreExactAndNeverNegative) {
  SeedRuns(7);
  for (int i = 0; i < 5000; ++i) {
    math::MakeArithmeticQuestion(10);
    const auto& question = math::CurrentQuestion();
    const std::string& text = question.QuestionText;
    ASSERT_GT(text.size(), kAnswerBlank.size());
    ASSERT_EQ(text.substr(text.size() - kAnswerBlank.size()), kAnswerBlank) << text;
    ExpressionReader reader(text.substr(0, text.size() - kAnswerBlank.size()));
    int value = reader.Read();
    ASSERT_TRUE(reader.exact) << text;
    ASSERT_GE(value, 0) << text;
    ASSERT_EQ(question.AnswerKey, std::to_string(value)) << text;
    ASSERT_GE(question.AnswerFrame, 5) << text;
    ASSERT_LE(question.AnswerFrame, 12) << text;
  }
}

// ---- compare ----------------------------------------------------------------

TEST_F(MathTest, CompareBetweenRepairsTheSecondAboveAndRedrawsTheLastPair) {
  // c 15; d 50; e 3; b 50 meets d and is drawn above it (71); g/f pairs (12, 5)
  // and (5, 3) are redrawn, (5, 99) stays; position 2.
  RunWithDraws(
      {2, Offset(15, 11), Offset(50, 20), 3, Offset(50, 20), Offset(71, 51), 12, 5, 5, 3, 5, 99, 2},
      [] { math::MakeCompareQuestion(0, 100, 10, 20); });
  // Slot 2 (15) is the only number between 10 and 20, so the 1-based key is "3".
  const auto& question = math::CurrentQuestion();
  EXPECT_EQ(question.QuestionText, "下面的数字中，比10大，比20小的是哪个？");
  EXPECT_EQ(Numbers(question, 0, 6), (std::vector<int>{3, 50, 15, 5, 99, 71}));
  EXPECT_EQ(question.AnswerKey, "3");
}

TEST_F(MathTest, CompareBetweenWithLowerBoundZeroDrawsZeroForE) {
  // e is a draw over nothing below 0: whatever is queued for it, it is 0.
  RunWithDraws({2, Offset(7, 1), Offset(40, 30), 5, Offset(60, 30), 31, 99, 0},
               [] { math::MakeCompareQuestion(0, 100, 0, 30); });
  // The key is "1" because 7 in slot 0 is the only number strictly between 0 and 30. The 0 drawn
  // for e is excluded by the strict bound.
  const auto& question = math::CurrentQuestion();
  EXPECT_EQ(question.QuestionText, "下面的数字中，比0大，比30小的是哪个？");
  EXPECT_EQ(Numbers(question, 0, 6), (std::vector<int>{7, 40, 0, 31, 99, 60}));
  EXPECT_EQ(question.AnswerKey, "1");
}

TEST_F(MathTest, CompareBiggestWithRoomForFourBelowIsLiftedToFive) {
  // c draws 4 (lower bound 0): only 0..3 lie below it, so it becomes 5. Then
  // d 4; e 4 -> draw(half) 1; g 1 -> above e: 4 = d -> again: draw(half) 0;
  // f 3; b 2; position 0.
  RunWithDraws({0, Offset(4, 4), 4, 4, 1, 1, Offset(4, 2), 0, 3, 2, 0},
               [] { math::MakeCompareQuestion(0, 100, 0, 20); });
  // The biggest, 5, sits at slot 0, so the key is "1".
  const auto& question = math::CurrentQuestion();
  EXPECT_EQ(question.QuestionText, "下面的数字中，哪个数最大？");
  EXPECT_EQ(Numbers(question, 0, 6), (std::vector<int>{5, 4, 1, 0, 3, 2}));
  EXPECT_EQ(question.AnswerKey, "1") << "position 0 leaves the base order";
}

TEST_F(MathTest, CompareSmallestRepairsAgainstEachEarlierNumber) {
  // c 12, middle 56; d 30; e 30 -> above it 40; g 80; f 80 -> below it 30 = d
  // -> again above d 60; b 99; position 5.
  RunWithDraws({1, Offset(12, 10), Offset(30, 13), Offset(30, 13), Offset(40, 31), Offset(80, 13),
                Offset(80, 13), Offset(30, 13), Offset(60, 31), Offset(99, 13), 5},
               [] { math::MakeCompareQuestion(0, 100, 10, 20); });
  // The smallest, 12, sits at slot 5, so the key is "6".
  const auto& question = math::CurrentQuestion();
  EXPECT_EQ(question.QuestionText, "下面的数字中，哪个数最小？");
  EXPECT_EQ(Numbers(question, 0, 6), (std::vector<int>{99, 30, 40, 80, 60, 12}));
  EXPECT_EQ(question.AnswerKey, "6");
}

// Spreads lower bounds over 0 to 10 and upper bounds over 20 to 60 across 4000 seeded runs. Each
// question type is checked against its own rule, and all six keys must occur with an even spread.
TEST_F(MathTest, CompareNumbersDifferAndTheKeyNamesTheRightOne) {
  SeedRuns(11);
  std::map<std::string, int> keys;
  for (int i = 0; i < 4000; ++i) {
    int lowerBound = i % 11;
    int upperBound = 10 * (2 + i % 5);
    math::MakeCompareQuestion(0, 100, lowerBound, upperBound);
    const auto& question = math::CurrentQuestion();
    auto numbers = Numbers(question, 0, 6);
    ASSERT_TRUE(AllDifferent(numbers)) << question.QuestionText;
    int keyed = std::stoi(question.AnswerKey) - 1;
    ASSERT_GE(keyed, 0);
    ASSERT_LT(keyed, 6);
    ++keys[question.AnswerKey];
    int right = numbers[keyed];
    auto between = [&](int n) { return lowerBound < n && n < upperBound; };
    // The text picks the rule. For the biggest, the right number must also leave room for four
    // values above the lower bound, matching the lift from 4 to 5 in the test above.
    if (question.QuestionText == "下面的数字中，哪个数最大？") {
      ASSERT_EQ(right, *std::max_element(numbers.begin(), numbers.end()));
      ASSERT_GE(right, lowerBound + 4);
      ASSERT_LT(right, upperBound);
    } else if (question.QuestionText == "下面的数字中，哪个数最小？") {
      ASSERT_EQ(right, *std::min_element(numbers.begin(), numbers.end()));
      // For the smallest, every number must still stay below the maker's upper limit of 100.
      ASSERT_LT(*std::max_element(numbers.begin(), numbers.end()), 100);
    } else {
      ASSERT_TRUE(between(right)) << question.QuestionText << " " << right;
      // For the between type, exactly one of the six numbers may lie strictly inside the bounds,
      // or the key would be ambiguous.
      ASSERT_EQ(std::count_if(numbers.begin(), numbers.end(), between), 1) << question.QuestionText;
    }
  }
  // Every position from 1 to 6 must occur at least once.
  EXPECT_EQ(keys.size(), 6u);
  EXPECT_LT(mathtest::ChiSquareAgainstEven(keys, 6), mathtest::kEvenSpreadBound);
}

// ---- counting ---------------------------------------------------------------

struct CountingCase {
  int count;
  int variant;
  std::string picture;
  std::string sentence;
};

void PrintTo(const CountingCase& example, std::ostream* out) {
  *out << "count " << example.count << " variant " << example.variant;
}

class CountingPictures : public MathTest, public ::testing::WithParamInterface<CountingCase> {};

TEST_P(CountingPictures, SentenceAndPictureFollowCountAndVariant) {
  const auto& example = GetParam();
  // With n drawn as the count and n+1, n+2, n+3 as the others, no repair draw is needed, so
  // position 0 and then the variant come next in the queue.
  int n = example.count;
  // Distractors n+1, n+2, n+3 (within 0..20) never meet n; position 0.
  RunWithDraws({n, n + 1, n + 2, n + 3, 0, example.variant},
               [] { math::MakeCountingQuestion(19, 21); });
  const auto& question = math::CurrentQuestion();
  EXPECT_EQ(question.QuestionPicture,
            mathtest::kAppDirUrl + "DATA/picture/xueshu/" + example.picture);
  EXPECT_EQ(question.QuestionText, example.sentence);
  // Position 0 puts the count in slot 0, which is why the key is "a".
  EXPECT_EQ(question.QuestionSlots[0], std::to_string(n));
  EXPECT_EQ(question.AnswerKey, "a");
}

INSTANTIATE_TEST_SUITE_P(
    MathTable, CountingPictures,
    ::testing::Values(CountingCase{0, 2, "0_2.png", "树上有几片树叶？"},
                      CountingCase{0, 4, "0_4.png", "图中有几只小鸡？"},
                      CountingCase{5, 1, "5_1.png", "数一数，图中物体的数量是多少？"},
                      CountingCase{9, 4, "9_4.png", "你知道图中一共有几个小方块吗？"},
                      CountingCase{10, 3, "10.png", "数一数，图中物体的数量是多少？"},
                      CountingCase{12, 0, "12.png", "图中一共有多少只小猪？"},
                      CountingCase{12, 4, "12.png", "图中一共有多少只小猪？"},
                      CountingCase{17, 2, "17.png", "数一数，图中物体的数量是多少？"}),
    [](const auto& info) {
      // Builds test names such as "Count9Variant4" from the row.
      return "Count" + std::to_string(info.param.count) + "Variant" +
             std::to_string(info.param.variant);
    });

TEST_F(MathTest, CountingRepairsUntilTheFourChoicesDiffer) {
  // N 7. a 7 -> draw(half) 2. b 7 -> below half 2 = a -> above a 7 = N -> again
  // below half 4. c 4 = b -> above b 7 = N -> again below half 0. Position 1, v 0.
  RunWithDraws({7, 7, 2, 7, 2, Offset(7, 3), 4, 4, Offset(7, 5), 0, 1, 0},
               [] { math::MakeCountingQuestion(10, 10); });
  // The count 7 lands in slot 1, giving key "b", and variant 0 selects 7_0.png.
  const auto& question = math::CurrentQuestion();
  EXPECT_EQ(Numbers(question, 0, 4), (std::vector<int>{2, 7, 4, 0}));
  EXPECT_EQ(question.AnswerKey, "b");
  EXPECT_EQ(question.QuestionPicture, mathtest::kAppDirUrl + "DATA/picture/xueshu/7_0.png");
}

// The count is read back from the picture name ("N_v.png" or "N.png").
int CountInPicture(const std::string& picture) {
  auto name = picture.substr(picture.rfind('/') + 1);
  return std::stoi(name.substr(0, name.find_first_of("_.")));
}

// For both range pairs: the four choices must be distinct and lie in 0 to options−1, the pictured
// count must be below the count range, and the keyed choice must equal the count. Keys must also
// spread evenly over a to d.
TEST_F(MathTest, CountingChoicesDifferAndTheKeyNamesTheCount) {
  SeedRuns(23);
  struct Ranges {
    int count;
    int options;
  };
  for (Ranges ranges : {Ranges{10, 10}, Ranges{19, 21}}) {
    std::map<std::string, int> keys;
    for (int i = 0; i < 3000; ++i) {
      math::MakeCountingQuestion(ranges.count, ranges.options);
      const auto& question = math::CurrentQuestion();
      auto choices = Numbers(question, 0, 4);
      ASSERT_TRUE(AllDifferent(choices));
      for (int choice : choices) {
        ASSERT_GE(choice, 0);
        ASSERT_LT(choice, ranges.options);
      }
      int count = CountInPicture(question.QuestionPicture);
      ASSERT_LT(count, ranges.count);
      ASSERT_EQ(choices[OptionIndex(question.AnswerKey)], count);
      ++keys[question.AnswerKey];
    }
    EXPECT_LT(mathtest::ChiSquareAgainstEven(keys, 4), mathtest::kEvenSpreadBound);
  }
}

// With 0 to 3 options there are fewer than four values in range. The choices must still be four
// distinct numbers, and their range is left unchecked.
TEST_F(MathTest, CountingWithTooFewChoicesStillGivesFourDifferent) {
  SeedRuns(5);
  for (int options : {0, 1, 2, 3}) {
    for (int i = 0; i < 200; ++i) {
      math::MakeCountingQuestion(options, options);
      ASSERT_TRUE(AllDifferent(Numbers(math::CurrentQuestion(), 0, 4))) << options;
    }
  }
}

// ---- sequence ---------------------------------------------------------------

struct SequenceCase {
  // kind is passed to the maker. Slots 0 to 5 hold the shown run and slots 6 to 9 hold options a
  // to d.
  const char* name;
  int kind;
  std::vector<int> draws;
  Slots slots;
  std::string key;
};

void PrintTo(const SequenceCase& example, std::ostream* out) {
  *out << example.name;
}

class SequenceExamples : public MathTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(SequenceExamples, SlotsAndKey) {
  const auto& example = GetParam();
  // The range is fixed at 0 to 71 for every row, so only kind and the draws vary.
  RunWithDraws(example.draws, [&] { math::MakeSequenceQuestion(0, 71, example.kind); });
  const auto& question = math::CurrentQuestion();
  EXPECT_EQ(question.QuestionSlots, example.slots);
  EXPECT_EQ(question.AnswerKey, example.key);
}

INSTANTIATE_TEST_SUITE_P(
    MathKinds, SequenceExamples,
    ::testing::Values(
        // Step 5, spread 10, start 4, rising; slot 2 hidden, option b. Option a
        // meets b (14) and is drawn again; it may equal a shown number (9).
        SequenceCase{"RisingByFive",
                     0,
                     {3, Offset(10, 1), 4, 0, 2, 1, 14, 9, 30, 9, 50},
                     {"4", "9", "？", "19", "24", "29", "9", "14", "30", "50"},
                     "b"},
        // Step 10, spread 1 so the start is 0, falling; slot 5 hidden, option d.
        SequenceCase{"FallingByTen",
                     0,
                     {1, Offset(1, 1), 0, 1, 5, 3, 0, 70, 1, 2},
                     {"50", "40", "30", "20", "10", "？", "70", "1", "2", "0"},
                     "d"},
        // None of the six lies between 0 and 71: slot 3 becomes 5 and the count 1.
        SequenceCase{"NoneBetween",
                     1,
                     {0, 71, 80, 100, 90, 75, 3, Offset(5, 1), 0, 2, 3, 4, 0},
                     {"0", "71", "80", "5", "90", "75", "1", "2", "3", "4"},
                     "a"},
        // Two between; option a first drawn 5, then the count lands on b.
        SequenceCase{"CountOnB",
                     1,
                     {10, 20, 80, 90, 95, 100, 5, 0, 3, 4, 1},
                     {"10", "20", "80", "90", "95", "100", "5", "2", "3", "4"},
                     "b"},
        // Once a round put the count on a, only a can end the rounds: the round
        // that puts it on c meets a and is drawn again.
        SequenceCase{"CountStuckOnA",
                     1,
                     {10, 20, 80, 90, 95, 100, 5, 1, 1, 3, 0, 0, 3, 4, 2, 0, 3, 4, 0},
                     {"10", "20", "80", "90", "95", "100", "2", "0", "3", "4"},
                     "a"}),
    [](const auto& info) { return std::string(info.param.name); });

// Kind 0 hides one number. Putting the keyed option in place of "？" must give a run with a
// constant step of 1, 5 or 10, whose smaller end is between 0 and 9.
TEST_F(MathTest, MissingNumberOptionsDifferAndTheKeyCompletesTheRun) {
  SeedRuns(31);
  std::map<std::string, int> keys;
  for (int i = 0; i < 3000; ++i) {
    math::MakeSequenceQuestion(0, 71, 0);
    const auto& question = math::CurrentQuestion();
    ASSERT_EQ(std::count(question.QuestionSlots.begin(), question.QuestionSlots.begin() + 6, "？"),
              1);
    auto options = Numbers(question, 6, 4);
    ASSERT_TRUE(AllDifferent(options));
    std::vector<int> run;
    for (int slot = 0; slot < 6; ++slot) {
      const auto& text = question.QuestionSlots[slot];
      run.push_back(text == "？" ? options[OptionIndex(question.AnswerKey)] : std::stoi(text));
    }
    // The step is taken from the first pair and then required of every pair. The direction may be
    // rising or falling, hence abs.
    int step = std::abs(run[1] - run[0]);
    ASSERT_TRUE(step == 1 || step == 5 || step == 10) << step;
    for (int slot = 1; slot < 6; ++slot) ASSERT_EQ(std::abs(run[slot] - run[slot - 1]), step);
    ASSERT_LE(std::min(run.front(), run.back()), 9);
    ASSERT_GE(std::min(run.front(), run.back()), 0);
    ++keys[question.AnswerKey];
  }
  EXPECT_LT(mathtest::ChiSquareAgainstEven(keys, 4), mathtest::kEvenSpreadBound);
}

// Kind 1 asks how many shown numbers lie strictly between 0 and 71. At least one always does, as
// the NoneBetween row shows by forcing slot 3 to 5, and the keyed option must hold that count.
TEST_F(MathTest, CountBetweenOptionsDifferAndTheKeyHoldsTheCount) {
  SeedRuns(37);
  for (int i = 0; i < 3000; ++i) {
    math::MakeSequenceQuestion(0, 71, 1);
    const auto& question = math::CurrentQuestion();
    auto numbers = Numbers(question, 0, 6);
    int count = static_cast<int>(
        std::count_if(numbers.begin(), numbers.end(), [](int n) { return 0 < n && n < 71; }));
    ASSERT_GE(count, 1);
    auto options = Numbers(question, 6, 4);
    ASSERT_TRUE(AllDifferent(options));
    ASSERT_EQ(options[OptionIndex(question.AnswerKey)], count);
  }
}

// A range of 0 to 1 leaves almost no room, yet the four options must still differ.
TEST_F(MathTest, MissingNumberInANarrowRangeStillFindsThreeDifferentOptions) {
  SeedRuns(41);
  for (int i = 0; i < 300; ++i) {
    math::MakeSequenceQuestion(0, 1, 0);
    ASSERT_TRUE(AllDifferent(Numbers(math::CurrentQuestion(), 6, 4)));
  }
}

// ---- number pick ------------------------------------------------------------

TEST_F(MathTest, NumberPickRedrawsAllThreeUntilTheyDiffer) {
  std::string number;
  // The first triple holds 42, the picked number itself, so all three are drawn again as 3, 4, 5.
  // The last draw, 3, leaves 42 at index 3, which is key "d".
  RunWithDraws({42, 42, 1, 2, 3, 4, 5, 3}, [&] { number = math::MakeNumberPickQuestion(); });
  const auto& question = math::CurrentQuestion();
  EXPECT_EQ(number, "42");
  EXPECT_EQ(Numbers(question, 0, 4), (std::vector<int>{5, 3, 4, 42}));
  EXPECT_EQ(question.AnswerKey, "d");
}

// The keyed slot must be exactly the returned text, the four choices must differ, and none may
// exceed 100. Keys must also spread evenly over a to d.
TEST_F(MathTest, NumberPickChoicesDifferAndTheKeyNamesTheNumber) {
  SeedRuns(43);
  std::map<std::string, int> keys;
  for (int i = 0; i < 4000; ++i) {
    std::string number = math::MakeNumberPickQuestion();
    const auto& question = math::CurrentQuestion();
    auto choices = Numbers(question, 0, 4);
    ASSERT_TRUE(AllDifferent(choices));
    ASSERT_EQ(question.QuestionSlots[OptionIndex(question.AnswerKey)], number);
    for (int choice : choices) ASSERT_LE(choice, 100);
    ++keys[question.AnswerKey];
  }
  EXPECT_LT(mathtest::ChiSquareAgainstEven(keys, 4), mathtest::kEvenSpreadBound);
}

// ---- the shared record ------------------------------------------------------

TEST_F(MathTest, MakersLeaveTheFieldsTheyDoNotWrite) {
  // Makers run in sequence on the one record. Each check shows that a later maker kept the fields
  // an earlier maker wrote.
  SeedRuns(47);
  math::MakeCountingQuestion(19, 21);
  const std::string picture = math::CurrentQuestion().QuestionPicture;
  math::MakeCompareQuestion(0, 100, 5, 40);
  // Compare does not touch the picture that counting set.
  EXPECT_EQ(math::CurrentQuestion().QuestionPicture, picture);
  const Slots afterCompare = math::CurrentQuestion().QuestionSlots;
  math::MakeNumberPickQuestion();
  // Number pick writes only slots 0 to 3, so slots 4 and 5 from compare survive.
  EXPECT_EQ(math::CurrentQuestion().QuestionSlots[4], afterCompare[4]);
  EXPECT_EQ(math::CurrentQuestion().QuestionSlots[5], afterCompare[5]);
  const Slots afterPick = math::CurrentQuestion().QuestionSlots;
  math::MakeArithmeticQuestion(10);
  // Arithmetic writes neither the slots nor the picture.
  EXPECT_EQ(math::CurrentQuestion().QuestionSlots, afterPick);
  EXPECT_EQ(math::CurrentQuestion().QuestionPicture, picture);
}

TEST_F(MathTest, ResetEmptiesTheRecord) {
  SeedRuns(53);
  math::MakeCountingQuestion(10, 10);
  math::MakeArithmeticQuestion(10);
  // Reset follows makers that filled the picture, text, slots and frame, so every checked field
  // starts out non-empty or non-zero.
  math::ResetQuestionRecord();
  const auto& question = math::CurrentQuestion();
  EXPECT_TRUE(question.QuestionPicture.empty());
  EXPECT_TRUE(question.QuestionText.empty());
  EXPECT_TRUE(question.QuestionSlots[0].empty());
  EXPECT_EQ(question.AnswerFrame, 0);
}

}  // namespace
