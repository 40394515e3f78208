/*
 * Builds the questions of the number activities into one shared QuestionRecord reached through
 * CurrentQuestion. Most Make functions seed the generator, draw the right value and draw
 * distractors that repair rules keep distinct. The right value is put first and then swapped with
 * a drawn position. Numbers go into QuestionSlots and the key into AnswerKey. Compare questions
 * are keyed by a 1-based position digit and option questions by a letter from a; arithmetic
 * questions store the result and a movie frame sized to the expression.
 */
#include "activities/math/NumberQuestions.h"

#include <algorithm>
#include <vector>

#include "platform/ProgramState.h"
#include "platform/Random.h"
#include "services/Shell.h"

namespace math {
namespace {

constexpr std::string_view kCountHowMany = "数一数，图中物体的数量是多少？";
// Five copies of one sentence, for counts whose picture variants all ask the same thing.
constexpr std::array<std::string_view, 5> Same(std::string_view sentence) {
  return {sentence, sentence, sentence, sentence, sentence};
}

constexpr const char kPlus[] = "＋";
constexpr const char kMinus[] = "－";
constexpr const char kTimes[] = "×";
constexpr const char kDivide[] = "÷";
constexpr const char kAnswerBlank[] = "＝(     )";
constexpr const char kMissing[] = "？";

int Draw(int n) {
  return platform::Random(n);
}

// Uniform in from..to inclusive, from one draw.
int DrawBetween(int from, int to) {
  return platform::RandomRange(from, to + 1);
}

std::string Text(int number) {
  return std::to_string(number);
}

std::string OptionLetter(int position) {
  return std::string(1, static_cast<char>('a' + position));
}

bool Contains(const std::vector<int>& values, int value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// Works on a copy: sorts it and looks for equal neighbours, and one equal pair makes the result
// false.
bool AllDifferent(std::vector<std::string> values) {
  std::sort(values.begin(), values.end());
  return std::adjacent_find(values.begin(), values.end()) == values.end();
}

bool AllDifferent(std::vector<int> values) {
  std::sort(values.begin(), values.end());
  return std::adjacent_find(values.begin(), values.end()) == values.end();
}

// Repairs a distractor against each earlier value in turn, round after round,
// until it meets none of them. A repair never returns the value it repaired
// against, so the last earlier value need not be checked again after a round.
template <class Repair>
int Distinct(int value, const std::vector<int>& earlier, Repair repair) {
  // Needs a non-empty earlier list, which DrawDistractors ensures. Example: with earlier 3 and 7
  // and a value of 3, the round repairs 3, perhaps to 7, which the 7 then repairs again; only the
  // 3 is rechecked.
  const std::vector<int> recheck(earlier.begin(), earlier.end() - 1);
  do {
    for (int other : earlier) {
      if (value == other) value = repair(other);
    }
  } while (Contains(recheck, value));
  return value;
}

// Draws the distractors one after the other, each made different from those before.
template <class DrawOne, class Repair>
std::vector<int> DrawDistractors(int count, DrawOne drawOne, Repair repair) {
  std::vector<int> distractors;
  for (int i = 0; i < count; ++i) {
    int value = drawOne();
    // The first distractor is kept as drawn, and later ones are checked only against earlier
    // distractors; in BiggestOfSix and SmallestOfSix the draw and repair ranges already exclude
    // the right value.
    if (!distractors.empty()) value = Distinct(value, distractors, repair);
    distractors.push_back(value);
  }
  return distractors;
}

// The right value leads the base order and changes place with a drawn position.
int SwapPlace(std::vector<int>& values) {
  // Example: {9, 2, 5, 7, 1, 4} with position 3 becomes {7, 2, 5, 9, 1, 4}, and position 0 leaves
  // the order as it is.
  int position = Draw(static_cast<int>(values.size()));
  std::swap(values[0], values[position]);
  return position;
}

void WriteSlots(const std::vector<int>& values) {
  auto& slots = CurrentQuestion().QuestionSlots;
  for (std::size_t i = 0; i < values.size(); ++i) slots[i] = Text(values[i]);
}

std::vector<int> BiggestOfSix(int low, int lowerBound, int upperBound) {
  // The right value is drawn from lowerBound + 4 up to upperBound − 1, and every distractor and
  // repair stays below it, so it is the biggest of the six.
  int right = DrawBetween(lowerBound + 4, upperBound - 1);
  // Five different smaller numbers need five places below the right one; a
  // lower bound of 0 can draw 4, which would leave the repairs spinning.
  right = std::max(right, low + 5);
  auto repair = [right](int other) {
    // A clash in the lower half moves up to between the other value and the right one; a clash in
    // the upper half moves below half.
    int half = right / 2;
    return other < half ? DrawBetween(other + 1, right - 1) : Draw(half);
  };
  auto values = DrawDistractors(
      5, [&] { return DrawBetween(low, right - 1); }, repair);
  values.insert(values.begin(), right);
  return values;
}

std::vector<int> SmallestOfSix(int high, int lowerBound, int upperBound) {
  // Distractors come from right + 1 up to high − 1, so the right value is the smallest of the six.
  int right = DrawBetween(lowerBound, upperBound - 1);
  // Room for five different bigger numbers below the ceiling.
  high = std::max(high, right + 6);
  auto repair = [right, high](int other) {
    int middle = (right + high) / 2;
    // Example: right 10, high 30, middle 20: a clash at 12 is redrawn in 13 to 29, and a clash at
    // 25 in 11 to 24.
    return other < middle ? DrawBetween(other + 1, high - 1) : DrawBetween(right + 1, other - 1);
  };
  auto values = DrawDistractors(
      5, [&] { return DrawBetween(right + 1, high - 1); }, repair);
  values.insert(values.begin(), right);
  return values;
}

std::vector<int> BetweenOfSix(int high, int lowerBound, int upperBound) {
  // The right value lies strictly between the bounds; d and b are drawn at or above upperBound and
  // e below lowerBound, so none of those three is between.
  int right = DrawBetween(lowerBound + 1, upperBound - 1);
  // Room above the upper bound for the distractors that must differ.
  high = std::max(high, upperBound + 4);
  int d = DrawBetween(upperBound, high - 1);
  int e = Draw(lowerBound);
  int b = DrawBetween(upperBound, high - 1);
  if (b == d) {
    // A clash moves b to whichever side of d has more room below high.
    b = d - upperBound < high - d ? DrawBetween(d + 1, high - 1) : DrawBetween(upperBound, d - 1);
  }
  auto between = [&](int value) { return lowerBound < value && value < upperBound; };
  int g = 0;
  int f = 0;
  do {
    g = Draw(high);
    f = Draw(high);
  } while (between(g) || between(f) || Contains({d, e, b}, g) || Contains({d, e, g, b}, f));
  return {right, d, e, g, f, b};
}

void MissingNumber(int low, int high) {
  auto& question = CurrentQuestion();
  auto& slots = question.QuestionSlots;
  question.QuestionText = "下面的数字顺序中，少了哪个数字？";
  static constexpr int kSteps[] = {1, 10, 1, 5};
  // Step 1 appears twice in the table, so it is drawn half the time, and 10 and 5 a quarter of the
  // time each.
  int step = kSteps[Draw(4)];
  int spread = DrawBetween(1, 10);
  int start = DrawBetween(low, low + spread - 1);
  bool ascending = Draw(2) == 0;
  // A descending run writes the same numbers from slot 5 back to slot 0.
  for (int i = 0; i < 6; ++i) slots[ascending ? i : 5 - i] = Text(start + i * step);

  int missing = Draw(6);
  int key = Draw(4);
  for (int i = 6; i < 10; ++i) slots[i].clear();
  // The missing text is copied into its option slot before the question mark replaces it. Example:
  // 7, 12, 17, 22, 27, 32 with missing 2 and key 1 puts 17 in slot 7, shows the mark in slot 2 and
  // keys "b".
  slots[6 + key] = slots[missing];
  slots[missing] = kMissing;

  // Three different distractors need four numbers in the range.
  high = std::max(high, low + 4);
  auto meetsOtherOption = [&](int option, const std::string& value) {
    for (int i = 6; i < 10; ++i) {
      if (i != option && slots[i] == value) return true;
    }
    return false;
  };
  for (int option = 6; option < 10; ++option) {
    if (option == 6 + key) continue;
    std::string value;
    do {
      value = Text(DrawBetween(low, high - 1));
    } while (meetsOtherOption(option, value));
    slots[option] = value;
  }
  question.AnswerKey = OptionLetter(key);
}

void CountBetween(int low, int high) {
  auto& question = CurrentQuestion();
  auto& slots = question.QuestionSlots;
  question.QuestionText = "比" + Text(low) + "大，比" + Text(high) + "小的有几个？";
  std::vector<int> values(6);
  for (int& value : values) value = DrawBetween(0, 100);
  auto count = std::count_if(values.begin(), values.end(),
                             [&](int value) { return low < value && value < high; });
  // With none inside, one slot is overwritten by a number drawn from low + 1 to high − 1, and the
  // count becomes one.
  if (count == 0) {
    int slot = Draw(6);
    values[slot] = DrawBetween(low + 1, high - 1);
    count = 1;
  }
  WriteSlots(values);

  slots[6] = Text(Draw(7));
  int key = 0;
  do {
    // Options come from Draw(7), and the right count, at most 6, overwrites the option at the
    // drawn key; the round repeats until all four options differ.
    for (int option = 7; option < 10; ++option) slots[option] = Text(Draw(7));
    key = Draw(4);
    slots[6 + key] = Text(static_cast<int>(count));
    question.AnswerKey = OptionLetter(key);
  } while (!AllDifferent({slots[6], slots[7], slots[8], slots[9]}));
}

struct Expression {
  std::string text;
  int result = 0;
  std::vector<int> operands;
  // extra is added to the operands' digit count when AnswerFrameFor picks the frame.
  int extra = 2;
};

struct Quotient {
  int dividend;
  int divisor;
  int value() const { return dividend / divisor; }
};

// An exact division whose quotient stays within the range.
Quotient DrawQuotient(int range) {
  int divisor = DrawBetween(1, 10);
  // The division is exact by construction: with divisor 3 and range 10 the multiplier comes from
  // Draw(4), so the dividend is 0, 3, 6 or 9; the divisor runs from 1 to 10 and is never zero.
  int dividend = divisor * Draw(range / divisor + 1);
  return {dividend, divisor};
}

std::string Divided(const Quotient& q) {
  return Text(q.dividend) + kDivide + Text(q.divisor);
}

Expression PlusTimes(int range) {
  int a = Draw(range + 1);
  int b = Draw(range + 1);
  // c is kept to half the range, so with range 10 the result is at most 10 + 10·5 = 60.
  int c = Draw(range / 2 + 1);
  return {Text(a) + kPlus + Text(b) + kTimes + Text(c), a + b * c, {a, b, c}, 2};
}

Expression TimesMinus(int range) {
  int a = Draw(range / 2 + 1);
  int b = Draw(range + 1);
  int c = Draw(range + 1);
  // Example: with a = 2, b = 3 and c = 9, c is over 6, so it becomes 6 less a draw below 2, and
  // the result is 0 or 1.
  if (c > a * b) {
    // With b = 0 the product minus a draw would go below zero; zero is the most left.
    c = a > 0 ? std::max(a * b - Draw(a), 0) : 0;
  }
  return {Text(a) + kTimes + Text(b) + kMinus + Text(c), a * b - c, {a, b, c}, 2};
}

Expression TwoProducts(int range) {
  int a = Draw(range / 2 + 1);
  int b = Draw(range + 1);
  int c = Draw(range + 1);
  int d = Draw(range / 2 + 1);
  return {Text(a) + kTimes + Text(b) + kPlus + Text(c) + kTimes + Text(d),
          a * b + c * d,
          {a, b, c, d},
          4};
}

Expression QuotientPlus(int range) {
  Quotient q = DrawQuotient(range);
  // c stays within the range less the quotient, so the sum never passes the range.
  int c = Draw(range - q.value() + 1);
  return {Divided(q) + kPlus + Text(c), q.value() + c, {q.dividend, q.divisor, c}, 2};
}

Expression MinusQuotient(int range) {
  Quotient q = DrawQuotient(range);
  // c starts at the quotient, so the difference is never negative.
  int c = DrawBetween(q.value(), range);
  return {Text(c) + kMinus + Divided(q), c - q.value(), {c, q.dividend, q.divisor}, 2};
}

Expression QuotientPlusProduct(int range) {
  Quotient q = DrawQuotient(range);
  int c = Draw(range - q.value() + 1);
  int d = Draw(range - q.value() + 1);
  std::string product = Text(c) + kTimes + Text(d);
  // A coin draw puts the product first or last; the result is the same either way.
  std::string text = Draw(2) != 0 ? product + kPlus + Divided(q) : Divided(q) + kPlus + product;
  return {text, q.value() + c * d, {q.dividend, q.divisor, c, d}, 4};
}

Expression TimesSum(int range) {
  int a = Draw(2 * range / 3 + 1);
  int b = Draw(range + 1);
  // c is drawn so that b + c stays within the range.
  int c = Draw(range + 1 - b);
  return {Text(a) + kTimes + "(" + Text(b) + kPlus + Text(c) + ")", a * (b + c), {a, b, c}, 4};
}

Expression DrawExpression(int range) {
  // Of the ten weights, PlusTimes takes three, TimesMinus two and the other five rules one each.
  switch (Draw(10)) {
    case 0:
    case 1:
    case 2:
      return PlusTimes(range);
    case 3:
    case 4:
      return TimesMinus(range);
    case 5:
      return TwoProducts(range);
    case 6:
      return QuotientPlus(range);
    case 7:
      return MinusQuotient(range);
    case 8:
      return QuotientPlusProduct(range);
    default:
      return TimesSum(range);
  }
}

// The answer box of the movie widens with the expression: frames 1..12 by
// length, frame 14 for every longer one.
int AnswerFrameFor(const Expression& expression) {
  // Example: 3＋4×2 has operand digits 1 + 1 + 1 plus extra 2, so frame 5; 10×10＋10×5 has 2 + 2 + 2
  // + 1 plus 4, which is 11, so frame 11; a length of 13 or more goes to frame 14.
  int length = expression.extra;
  for (int operand : expression.operands) length += static_cast<int>(Text(operand).size());
  return length <= 12 ? length : 14;
}

}  // namespace

const std::array<std::array<std::string_view, 5>, 19> CountingQuestionTexts = {{
    {"竹筐里面有几个球？", "鸟窝里面有几个鸟蛋？", "树上有几片树叶？", "图中有几个桔子？",
     "图中有几只小鸡？"},
    {kCountHowMany, kCountHowMany, kCountHowMany, "你知道树上有几只小鸟吗？", "图中有几颗五角星？"},
    {kCountHowMany, kCountHowMany, kCountHowMany, "图中有几朵小花？", "图中共有几只小猪？"},
    {kCountHowMany, kCountHowMany, kCountHowMany, "小朋友，图中共有几个人呢？",
     "鸟窝里面有几只小鸟？"},
    {kCountHowMany, kCountHowMany, kCountHowMany, "图中有几只小羊？", "图中蓝色灯泡一共有几个？"},
    {kCountHowMany, kCountHowMany, kCountHowMany, "图中有几只小猪？", "图中黄色灯泡一共有几个？"},
    {kCountHowMany, kCountHowMany, kCountHowMany, "小朋友，你知道一共有几本书吗？",
     "图中一共有几朵小花？"},
    {kCountHowMany, kCountHowMany, kCountHowMany, "数一数，图中一共有几片树叶？",
     "图中蓝色灯泡一共有几个？"},
    {kCountHowMany, kCountHowMany, kCountHowMany, "数一数，树上一共有几个桃子？",
     "图中一共有几只蝴蝶？"},
    {kCountHowMany, kCountHowMany, kCountHowMany, "图中一共有几朵小花？",
     "你知道图中一共有几个小方块吗？"},
    Same(kCountHowMany),
    Same("一共有多少颗珠子？"),
    Same("图中一共有多少只小猪？"),
    Same("图中一共有多少只青蛙？"),
    Same("图中一共有多少个字母？"),
    Same("图中一共有多少个小正方形？"),
    Same(kCountHowMany),
    Same(kCountHowMany),
    Same("图中一共有多少双鞋子？"),
}};

QuestionRecord& CurrentQuestion() {
  // There is one record for the whole module, so each Make function overwrites whatever question
  // the last one left.
  return platform::ModuleState<QuestionRecord>();
}

void ResetQuestionRecord() {
  CurrentQuestion() = QuestionRecord{};
}

void MakeCompareQuestion(int low, int high, int lowerBound, int upperBound) {
  platform::Randomize();
  auto& question = CurrentQuestion();
  std::vector<int> values;
  switch (Draw(3)) {
    case 0:
      question.QuestionText = "下面的数字中，哪个数最大？";
      values = BiggestOfSix(low, lowerBound, upperBound);
      break;
    case 1:
      question.QuestionText = "下面的数字中，哪个数最小？";
      values = SmallestOfSix(high, lowerBound, upperBound);
      break;
    default:
      question.QuestionText =
          "下面的数字中，比" + Text(lowerBound) + "大，比" + Text(upperBound) + "小的是哪个？";
      values = BetweenOfSix(high, lowerBound, upperBound);
      break;
  }
  int position = SwapPlace(values);
  WriteSlots(values);
  // The key is the 1-based slot number: position 3 gives "4".
  question.AnswerKey = Text(position + 1);
}

void MakeCountingQuestion(int countRange, int optionRange) {
  platform::Randomize();
  auto& question = CurrentQuestion();
  // Four different choices need four numbers.
  optionRange = std::max(optionRange, 4);
  int half = optionRange / 2;
  int count = Draw(countRange);
  int a = Draw(optionRange);
  // a moves off count to the side with more room: above count when count is below half, otherwise
  // below half.
  if (a == count) a = count < half ? DrawBetween(count + 1, optionRange - 1) : Draw(half);
  auto repair = [&](int other) {
    return other > half ? Draw(half) : DrawBetween(other + 1, optionRange - 1);
  };
  // b and c are repaired against count and all earlier options, so the four choices differ.
  int b = Distinct(Draw(optionRange), {count, a}, repair);
  int c = Distinct(Draw(optionRange), {count, a, b}, repair);

  std::vector<int> values{count, a, b, c};
  int position = SwapPlace(values);
  WriteSlots(values);
  question.AnswerKey = OptionLetter(position);

  int variant = Draw(5);
  bool inTable = count >= 0 && count < static_cast<int>(CountingQuestionTexts.size());
  // The table covers counts 0 to 18; a count outside it gets the general counting sentence.
  question.QuestionText = inTable ? CountingQuestionTexts[count][variant] : kCountHowMany;
  // Counts below 10 have one picture per variant, and counts from 10 up share one picture across
  // all variants.
  std::string picture = count >= 10 ? Text(count) : Text(count) + "_" + Text(variant);
  question.QuestionPicture =
      services::Shell().AppDirUrl + "DATA/picture/xueshu/" + picture + ".png";
}

void MakeSequenceQuestion(int low, int high, int kind) {
  if (kind == 0) {
    MissingNumber(low, high);
  } else {
    CountBetween(low, high);
  }
}

std::string MakeNumberPickQuestion() {
  int number = Draw(101);
  int c = 0;
  int b = 0;
  int a = 0;
  do {
    c = Draw(101);
    b = Draw(101);
    a = Draw(101);
  } while (!AllDifferent({number, c, b, a}));
  std::vector<int> values{number, c, b, a};
  int position = SwapPlace(values);
  WriteSlots(values);
  CurrentQuestion().AnswerKey = OptionLetter(position);
  // Returns the right number as text to the caller; the options and key are already written.
  return Text(number);
}

void MakeArithmeticQuestion(int range) {
  platform::Randomize();
  // A negative range is raised to 0 before any rule draws with it.
  Expression expression = DrawExpression(std::max(range, 0));
  auto& question = CurrentQuestion();
  // The answer blank is appended to the shown text, while the key holds the bare result.
  question.QuestionText = expression.text + kAnswerBlank;
  question.AnswerKey = Text(expression.result);
  question.AnswerFrame = AnswerFrameFor(expression);
}

}  // namespace math
