// The practice, the consolidation and complete the word.
#include <gtest/gtest.h>

#include <set>

#include "EnglishTestSupport.h"
#include "activities/english/CompleteTheWord.h"
#include "activities/english/WordPractice.h"
#include "platform/Random.h"
#include "services/ContentReader.h"

namespace {

using scriptcheck::Count;
using scriptcheck::InOrder;
using scriptcheck::LastSet;

// Only EnglishName and ChineseName are written, each through EncodeField.
std::string WordXml(const std::vector<std::pair<std::string, std::string>>& words) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"gb2312\"?>\n<data>\n";
  for (const auto& [english, chinese] : words) {
    xml += "<list EnglishName=\"" + services::EncodeField(english) + "\" ChineseName=\"" +
           services::EncodeField(chinese) + "\"/>\n";
  }
  return xml + "</data>\n";
}

const std::vector<std::pair<std::string, std::string>> Words = {
    {"cat", "猫"}, {"ice-cream", "冰淇淋"}, {"a pen", "一支笔"}, {"thank you", "谢谢你"}};

struct Fixture : englishtest::Fixture {
  explicit Fixture(const std::vector<std::pair<std::string, std::string>>& words = Words) {
    dir.Write("Data/XML/EngLish_Word_1.xml", WordXml(words));
  }
  // The cards show at 20 ms; steps run from 40 ms.
  scriptcheck::Result Cards(const std::string& steps) const {
    return Run("start\ncmd frmMain btnYYGJ\nwait 20\ncmd frmyygj btnkljdc\nwait 20\n" + steps);
  }
  // Complete the word shows at 20 ms, after the draws queued in `draws`.
  scriptcheck::Result Complete(const std::string& draws, const std::string& steps) const {
    // The draws come before btnbqdc so they are already queued when the screen draws its order and
    // first question.
    return Run("start\ncmd frmMain btnYYGJ\nwait 20\n" + draws + "cmd frmyygj btnbqdc\nwait 20\n" +
               steps);
  }
};

// Queued values trace here as k = 2, a = 3, b = 1, c = 0. Slot k takes p = 5, giving rows {1, 3,
// 5, 0}.
TEST(WordPractice, TheAnswerTakesItsPlaceAmongThreeOtherRows) {
  platform::ResetRandom();
  platform::QueueDraws({2, 3, 1, 0});  // k, a, b, c
  auto question = english::DrawPracticeQuestion(5, 10);
  EXPECT_EQ(question.k, 2);
  EXPECT_EQ(question.rows, (std::vector<int>{1, 3, 5, 0})) << "(b, a, p, c)";
  // Draws that hit the answer or each other are moved on.
  platform::QueueDraws({0, 7, 7, 2, 7});  // a = p, b = p, c = p
  question = english::DrawPracticeQuestion(7, 8);
  EXPECT_EQ(question.rows[0], 7);
  // Every p from 0 to n - 1, for n from 4 to 9, with draws from the source once the queue runs
  // out. Each answer must give four distinct rows in [0, n) with p at slot k.
  for (int n = 4; n <= 9; ++n) {
    for (int p = 0; p < n; ++p) {
      for (int round = 0; round < 20; ++round) {
        question = english::DrawPracticeQuestion(p, n);
        std::set<int> rows(question.rows.begin(), question.rows.end());
        EXPECT_EQ(rows.size(), 4u) << n << " " << p;
        EXPECT_EQ(question.rows[static_cast<std::size_t>(question.k)], p);
        EXPECT_TRUE(*rows.begin() >= 0 && *rows.rbegin() < n);
      }
    }
  }
}

