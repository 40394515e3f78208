/*
 * Checks the happy-words cards against a scripted run. WordXml writes a word list where each row
 * carries the word, its meaning, an example sentence built from both, and a snd_juzi range, and
 * the Fixture places that list and the sentence recording in the data folder before the run.
 * PictureStem and SentenceTime are called directly. The script tests open the cards from the
 * English menu and read the event log for movies, speech streams, timers and messages. Each test
 * builds its own Fixture, so no run shares files or timers with another.
 */
#include <gtest/gtest.h>

#include "EnglishTestSupport.h"
#include "activities/english/WordCards.h"
#include "services/ContentReader.h"

namespace {

using scriptcheck::Count;
using scriptcheck::InOrder;
using scriptcheck::LastSet;

// place holds "start,end" times in m:ss form, each read by english::SentenceTime.
struct Word {
  std::string english;
  std::string chinese;
  std::string place;  // snd_juzi
};

std::string WordXml(const std::vector<Word>& words) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"gb2312\"?>\n<data>\n";
  for (const Word& w : words) {
    xml += "<list EnglishName=\"" + services::EncodeField(w.english) + "\" ChineseName=\"" +
           services::EncodeField(w.chinese) + "\" EngJuzi=\"" +
           services::EncodeField("I see a " + w.english + ".") + "\" ChJuzi=\"" +
           services::EncodeField("我看见" + w.chinese + "。") + "\" snd_juzi=\"" +
           services::EncodeField(w.place) + "\"/>\n";
  }
  return xml + "</data>\n";
}

// The four places give a normal range, an end of 0:00 before a 3.5 s start, a zero start, and a
// start that does not parse.
const std::vector<Word> Words = {
    {"cat", "猫", "0:03.5,0:06"},
    {"ice-cream", "冰淇淋", "0:03.5,0:00"},
    {"a pen", "一支笔", "0:00,0:00"},
    {"thank you", "谢谢你", "0:0x,0:02"},
};

const std::string ToCards = "start\ncmd frmMain btnYYGJ\nwait 20\ncmd frmyygj btnkljdc\nwait 20\n";
const std::string Title = "[ 快乐记单词 ] 说明！";
const std::string Last = "已经是当前列表中最后一个学习内容，可以选择其它内容进行学习！";
// 44100 samples × 2 channels × 2 bytes = 176400 bytes a second, so a 3.5 s start is byte 617400.
constexpr std::uint64_t kSecond = 176400;  // stand-in recordings: 44.1 kHz stereo

// How many words the speech channel was given: streams of DATA/Sound/word/.
int WordsSpoken(const scriptcheck::Result& run) {
  int count = 0;
  for (const std::string& line : run.lines) {
    auto f = englishtest::Fields(line);
    // The bool adds 0 or 1. rfind at position 0 tests the prefix, and the upper-case DATA keeps
    // the sentence file Data/systxt/sten.dat out of the count.
    count += f.size() == 5 && f[1] == "audio" && f[2] == "stream" &&
             f[4].rfind("DATA/Sound/word/", 0) == 0;
  }
  return count;
}

struct Fixture : englishtest::Fixture {
  // The sentence recording sten.dat is written along with the word list, since the sentence case
  // streams it.
  explicit Fixture(const std::vector<Word>& words = Words, bool fullScreen = true)
      : englishtest::Fixture(fullScreen) {
    dir.Write("Data/XML/EngLish_Word_1.xml", WordXml(words));
    dir.Write("Data/systxt/sten.dat", "stand-in");
  }
  scriptcheck::Result Cards(const std::string& steps) const { return Run(ToCards + steps); }
};

// A hyphen becomes one underscore and a space two. SentenceTime returns minutes × 60 + seconds
// ("1:02.5" → 62.5). A missing part, letters, a decimal comma, a minus sign or no colon gives no
// value.
TEST(WordCards, PictureStemAndSentenceTimes) {
  EXPECT_EQ(english::PictureStem("ice-cream"), "ice_cream");
  EXPECT_EQ(english::PictureStem("a pen"), "a__pen");
  EXPECT_EQ(english::PictureStem("thank-you very"), "thank_you__very");
  struct Case {
    const char* text;
    std::optional<double> seconds;
  };
  const Case cases[] = {{"0:03.5", 3.5}, {"1:02.5", 62.5}, {"0:00", 0.0}, {"12:00.0", 720.0},
                        {"0:0x", {}},    {":3", {}},       {"0:", {}},    {"a:3", {}},
                        {"3", {}},       {"0:3,5", {}},    {"-1:3", {}},  {"0:-3", {}}};
  for (const Case& c : cases) EXPECT_EQ(english::SentenceTime(c.text), c.seconds) << c.text;
}

