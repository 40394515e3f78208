/*
 * Tests the long-sequence maker in three ways: table rows that pin every term through queued
 * draws, seeded loops that check the rules every output must keep, and unsupported level and range
 * pairs that must change nothing. MakeAsCalled prepares the shared pattern record identically
 * before each call, so all tests see the same starting state. Every result is read back from
 * math::CurrentPattern(), a single record that each call overwrites. Each table row lists its
 * draws in the order the maker consumes them, so the expected terms can be traced number by
 * number.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "MathTestSupport.h"
#include "activities/math/LongSequence.h"
#include "activities/math/PatternBanks.h"

namespace {

using math::AbsentTerm;
using math::BlankTerm;
using mathtest::MathTest;
using mathtest::Offset;
using mathtest::RunWithDraws;

using Terms = std::array<int, 8>;

// Sentinel for slots the maker never writes. The seeded test asserts that no shown term still
// equals it, which catches a term that was left unfilled.
constexpr int kUnset = 12345;

// As the pattern maker calls it: terms 7 and 8 absent first.
void MakeAsCalled(int level, int range) {
  // A reference into the shared record, so the fill and the two absent marks are exactly what the
  // maker starts from.
  auto& terms = math::CurrentPattern().PatternTerms;
  // Fill before marking, so that any slot from 1 to 6 the maker skips keeps 12345 and fails the
  // check.
  terms.fill(kUnset);
  terms[6] = AbsentTerm;
  terms[7] = AbsentTerm;
  math::MakeLongSequence(level, range);
}

// One table row. terms is the whole expected eight-slot record, using X for absent and B for the
// blank, and answer is the value hidden behind B.
struct SequenceCase {
  const char* name;
  int level;
  int range;
  std::vector<int> draws;  // the kind, the rule's draws, then the hidden term among those shown
  Terms terms;
  int answer;
};

// Lets gtest print the row's name instead of raw bytes when a case fails.
void PrintTo(const SequenceCase& example, std::ostream* out) {
  *out << example.name;
}

class LongSequences : public MathTest, public ::testing::WithParamInterface<SequenceCase> {};

// Queues the row's draws, runs the maker with the same setup as the seeded tests, then compares
// all eight slots and the answer at once.
TEST_P(LongSequences, TermByTerm) {
  const auto& example = GetParam();
  RunWithDraws(example.draws, [&] { MakeAsCalled(example.level, example.range); });
  const auto& pattern = math::CurrentPattern();
  EXPECT_EQ(pattern.PatternTerms, example.terms);
  EXPECT_EQ(pattern.PatternAnswer, example.answer);
}

// One-letter aliases that keep the expected-terms columns of the table aligned.
constexpr int X = AbsentTerm;
constexpr int B = BlankTerm;

INSTANTIATE_TEST_SUITE_P(
    MathRules, LongSequences,
    ::testing::Values(
        // 60 + 5 * 8 = 100, so step 8: 60 ... 100, 108, 116; both trimmed.
        SequenceCase{"RisingStepsTrimmedToSix",
                     1,
                     100,
                     {0, 60, Offset(11, 1), 3},
                     Terms{60, 68, 76, B, 92, 100, X, X},
                     84},
        // 29 - 5 * 5 = 4: t7 = -1 and t8 = -6 go before the blank is drawn.
        SequenceCase{"FallingStepsBelowZeroTrimmed",
                     1,
                     100,
                     {1, Offset(29, 25), Offset(5, 1), 5},
                     Terms{29, 24, 19, 14, 9, B, X, X},
                     4},
        // 40 - 5 * 9 < 0, so step 8, ending at 0.
        SequenceCase{"SixFallingStepsEndAtZero",
                     1,
                     100,
                     {7, Offset(40, 40), Offset(9, 1), 0},
                     Terms{B, 32, 24, 16, 8, 0, X, X},
                     40},
        // Squares from 30: 31 35 44 60 85 121 170; the unused draw sits after t1.
        SequenceCase{"SquaresTrimmedToSix",
                     2,
                     100,
                     {4, 0, Offset(6, 1), Offset(3, 2), 3},
                     Terms{30, 31, 35, B, 60, 85, X, X},
                     44},
        SequenceCase{"SumOfTheTwoAfter",
                     2,
                     100,
                     {1, 0, Offset(3, 1), 5, 6},
                     Terms{79, 49, 30, 19, 11, 8, B, 5},
                     3},
        SequenceCase{"InterleavedGapShrunkToFit",
                     2,
                     100,
                     {2, 90, Offset(50, 6), 1},
                     Terms{90, B, 91, 99, 92, 98, 93, 97},
                     100},
        SequenceCase{
            "MultiplesOfThree", 1, 1000, {0, Offset(3, 1), 4}, Terms{3, 6, 9, 12, B, 18, X, X}, 15},
        // Terms 1..6 are never trimmed, however far beyond the range.
        SequenceCase{"TimesFourShowsBeyondTheRange",
                     1,
                     1000,
                     {8, Offset(3, 1), Offset(4, 2), 5},
                     Terms{3, 12, 48, 192, 768, B, X, X},
                     3072},
        // 256 falling by 11, 22, ...: t8 = -52 goes, t7 = 25 stays.
        SequenceCase{"OnlyTheEighthTrimmed",
                     2,
                     1000,
                     {0, 1, Offset(256, 256), Offset(11, 2), 6},
                     Terms{256, 245, 223, 190, 146, 91, B, X},
                     25},
        // t8 = 9 is above 8, so the ratio is drawn again from 2..3.
        SequenceCase{"TimesFromTheRight",
                     2,
                     1000,
                     {2, 0, Offset(4, 2), Offset(9, 1), Offset(3, 2), 0},
                     Terms{B, 6561, 2187, 729, 243, 81, 27, 9},
                     19683},
        // Start 2, times 2 minus 3 would run 2, 1, -1, -5 ...: it takes away 1.
        SequenceCase{"TimesAndMinusThatWouldFallClimbs",
                     2,
                     1000,
                     {3, 0, Offset(1, 1), Offset(2, 2), Offset(2, 2), Offset(3, 1), 7},
                     Terms{2, 3, 5, 9, 17, 33, 65, B},
                     129},
        // Start 3, times 2 minus 4 would run 3, 2, 0, -4 ...: it takes away 2.
        SequenceCase{"TimesAndMinusFromThreeClimbs",
                     2,
                     1000,
                     {3, 0, Offset(1, 1), Offset(3, 2), Offset(2, 2), Offset(4, 1), 0},
                     Terms{B, 4, 6, 10, 18, 34, 66, 130},
                     3},
        // Times 2 minus 2 from 2 stays at 2: it does not fall, so it stays as drawn.
        SequenceCase{"TimesAndMinusLevelRunKept",
                     2,
                     1000,
                     {3, 0, Offset(1, 1), Offset(2, 2), Offset(2, 2), Offset(2, 1), 0},
                     Terms{B, 2, 2, 2, 2, 2, 2, 2},
                     2},
        SequenceCase{"MirroredRuns",
                     2,
                     1000,
                     {3, 1, Offset(120, 120), Offset(6, 6), 7},
                     Terms{123, 123, 124, 122, 125, 121, 126, B},
                     120}),
    [](const auto& info) { return std::string(info.param.name); });

// One level and range combination to hand to the maker.
struct Pair {
  int level;
  int range;
};

// Checks 4000 runs for each of the four supported pairs: exactly one blank, a non-negative answer,
// terms 1 to 6 always present, term 8 present only if term 7 is, and no shown term negative or
// left at kUnset.
TEST_F(MathTest, LongSequencesShowOneBlankAndNoOtherNumberBelowZero) {
  SeedRuns(71);
  for (Pair pair : {Pair{1, 100}, Pair{1, 1000}, Pair{2, 100}, Pair{2, 1000}}) {
    for (int i = 0; i < 4000; ++i) {
      MakeAsCalled(pair.level, pair.range);
      const auto& pattern = math::CurrentPattern();
      const auto& terms = pattern.PatternTerms;
      // The blank is counted over all eight slots, so a second blank in a trimmed slot would also
      // fail.
      ASSERT_EQ(std::count(terms.begin(), terms.end(), BlankTerm), 1);
      ASSERT_GE(pattern.PatternAnswer, 0);
      for (int k = 0; k < 8; ++k) {
        if (terms[k] == BlankTerm || terms[k] == AbsentTerm) continue;
        ASSERT_GE(terms[k], 0) << "term " << k + 1;
        ASSERT_NE(terms[k], kUnset) << "term " << k + 1;
      }
      // Only the first six are required. Terms 7 and 8 may be absent, which is what the table's
      // trimmed rows show.
      for (int k = 0; k < 6; ++k) ASSERT_NE(terms[k], AbsentTerm);
      if (terms[7] != AbsentTerm) {
        ASSERT_NE(terms[6], AbsentTerm);
      }
      // The range bound is checked only on terms 7 and 8, because terms 1 to 6 may go past it, as
      // in TimesFourShowsBeyondTheRange where 768 exceeds 1000 only at the hidden 3072.
      for (int k = 6; k < 8; ++k) {
        if (terms[k] == AbsentTerm) continue;
        // A blank at 7 or 8 is replaced by the answer it hides. For example, OnlyTheEighthTrimmed
        // hides 25 at term 7, and 25 ≤ 1000.
        ASSERT_LE(terms[k] == BlankTerm ? pattern.PatternAnswer : terms[k], pair.range);
      }
    }
  }
}

// Level 3, level 0, range 20 and range 500 fall outside the four pairs used above. For these the
// maker must neither consume a draw nor touch the terms or the answer.
TEST_F(MathTest, OtherLevelsAndRangesLeaveTheTerms) {
  for (Pair pair : {Pair{3, 100}, Pair{0, 1000}, Pair{1, 20}, Pair{2, 500}}) {
    auto& pattern = math::CurrentPattern();
    pattern.PatternTerms = Terms{1, 2, 3, 4, 5, 6, 7, 8};
    pattern.PatternAnswer = 9;
    platform::ClearQueuedDraws();
    platform::QueueDraws({1});
    math::MakeLongSequence(pair.level, pair.range);
    EXPECT_EQ(platform::QueuedDrawCount(), 1u);
    EXPECT_EQ(pattern.PatternTerms, (Terms{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(pattern.PatternAnswer, 9);
  }
}

}  // namespace