// The first queue reads as word 1 (ice-cream), slot 2, then rows 0, 3 and 2. That gives 谢谢你, 猫,
// 冰淇淋, 一支笔 with strkey 2. The second, for btnChinese, asks cat with key 1 and frame 36.
// btnhidehint empties the hint. Exit at 4060 ms brings back the cat card and speaks it.
TEST(WordPractice, AsksBothWaysWithTheHintStopsTheMeaningAndReturnsToTheWord) {
  Fixture fixture;
  auto run = fixture.Cards(
      "draw 1 2 0 3 2\ncmd frmkljdc btnkllx\nwait 20\n"
      "draw 0 1 1 2 3\ncmd frmkllx btnChinese\ncmd frmkllx btnhidehint\nwait 4000\n"
      "cmd frmkllx btnExit\nwait 20\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"40|frmkllx|show",
                            "40|frmkllx.Flashbg|set|btna|谢谢你",
                            "40|frmkllx.Flashbg|set|btnb|猫",
                            "40|frmkllx.Flashbg|set|btnc|冰淇淋",
                            "40|frmkllx.Flashbg|set|btnd|一支笔",
                            "40|frmkllx.Flashbg|set|txthint|ice-cream",
                            "40|audio|stream|*|DATA/Sound/word/ice-cream.mp3",
                            "40|frmkllx.Flashbg|set|txtread|" + fixture.dir.Path() +
                                "Data/sound/word/ice-cream.mp3",
                            "40|frmkllx.Flashbg|set|strkey|2",
                            "40|frmkllx.Flashbg|callframe|_root|0",
                            "60|frmkljdc|bounds|-1920|*",
                            "60|frmkllx.Flashbg|set|btna|ice-cream",
                            "60|frmkllx.Flashbg|set|btnb|cat",
                            "60|frmkllx.Flashbg|set|txthint|猫",
                            "60|frmkllx.Flashbg|set|strkey|1",
                            "60|frmkllx.Flashbg|callframe|_root|36",
                            "60|frmkllx.Flashbg|set|txthint|",
                            "4060|frmkllx|close",
                            "4060|frmkljdc|bounds|0|*",
                            "4060|frmkljdc.FlashPlay_Main|movie|Data/sound/EngLish/cat.mp3",
                            "4060|audio|stream|*|DATA/Sound/word/cat.mp3",
                            "4060|frmkllx|free"}));
  // The meaning timer of the cat card shown at 20 ms would fire at 3520 ms.
  EXPECT_EQ(Count(run, "3520|audio|stream|*"), 0)
      << "the meaning's timer stopped when the practice opened";
}

TEST(WordPractice, FewerThanFourWordsSayItAndAskNothing) {
  // Three rows cannot fill four distinct answers. The practice shows its explanation at 40 ms, and
  // neither the unknown "btn" nor btnEnglish sets a key.
  Fixture fixture({{"cat", "猫"}, {"dog", "狗"}, {"pig", "猪"}});
  auto run = fixture.Cards(
      "cmd frmkljdc btnkllx\nwait 20\ncmd frmkllx btn\n"
      "cmd frmkllx btnEnglish\nwait 20\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"40|frmkllx|msgbox|[ 快乐练习 ] 练习说明！|*"}));
  EXPECT_EQ(Count(run, "*|frmkllx.Flashbg|set|strkey|*"), 0);
}

TEST(WordConsolidation, GetsTheWordSpeaksItAndGivesTheCardsBack) {
  Fixture fixture;
  // btnnext selects ice-cream, which the consolidation gets at 40 ms. The cards park at 60 ms, and
  // btnword and btnchinese each speak once. Exit at 4060 ms brings the ice_cream card back and
  // only hides the screen.
  auto run = fixture.Cards(
      "cmd frmkljdc btnnext\ncmd frmkljdc btnbcgg\nwait 20\ncmd frmbcgg btnword\n"
      "cmd frmbcgg btnchinese\nwait 4000\ncmd frmbcgg btnexit\nwait 20\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(
      InOrder(run, {"40|frmbcgg|show", "40|frmbcgg.Flashbg|set|strkey|ice-cream",
                    "40|frmbcgg.Flashbg|set|strchinese|冰淇淋",
                    "40|frmbcgg.Flashbg|set|str_path|" + fixture.dir.Path() + "Data/sound/",
                    "40|frmbcgg.Flashbg|callframe|_root|0", "40|frmbcgg.Flashbg|play",
                    "60|frmkljdc|bounds|-1920|*", "60|audio|stream|*|DATA/Sound/word/ice-cream.mp3",
                    "60|audio|stream|*|DATA/Sound/word/冰淇淋.mp3", "4060|frmbcgg|close",
                    "4060|frmkljdc|bounds|0|*",
                    "4060|frmkljdc.FlashPlay_Main|movie|Data/sound/EngLish/ice_cream.mp3",
                    "4060|frmbcgg|hide"}));
  EXPECT_EQ(Count(run, "*|audio|stream|*|DATA/Sound/word/冰淇淋.mp3"), 1)
      << "only on request: the meaning's timer stopped";
  EXPECT_EQ(Count(run, "*|frmbcgg|free"), 0) << "it lives for the whole run";
}

// "café" is five bytes in UTF-8 but four characters. The blanked character, even a two-byte é or a
// hyphen, is replaced by "__" and returned whole as missing.
TEST(CompleteTheWord, BlanksOneCharacterNotOneByte) {
  EXPECT_EQ(english::CharacterCount("café"), 4);
  EXPECT_EQ(english::BlankCharacter("café", 3).shown, "caf__");
  EXPECT_EQ(english::BlankCharacter("café", 3).missing, "é");
  EXPECT_EQ(english::BlankCharacter("cat", 1).shown, "c__t");
  EXPECT_EQ(english::BlankCharacter("a", 0).shown, "__");
  EXPECT_EQ(english::BlankCharacter("ice-cream", 3).missing, "-");
}

// Order 2, 0, 3, 1; "a pen" blanked on its space, then "cat" on its "a".
TEST(CompleteTheWord, AsksInTheShuffledOrderWithThreeOtherLettersAndMovesOnAfterARightAnswer) {
  // "a pen" is blanked on its space, so " " is one of the four options and str_key c names its
  // slot. After the right answer the next question comes 2000 ms later, at 2040 ms: "c__t" with
  // options a, d, e, f and key a.
  Fixture fixture;
  auto run = fixture.Complete("draw 2 0 1 0 1 2 0 1 0 2\n",
                              "draw 1 0 0 3 4 5\ncmd frmbqdc btnright\nwait 2000\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"20|frmbqdc.Flashbg|set|str_read|英文",
                            "20|frmbqdc|show",
                            "20|frmbqdc.Flashbg|set|str_word|a__pen",
                            "20|frmbqdc.Flashbg|set|str_cur|1/4",
                            "20|frmbqdc.Flashbg|set|stra|a",
                            "20|frmbqdc.Flashbg|set|strb|b",
                            "20|frmbqdc.Flashbg|set|strc| ",
                            "20|frmbqdc.Flashbg|set|strd|c",
                            "20|frmbqdc.Flashbg|set|str_key|c",
                            "20|frmbqdc.Flashbg|set|allword|a pen",
                            "20|frmbqdc.Flashbg|set|showchinese|一支笔",
                            "20|frmbqdc.Flashbg|set|str_chinese|file:///" + fixture.dir.Path() +
                                "Data/sound/word/一支笔.mp3",
                            "20|frmbqdc.Flashbg|callframe|_root|1",
                            "20|frmbqdc.Flashbg|play",
                            "2040|frmbqdc.Flashbg|set|str_word|c__t",
                            "2040|frmbqdc.Flashbg|set|str_cur|2/4",
                            "2040|frmbqdc.Flashbg|set|stra|a",
                            "2040|frmbqdc.Flashbg|set|strb|d",
                            "2040|frmbqdc.Flashbg|set|strc|e",
                            "2040|frmbqdc.Flashbg|set|strd|f",
                            "2040|frmbqdc.Flashbg|set|str_key|a"}));
}