// The word shows and is spoken at 20 ms and the menu parks at 40 ms. The meaning is spoken at 3520
// ms, 3500 ms after the word. Only those two are spoken in 3600 ms.
TEST(WordCards, OpeningShowsTheFirstWordSpeaksItAndItsMeaningLater) {
  Fixture fixture;
  auto run = fixture.Cards("wait 3600\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(
      run,
      {"20|frmkljdc.Flashbg|movie|Data/DLL/SYS3.Dll",
       "20|frmkljdc.FlashPlay_Main|movie|Data/sound/EngLish/cat.mp3",
       "20|frmkljdc.Flashbg|set|txt_English|cat", "20|frmkljdc.Flashbg|set|str_cur|第1词，共4词",
       "20|audio|stream|*|DATA/Sound/word/cat.mp3", "40|frmyygj|bounds|-1920|*",
       "3520|audio|stream|*|DATA/Sound/word/猫.mp3"}));
  EXPECT_EQ(LastSet(run, "frmkljdc.Flashbg", "txt_Chinese"), "猫");
  EXPECT_EQ(LastSet(run, "frmkljdc.Flashbg", "txt_English_juzi"), "I see a cat.");
  EXPECT_EQ(LastSet(run, "frmkljdc.Flashbg", "strsndpath"),
            "file:///" + fixture.dir.Path() + "Data/sound/");
  EXPECT_EQ(WordsSpoken(run), 2) << "no automatic step";
}

// ice-cream loads ice_cream.mp3, but its title keeps the hyphen. "a pen" loads a__pen.mp3 and is
// spoken from "a pen.mp3" with its space.
TEST(WordCards, StemsNameThePictureMovieAndTheSpokenWordKeepsTheWord) {
  Fixture fixture;
  auto run = fixture.Cards("cmd frmkljdc btnnext\ncmd frmkljdc btnnext\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"*|frmkljdc.FlashPlay_Main|movie|Data/sound/EngLish/ice_cream.mp3",
                            "*|frmkljdc.Flashbg|set|str_biaoti|ice-cream",
                            "*|frmkljdc.FlashPlay_Main|movie|Data/sound/EngLish/a__pen.mp3",
                            "*|frmkljdc.Flashbg|set|str_cur|第3词，共4词",
                            "*|audio|stream|*|DATA/Sound/word/a pen.mp3"}));
}

// Each place plays its own stretch of sten.dat, or nothing.
TEST(WordCards, TheExampleSentencePlaysItsSegment) {
  // Row 0 starts at 3.5 s and ends at 6 s. btnjuzi runs at 60 ms, so the 2.5 s segment is stopped
  // at 2560 ms. Row 1 ends before it starts, so it plays with no stop. Rows 2 and 3 have no usable
  // start and play nothing.
  struct Case {
    int row;
    std::uint64_t start;  // bytes; 0: nothing plays
    bool stopped;         // the 10 ms timer stops it at the end
  };
  const Case cases[] = {
      {0, 35 * kSecond / 10, true}, {1, 35 * kSecond / 10, false}, {2, 0, false}, {3, 0, false}};
  for (const Case& c : cases) {
    Fixture fixture;
    auto run =
        fixture.Cards("var frmkljdc iListIndex " + std::to_string(c.row) +
                      "\ncmd frmkljdc choicebook\nwait 20\ncmd frmkljdc btnjuzi\nwait 4000\n");
    ASSERT_TRUE(run.ok) << run.error.message;
    if (c.start == 0) {
      EXPECT_EQ(Count(run, "*|audio|stream|*|Data/systxt/sten.dat"), 0) << c.row;
      continue;
    }
    EXPECT_TRUE(InOrder(run, {"60|audio|stream|*|Data/systxt/sten.dat",
                              "60|audio|pos|*|" + std::to_string(c.start), "60|audio|play|*"}))
        << c.row;
    EXPECT_EQ(Count(run, "2560|audio|stop|*"), c.stopped ? 1 : 0) << c.row;
  }
}

// btnprev at row 0 warns at 40 ms, and row 2 is then spoken. With btnauto each meaning follows its
// word by 3500 ms and the next word comes 7000 ms after the last. At 14040 ms there is no later
// word, so it warns with Last and stops.
TEST(WordCards, EndsWarnAndAutomaticPlayStopsAtTheLastWord) {
  Fixture fixture;
  auto run = fixture.Cards(
      "cmd frmkljdc btnprev\nvar frmkljdc iListIndex 2\ncmd frmkljdc choicebook\n"
      "cmd frmkljdc btnauto 1\nwait 7000\nwait 7100\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"40|frmkljdc|msgbox|" + Title + "|当前已经是第一个学习内容了！|*",
                            "40|audio|stream|*|DATA/Sound/word/a pen.mp3",
                            "3540|audio|stream|*|DATA/Sound/word/一支笔.mp3",
                            "7040|audio|stream|*|DATA/Sound/word/thank you.mp3",
                            "7040|frmkljdc.Flashbg|set|str_biaoti|thank you",
                            "10540|audio|stream|*|DATA/Sound/word/谢谢你.mp3",
                            "14040|frmkljdc|msgbox|" + Title + "|" + Last + "|*"}));
  EXPECT_EQ(Count(run, "*|frmkljdc|msgbox|*"), 2);
}

