/*
 * Fills the current pattern record with a number pattern for one level and range. MakeLongSequence
 * seeds the generator and picks one of four rule families. Each rule writes terms through Terms, a
 * one-based view onto the record's PatternTerms, mostly by handing a start and a step to shared
 * builders such as Steps, PairsWithOneSum, Interleaved or Mirrored. Trim then marks terms 7 and 8
 * absent when they leave the range. HideOne then blanks one remaining term and stores it as the
 * answer, so rule, Trim and HideOne must run in that order.
 */
#include "activities/math/LongSequence.h"

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "activities/math/PatternBanks.h"
#include "platform/Random.h"

namespace math {
namespace {

// Uniform in from..to inclusive, from one draw.
int DrawBetween(int from, int to) {
  return platform::RandomRange(from, to + 1);
}

int Coin() {
  return DrawBetween(0, 1);
}

// The terms t1..t8 under their own numbers.
class Terms {
 public:
  // Holds a reference, so the wrapped array must outlive the view; t(1) is element 0 and t(8) is
  // element 7.
  explicit Terms(std::array<int, 8>& terms) : terms_(terms) {}
  int& operator()(int k) { return terms_[k - 1]; }

 private:
  std::array<int, 8>& terms_;
};

// The largest value from start down to floor that fits, or start when none does.
template <class Fits>
int LargestFitting(int start, int floor, Fits fits) {
  // Counts down one at a time and stops at the first value the predicate accepts: in EasyHundred
  // with t1 = 80 and a start of 7, the checks give 115, 110 and 105, which fail, and 4 gives 100,
  // so the step is 4.
  for (int value = start; value >= floor; --value) {
    if (fits(value)) return value;
  }
  // Falling back to start leaves the step as drawn even though it does not fit.
  return start;
}

// Terms after t1, each step more than the one before.
void Steps(Terms& t, int count, int step) {
  // Writes t2 up to t(count) only, so with a count of 6 terms 7 and 8 keep what the caller left
  // there; a negative step makes the run fall.
  for (int k = 1; k < count; ++k) t(k + 1) = t(k) + step;
}

// t1, sum − t1, t3, sum − t3, …: each odd term rises over the one two before
// by a draw from 1 to its top.
void PairsWithOneSum(Terms& t, int sum, int first, std::initializer_list<int> riseTops) {
  // Example: sum 50, first 3 and rises of 2 and 4 give 3, 47, 5, 45, 9, 41; three rise tops give
  // eight terms, two give six.
  t(1) = first;
  t(2) = sum - first;
  int k = 3;
  for (int top : riseTops) {
    t(k) = t(k - 2) + DrawBetween(1, top);
    t(k + 1) = sum - t(k);
    k += 2;
  }
}

// t1, t1 + gap, t1 + 1, t1 + gap − 1, … : one run up, one run down.
void Interleaved(Terms& t, int first, int gap) {
  // Example: first 10 and gap 20 give 10, 30, 11, 29, 12, 28, 13, 27, so every term lies between
  // first and first + gap.
  for (int i = 0; i < 4; ++i) {
    t(2 * i + 1) = first + i;
    t(2 * i + 2) = first + gap - i;
  }
}

// The interleaved runs read from the right: they end in t7 = last + gap, t8 = last.
void Mirrored(Terms& t, int last, int gap) {
  // Example: last 10 and gap 20 give 27, 13, 28, 12, 29, 11, 30, 10.
  for (int i = 0; i < 4; ++i) {
    t(2 * i + 1) = last + gap - (3 - i);
    t(2 * i + 2) = last + (3 - i);
  }
}

// Each term is the sum of the two before it, so t1 and t2 must be set first: t1 = 2 and t2 = 3
// give 2, 3, 5, 8, 13, 21, 34, 55.
void SumOfTwoBefore(Terms& t) {
  for (int k = 3; k <= 8; ++k) t(k) = t(k - 1) + t(k - 2);
}

void SumOfTwoAfter(Terms& t) {
  // Runs from t6 down to t1, so t7 and t8 must be set first and the pattern falls when read from
  // the left: t7 = 3 and t8 = 2 give t6 = 5, t5 = 8, t4 = 13.
  for (int k = 6; k >= 1; --k) t(k) = t(k + 1) + t(k + 2);
}

// Four pairs with one difference: t1, t1 + X, t3, t3 + X, … with t1, t3, t5, t7
// drawn from their bands.
void PairedDifferences(Terms& t, const std::array<std::pair<int, int>, 4>& bands,
                       std::pair<int, int> difference) {
  t(1) = DrawBetween(bands[0].first, bands[0].second);
  // One difference X is shared by all four pairs; only the first term of each pair comes from its
  // own band.
  int x = DrawBetween(difference.first, difference.second);
  t(2) = t(1) + x;
  for (int i = 1; i < 4; ++i) {
    t(2 * i + 1) = DrawBetween(bands[i].first, bands[i].second);
    t(2 * i + 2) = t(2 * i + 1) + x;
  }
}

void TimesAndMinus(Terms& t) {
  int factor = DrawBetween(1, 3);
  t(1) = factor * DrawBetween(2, 6);
  int ratio = DrawBetween(2, 3);
  int minus = DrawBetween(1, 4);
  // A start too small for what is taken away (2 or 3 with times 2) falls below
  // zero within the shown terms, where the display has nothing to show and -1
  // would read as the blank. Such a run takes away one less than its first
  // rise, so it still climbs.
  if (ratio * t(1) - minus < t(1)) minus = (ratio - 1) * t(1) - 1;
  // Each later term is the one before times ratio, less minus: t1 = 6, ratio 2 and minus 3 give 6,
  // 9, 15, 27.
  for (int k = 1; k <= 7; ++k) t(k + 1) = ratio * t(k) - minus;
}

void EasyHundred(Terms& t) {
  // Eight cases come from one draw, and cases 0 and 2 share the rising steps, so that rule comes
  // up twice as often as each of the others.
  switch (DrawBetween(0, 7)) {
    case 0:
    case 2: {
      t(1) = DrawBetween(0, 69);
      int start = DrawBetween(1, 11);
      // The fit is checked on t6 = t1 + 5s only, so t7 and t8 may pass 100, and Trim then removes
      // them.
      Steps(t, 8, LargestFitting(start, 1, [&](int s) { return t(1) + 5 * s <= 100; }));
      break;
    }
    case 1: {
      t(1) = DrawBetween(25, 100);
      int start = DrawBetween(1, 11);
      Steps(t, 8, -LargestFitting(start, 1, [&](int s) { return t(1) - 5 * s >= 0; }));
      break;
    }
    case 3: {
      int sum = DrawBetween(30, 100);
      int first = DrawBetween(0, 9);
      PairsWithOneSum(t, sum, first, {4, 4, 4});
      break;
    }
    case 4:
      t(1) = DrawBetween(0, 20);
      if (Coin() == 1) {
        // Rises of 2, 3, 4, 5, 6: t1 = 10 gives 10, 12, 15, 19, 24, 30. The falling branch redraws
        // t1 near 100 and takes away the same growing amounts.
        for (int k = 1; k <= 5; ++k) t(k + 1) = t(k) + (k + 1);
      } else {
        t(1) = DrawBetween(80, 100);
        for (int k = 1; k <= 5; ++k) t(k + 1) = t(k) - (k + 1);
      }
      break;
    case 5: {
      int sum = DrawBetween(20, 89);
      int first = DrawBetween(0, 9);
      PairsWithOneSum(t, sum, first, {4, 4});
      break;
    }
    case 6:
      t(1) = DrawBetween(0, 20);
      if (Coin() == 1) {
        int jump = DrawBetween(1, 12);
        // Every term is measured from t1, not from the term before, so after a first jump the run
        // rises by one: t1 = 5 and jump 3 give 5, 9, 10, 11, 12, 13.
        for (int k = 1; k <= 5; ++k) t(k + 1) = t(1) + jump + k;
      } else {
        t(1) = DrawBetween(80, 100);
        int jump = DrawBetween(1, 9);
        for (int k = 1; k <= 5; ++k) t(k + 1) = t(1) - jump - k;
      }
      break;
    default: {
      t(1) = DrawBetween(40, 100);
      int start = DrawBetween(1, 9);
      Steps(t, 6, -LargestFitting(start, 1, [&](int s) { return t(1) - 5 * s >= 0; }));
      break;
    }
  }
}

void EasyThousand(Terms& t) {
  switch (DrawBetween(0, 8)) {
    case 0: {
      int factor = DrawBetween(1, 9);
      for (int k = 1; k <= 6; ++k) t(k) = factor * k;
      break;
    }
    case 1:
    case 3: {
      t(1) = DrawBetween(50, 199);
      Steps(t, 6, -DrawBetween(1, 9));
      break;
    }
    case 2: {
      t(1) = DrawBetween(0, 119);
      Steps(t, 6, DrawBetween(1, 29));
      break;
    }
    case 4:
    case 6: {
      int sum = DrawBetween(80, 249);
      int first = DrawBetween(0, 39);
      PairsWithOneSum(t, sum, first, {14, 19});
      break;
    }
    case 5:
    case 7:
      t(1) = DrawBetween(25, 149);
      if (Coin() == 1) {
        int rise = DrawBetween(1, 50);
        for (int k = 1; k <= 5; ++k) t(k + 1) = t(k) + rise + k;
      } else {
        t(1) = DrawBetween(130, 449);
        int jump = DrawBetween(1, 39);
        for (int k = 1; k <= 5; ++k) t(k + 1) = t(1) - jump - k;
      }
      break;
    default: {
      t(1) = DrawBetween(1, 9);
      int ratio = DrawBetween(2, 4);
      for (int k = 1; k <= 5; ++k) t(k + 1) = ratio * t(k);
      break;
    }
  }
}

void HardHundred(Terms& t) {
  switch (DrawBetween(0, 4)) {
    case 0: {
      t(1) = DrawBetween(0, 84);
      int start = DrawBetween(1, 18);
      // Example: t1 = 50 with a start of 10 lowers the step to 5, since 50 + 35 + 14 = 99. The
      // rises 5, 6, 7, … then give 50, 55, 61, 68, 76, 85, 95, 106, and Trim drops t8.
      int step = LargestFitting(start, 1, [&](int s) { return t(1) + 7 * s + 14 <= 100; });
      for (int k = 1; k <= 7; ++k) t(k + 1) = t(k) + step + (k - 1);
      break;
    }
    case 1:
      if (Coin() == 1) {
        t(2) = DrawBetween(1, 8);
        t(1) = DrawBetween(0, 9);
        SumOfTwoBefore(t);
      } else {
        t(7) = DrawBetween(1, 8);
        t(8) = DrawBetween(0, 9);
        SumOfTwoAfter(t);
      }
      break;
    case 2: {
      int first = DrawBetween(0, 93);
      int start = DrawBetween(6, 100);
      // The gap is lowered until first + gap stays within 100: with first 93, any start above 7
      // becomes 7.
      Interleaved(t, first, LargestFitting(start, 6, [&](int c) { return first + c <= 100; }));
      break;
    }
    case 3: {
      int last = DrawBetween(0, 93);
      int start = DrawBetween(6, 100);
      Mirrored(t, last, LargestFitting(start, 6, [&](int d) { return last + d <= 100; }));
      break;
    }
    default:
      if (Coin() == 0) {
        t(1) = 5 * DrawBetween(1, 6);
        DrawBetween(2, 5);  // a draw the rule makes and never uses
        // The rises are the squares 1, 4, 9, …, 49: t1 = 10 gives 10, 11, 15, 24, 40, 65, 101,
        // 150, and Trim drops both of the last two terms.
        for (int k = 1; k <= 7; ++k) t(k + 1) = t(k) + k * k;
      } else {
        PairedDifferences(t, {{{0, 59}, {8, 70}, {20, 67}, {13, 58}}}, {5, 30});
      }
      break;
  }
}

void GrowingSteps(Terms& t) {
  switch (DrawBetween(0, 2)) {
    case 0: {
      t(1) = DrawBetween(15, 74);
      int step = DrawBetween(5, 15);
      // Rises of step, 2·step, 3·step, …: t1 = 20 and step 5 give 20, 25, 35, 50, 70.
      for (int k = 1; k <= 7; ++k) t(k + 1) = t(k) + step * k;
      break;
    }
    case 1: {
      t(1) = DrawBetween(256, 999);
      int step = DrawBetween(2, 11);
      for (int k = 1; k <= 7; ++k) t(k + 1) = t(k) - step * k;
      break;
    }
    default: {
      int factor = DrawBetween(1, 3);
      t(1) = factor * DrawBetween(1, 6);
      int ratio = DrawBetween(2, 3);
      int plus = DrawBetween(1, 4);
      // Each term is the one before times ratio, plus plus: t1 = 2, ratio 2 and plus 1 give 2, 5,
      // 11, 23.
      for (int k = 1; k <= 7; ++k) t(k + 1) = ratio * t(k) + plus;
      break;
    }
  }
}

void HardThousand(Terms& t) {
  switch (DrawBetween(0, 4)) {
    case 0:
      GrowingSteps(t);
      break;
    case 1:
      if (Coin() == 1) {
        t(1) = DrawBetween(10, 49);
        t(2) = DrawBetween(20, 69);
        SumOfTwoBefore(t);
      } else {
        t(8) = DrawBetween(10, 99);
        t(7) = DrawBetween(60, 199);
        SumOfTwoAfter(t);
      }
      break;
    case 2:
      // A one-in-three draw picks the falling geometric run; the other draws pick an interleaved
      // pair of runs.
      if (DrawBetween(0, 2) == 0) {
        int ratio = DrawBetween(2, 4);
        t(8) = DrawBetween(1, 19);
        // A final term above 8 narrows the ratio to 2 or 3, which keeps the terms to its left
        // smaller.
        if (t(8) > 8) ratio = DrawBetween(2, 3);
        // Written from the right: t8 = 5 and ratio 2 give t7 = 10 and t6 = 20, up to t1 = 640.
        for (int k = 7; k >= 1; --k) t(k) = ratio * t(k + 1);
      } else {
        int first = DrawBetween(40, 999);
        Interleaved(t, first, DrawBetween(12, 99));
      }
      break;
    case 3:
      if (DrawBetween(0, 2) > 0) {
        int last = DrawBetween(120, 499);
        Mirrored(t, last, DrawBetween(6, 29));
      } else {
        TimesAndMinus(t);
      }
      break;
    default:
      if (Coin() == 0) {
        t(1) = 10 * DrawBetween(5, 24);
        t(2) = 20 * DrawBetween(8, 49);
        int x = 5 * DrawBetween(1, 8);
        // Odd terms climb by x and even terms fall by x: t1 = 100, t2 = 400 and x = 20 give 100,
        // 400, 120, 380, 140, 360.
        for (int k = 3; k <= 8; ++k) t(k) = k % 2 == 1 ? t(k - 2) + x : t(k - 2) - x;
      } else {
        PairedDifferences(t, {{{10, 69}, {20, 149}, {30, 199}, {10, 299}}}, {5, 29});
      }
      break;
  }
}

// Terms 7 and 8 are dropped once they leave 0..range; the first six always show.
void Trim(Terms& t, int range) {
  // Only terms 7 and 8 are checked, and an out-of-range t7 takes t8 with it, so a pattern never
  // shows t8 without t7.
  auto outside = [range](int value) { return value < 0 || value > range; };
  if (outside(t(7))) {
    t(7) = AbsentTerm;
    t(8) = AbsentTerm;
  } else if (outside(t(8))) {
    t(8) = AbsentTerm;
  }
}

void HideOne(PatternRecord& pattern) {
  std::vector<int> shown;
  for (int i = 0; i < 8; ++i) {
    // Absent terms, from Trim or from the caller's preset, are skipped, so the hidden term is one
    // the child would have seen; every rule writes at least t1 to t6, so the list is never empty.
    if (pattern.PatternTerms[i] != AbsentTerm) shown.push_back(i);
  }
  int hidden = shown[platform::Random(static_cast<int>(shown.size()))];
  pattern.PatternAnswer = pattern.PatternTerms[hidden];
  pattern.PatternTerms[hidden] = BlankTerm;
}

}  // namespace

void MakeLongSequence(int level, int range) {
  // Seeds the random source before any rule draws.
  platform::Randomize();
  auto& pattern = CurrentPattern();
  Terms t(pattern.PatternTerms);
  if (level == 1 && range == 100) {
    EasyHundred(t);
  } else if (level == 1 && range == 1000) {
    EasyThousand(t);
  } else if (level == 2 && range == 100) {
    HardHundred(t);
  } else if (level == 2 && range == 1000) {
    HardThousand(t);
  } else {
    // Any other level and range leaves the record untouched: no terms are written, and neither
    // Trim nor HideOne runs.
    return;
  }
  Trim(t, range);
  HideOne(pattern);
}

}  // namespace math