TEST(CompleteTheWord, AtTheEndOkRepeatsTheSameOrderAndCancelCloses) {
  Fixture fixture;
  std::string steps;
  for (int i = 0; i < 4; ++i) steps += "cmd frmbqdc btnright\nwait 2000\n";
  // The queued reply answers the question at the end of each pass. ok gives a second pass in the
  // same order, and cancel ends it.
  auto run = fixture.Complete("draw 2 0 1 0\n",
                              "answer ok\n" + steps + "answer cancel\n" + steps + "wait 20\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  std::vector<std::string> words;
  for (const std::string& line : run.lines) {
    auto f = englishtest::Fields(line);
    if (f.size() == 5 && f[1] == "frmbqdc.Flashbg" && f[3] == "allword") words.push_back(f[4]);
  }
  const std::vector<std::string> pass = {"a pen", "cat", "thank you", "ice-cream"};
  // Eight questions, four per pass, each word once.
  ASSERT_EQ(words.size(), 8u);
  EXPECT_EQ(std::vector<std::string>(words.begin(), words.begin() + 4), pass);
  EXPECT_EQ(std::vector<std::string>(words.begin() + 4, words.end()), pass);
  EXPECT_EQ(Count(run, "*|frmbqdc|msgbox|[ 补全单词 ] 说明！|*"), 2);
  // Each answer waits 2000 ms, so two passes from 40 ms end at 40 + 8 × 2000 = 16040 ms.
  EXPECT_TRUE(
      InOrder(run, {"16040|frmbqdc|msgbox|*", "16040|frmyygj|bounds|0|*", "16040|frmbqdc|free"}));
}

TEST(CompleteTheWord, NoWordsSaySoAndCloseAndEmptyWordsAreLeftOut) {
  Fixture empty(std::vector<std::pair<std::string, std::string>>{});
  // With no words the screen says so at 20 ms and is freed. No word is set and the menu is never
  // parked.
  auto run = empty.Complete("", "wait 20\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(
      InOrder(run, {"20|frmbqdc|msgbox|[ 补全单词 ] 说明！|单词表里没有单词，还不能做练习。|*",
                    "20|frmbqdc|free"}));
  EXPECT_EQ(Count(run, "*|frmbqdc.Flashbg|set|str_word|*"), 0);
  EXPECT_EQ(Count(run, "*|frmyygj|bounds|-1920|*"), 0)
      << "the menu parks only under a screen that showed";

  // The row with an empty English name is dropped, so two words remain and the counter starts at
  // 1/2.
  Fixture gap({{"cat", "猫"}, {"", "空"}, {"dog", "狗"}});
  run = gap.Complete("", "");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(LastSet(run, "frmbqdc.Flashbg", "str_cur"), "1/2");
}

}  // namespace