// The meaning's timer would cut off the prompts of what opens next.
TEST(WordCards, RapidDisplayStopsTheMeaningFlashesEveryWordAndEndsWithAQuestion) {
  // The cards' meaning for cat, due at 3520 ms, is never spoken. The display shows cat at 4040 ms
  // and then a word every 2000 ms. After thank you, the message at 12040 ms is followed by the
  // first card and the old caption.
  Fixture fixture;
  auto run = fixture.Cards(
      "cmd frmkljdc btndcsj\nanswer cancel\nwait 4000\nclick frmkljdc cmbrate 0\nwait 8000\n"
      "wait 2000\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|audio|stream|*|DATA/Sound/word/猫.mp3"), 0);
  EXPECT_TRUE(InOrder(
      run,
      {"40|frmkljdc|caption|单词速记", "4040|frmkljdc.lblword|caption|cat",
       "4040|audio|stream|*|DATA/Sound/word/cat.mp3", "6040|frmkljdc.lblword|caption|ice-cream",
       "10040|frmkljdc.lblword|caption|thank you", "12040|frmkljdc|msgbox|单词速记学习完毕！|*",
       "12040|frmkljdc.FlashPlay_Main|movie|Data/sound/EngLish/cat.mp3",
       "12040|frmkljdc|caption|快乐记单词"}));
}

// Runs in a window. The first close, during the display, hides its panel and brings back row 1's
// card. The second close at 5040 ms restores the menu and frees the cards. cat never flashes, so
// the display did not advance.
TEST(WordCards, ClosingDuringTheRapidDisplayReturnsToTheCards) {
  Fixture fixture(Words, false);
  auto run = fixture.Cards(
      "var frmkljdc iListIndex 1\ncmd frmkljdc choicebook\n"
      "cmd frmkljdc btndcsj\nclose frmkljdc\nwait 5000\nclose frmkljdc\n"
      "wait 20\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"40|frmkljdc.pnldcsj|visible|false",
                            "40|frmkljdc.FlashPlay_Main|movie|Data/sound/EngLish/ice_cream.mp3",
                            "5040|frmyygj|bounds|*", "5040|frmkljdc|free"}));
  EXPECT_EQ(Count(run, "*|frmkljdc.lblword|caption|cat"), 0) << "the rapid display stopped";
}

// With no words, btnnext and btnprev each warn. choicebook, btnauto and btnjuzi load, speak and
// play nothing.
TEST(WordCards, AnEmptyListSelectsNothingAndStepsNowhere) {
  Fixture fixture(std::vector<Word>{});
  auto run = fixture.Cards(
      "cmd frmkljdc btnnext\ncmd frmkljdc btnprev\ncmd frmkljdc choicebook\n"
      "cmd frmkljdc btnauto 1\ncmd frmkljdc btnjuzi\nwait 8000\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frmkljdc.FlashPlay_Main|movie|*"), 0);
  EXPECT_EQ(WordsSpoken(run), 0);
  EXPECT_EQ(Count(run, "*|audio|stream|*|Data/systxt/sten.dat"), 0);
  EXPECT_EQ(Count(run, "*|frmkljdc|msgbox|*"), 2) << "both ends warn";
}

// The cards' message hook goes with them: after they close, pointer messages
// reach the menu's movie again (a right press as a release, by its filter).
TEST(WordCards, ClosingTakesTheirMessageHookOut) {
  Fixture fixture;
  auto run = fixture.Cards(
      "mouse frmyygj Flashbg rdown 5 5\ncmd frmkljdc btnexit\nwait 20\n"
      "mouse frmyygj Flashbg rdown 6 6\nmouse frmyygj Flashbg move 7 7\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // The press at 5,5 is sent while the cards hold the hook.
  EXPECT_EQ(Count(run, "*|frmyygj.Flashbg|mouse|*|5|5"), 0) << "swallowed while the cards show";
  // After the free at 40 ms, the press at 60 ms arrives as a release and the move passes
  // unchanged.
  EXPECT_TRUE(InOrder(run, {"40|frmkljdc|free", "60|frmyygj.Flashbg|mouse|rup|6|6",
                            "60|frmyygj.Flashbg|mouse|move|7|7"}));
}

}  // namespace
