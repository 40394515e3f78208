// Learn characters (frmxhz) and the character practice (frmhanzilianxi).
#include <gtest/gtest.h>

#include "../../ScriptCheck.h"
#include "../../TempAppDir.h"
#include "activities/chinese/CharacterPractice.h"
#include "app/Program.h"
#include "platform/Random.h"
#include "services/ContentReader.h"

namespace {

using scriptcheck::Count;
using scriptcheck::InOrder;
using scriptcheck::LastSet;
using scriptcheck::TempAppDir;

struct Character {
  std::string hanzi, pinyin, word, sentence;
};

// Thirteen characters: two whole groups and a last group of three.
std::vector<Character> Book(int count = 13) {
  const Character all[] = {
      {"一", "yī", "第一", "我得了第一。"},   {"二", "èr", "二胡", "爷爷拉二胡。"},
      {"三", "sān", "三角", "一个三角。"},    {"四", "sì", "四叶草", "一棵四叶草。"},
      {"五", "wǔ", "五指", "五个手指。"},     {"六", "liù", "六一", "六一快乐。"},
      {"七", "qī", "七星瓢虫", "七个黑点。"}, {"八", "bā", "八爪鱼", "八条腿。"},
      {"九", "jiǔ", "九点", "九点上课。"},    {"十", "shí", "十点", "十点睡觉。"},
      {"上", "shàng", "向上", "向上飞。"},    {"下", "xià", "向下", "向下滚。"},
      {"大", "dà", "大象", "大象的鼻子长。"}, {"小", "xiǎo", "小鸡", "小鸡叽叽叫。"},
      {"人", "rén", "工人", "工人盖房子。"},
  };
  return std::vector<Character>(all, all + count);
}

std::string BookXml(const std::vector<Character>& book) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n";
  for (const Character& c : book) {
    xml += "<list HanZi=\"" + services::EncodeBase64(c.hanzi) + "\" PinYin=\"" +
           services::EncodeBase64(c.pinyin) + "\" ZuCi=\"" + services::EncodeBase64(c.word) +
           "\" JuZi=\"" + services::EncodeBase64(c.sentence) + "\"/>\n";
  }
  return xml + "</data>\n";
}

struct Fixture {
  TempAppDir dir;
  explicit Fixture(const std::vector<Character>& book = Book(),
                   const std::string& ini = "[UserSet]\r\nbFullScreen=0\r\n") {
    dir.Write("Data/XML/学汉字1.xml", BookXml(book));
    dir.Write("Data/self/Set.ini", ini);
    dir.Write("Data/sound/bguse/bg.mp3", "music");
    dir.Write("Data/picture/XHZ/第一.png", "png");
  }
  headless::SessionOptions Options() const {
    headless::SessionOptions options;
    options.appDir = dir.Path();
    return options;
  }
  // Starts the program and opens learn characters from the Chinese menu.
  scriptcheck::Result Characters(const std::string& steps) const {
    return scriptcheck::Run(
        "start\ncmd frmMain btnYWTD\nwait 40\ncmd frmywtd btnxhz\nwait 40\n" + steps,
        app::StartProgram, Options());
  }
};

std::string Ini(const std::string& xhz) {
  return "[UserSet]\r\nbFullScreen=1\r\n[XHZSet]\r\n" + xhz;
}

const std::string Hint = "学汉字___提示！";

// Sound files opened whose path holds `part`.
int Streams(const scriptcheck::Result& run, const std::string& part) {
  int count = 0;
  for (const std::string& line : run.lines) {
    auto f = scriptcheck::SplitTabs(line);
    if (f.size() >= 5 && f[1] == "audio" && f[2] == "stream" &&
        f[4].find(part) != std::string::npos)
      ++count;
  }
  return count;
}

TEST(LearnCharacters, OpensOnTheFirstCharacterWithItsStrokeMovieAndSound) {
  Fixture fixture;
  auto run = fixture.Characters("");
  ASSERT_TRUE(run.ok) << run.error.message;
  std::string url = "file:///" + fixture.dir.Path();
  EXPECT_TRUE(InOrder(
      run,
      {"*|frmxhz.Flashbg|movie|Data/systxt/CHZ.dat",
       "*|frmxhz.Flashbg|set|strsndpath|" + url + "Data/sound/", "*|frmxhz.Flashbg|set|chkRem|1",
       "*|frmxhz.Flashbg|set|ichoise|1", "*|frmxhz.Flashbg|callframe|_root|0",
       "*|frmxhz.FlashPlay_Main|movie|Data/RES/xhz/1/1.dat",
       "*|frmxhz.Flashbg|set|str_hanzi|" + fixture.dir.Path() + "DATA/picture/XHZ/第一.png",
       "*|frmxhz.Flashbg|set|txt_zuci|第一", "*|frmxhz.Flashbg|set|txt_pinyin|yī",
       "*|frmxhz.Flashbg|set|txt_juzi|我得了第一。", "*|frmxhz.Flashbg|set|txt_zu|1",
       "*|frmxhz.Flashbg|set|txt_zu5|五", "*|frmxhz.Flashbg|callframe|_root|1",
       "*|audio|stream|*|DATA/Sound/pinyin/yī.mp3", "*|frmywtd|bounds|-1631|*"}))
      << run.Text();
  // A word without a .png picture gets the .jpg name.
  auto next = fixture.Characters("cmd frmxhz btnnext\n");
  EXPECT_EQ(LastSet(next, "frmxhz.Flashbg", "str_hanzi"),
            fixture.dir.Path() + "DATA/picture/XHZ/二胡.jpg");
  EXPECT_EQ(LastSet(next, "frmxhz.Flashbg", "txt_pinyin"), "èr");
}

// Where an opening starts and what its closing writes, by the remembered place.
TEST(LearnCharacters, TheRememberedPlaceSurvivesARestart) {
  struct Case {
    std::string ini;
    std::string steps;
    std::string movie, chkRem, group, remChinese, book;
  } cases[] = {
      // Remembering off: row 1, and closing writes -1 and book 1.
      {"RemChinese=-1\r\nibooksel=1\r\n", "", "1.dat", "0", "1", "-1", "1"},
      // Remembering on, closed at row 13: the next opening starts at row 13.
      {"RemChinese=12\r\nibooksel=1\r\n", "", "13.dat", "1", "3", "12", "1"},
      // Any negative place is off.
      {"RemChinese=-7\r\n", "", "1.dat", "0", "1", "-1", "1"},
      // One past the end starts at the first character.
      {"RemChinese=13\r\n", "", "1.dat", "1", "1", "0", "1"},
      // Switched on at row 7: closing there writes 6.
      {"RemChinese=-1\r\n",
       "cmd frmxhz btnzu2\ncmd frmxhz btnnextzu\ncmd frmxhz btnzu2\n"
       "cmd frmxhz chkRem\n",
       "1.dat", "0", "2", "6", "1"},
      // Switched off: -1 whatever the place.
      {"RemChinese=3\r\n", "cmd frmxhz btnnext\ncmd frmxhz chkNotRem\n", "4.dat", "1", "1", "-1",
       "1"},
      // Nothing written yet: on, at row 1.
      {"", "", "1.dat", "1", "1", "0", "1"},
  };
  for (const Case& c : cases) {
    Fixture fixture(Book(), Ini(c.ini));
    auto run = fixture.Characters(c.steps + "close frmxhz\nwait 40\n");
    ASSERT_TRUE(run.ok) << run.error.message;
    EXPECT_TRUE(InOrder(run, {"*|frmxhz.FlashPlay_Main|movie|Data/RES/xhz/1/" + c.movie,
                              "*|frmxhz|close", "*|ini|write|XHZSet|RemChinese|" + c.remChinese,
                              "*|ini|write|XHZSet|ibooksel|" + c.book}))
        << c.ini << c.steps << run.Text();
    EXPECT_TRUE(InOrder(run, {"*|frmxhz.Flashbg|set|chkRem|" + c.chkRem}));
    EXPECT_EQ(LastSet(run, "frmxhz.Flashbg", "txt_zu"), c.group) << c.ini << c.steps;
    // The menu is back.
    EXPECT_TRUE(InOrder(run, {"*|frmxhz|close", "*|frmywtd|bounds|0|*"}));
  }
  // Across a real restart: the file written by one run is read by the next.
  Fixture fixture(Book(), Ini("RemChinese=0\r\n"));
  auto first = fixture.Characters("cmd frmxhz btnnextzu\ncmd frmxhz btnnext\nclose frmxhz\n");
  ASSERT_TRUE(first.ok) << first.error.message;
  auto second = fixture.Characters("");
  EXPECT_TRUE(InOrder(second, {"*|frmxhz.FlashPlay_Main|movie|Data/RES/xhz/1/7.dat"}));
  EXPECT_EQ(LastSet(second, "frmxhz.Flashbg", "txt_zuci"), "七星瓢虫");
}

TEST(LearnCharacters, GroupsStepToTheLastGroupThatHoldsTheLastCharacter) {
  Fixture fixture;
  auto run = fixture.Characters(
      "cmd frmxhz btnpriorzu\n"                       // group 1: warning
      "cmd frmxhz btnnextzu\ncmd frmxhz btnnextzu\n"  // group 3 of three characters
      "cmd frmxhz btnnextzu\n"                        // the last group: warning
      "cmd frmxhz btnzu4\ncmd frmxhz btnzu5\n"        // nothing there: nothing at all
      "cmd frmxhz btnzu3\ncmd frmxhz btnnext\n"       // row 13, the last: warning
      "cmd frmxhz btnpriorzu\n");                     // back to row 6
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(
      run, {"*|frmxhz|msgbox|" + Hint + "|当前已经是第一组汉字！|warning|ok|ok",
            "*|frmxhz.FlashPlay_Main|movie|Data/RES/xhz/1/1.dat",
            "*|frmxhz.FlashPlay_Main|movie|Data/RES/xhz/1/6.dat",
            "*|frmxhz.FlashPlay_Main|movie|Data/RES/xhz/1/11.dat", "*|frmxhz.Flashbg|set|txt_zu|3",
            "*|frmxhz.Flashbg|set|txt_zu1|上", "*|frmxhz.Flashbg|set|txt_zu3|大",
            "*|frmxhz.Flashbg|set|txt_zu4|", "*|frmxhz.Flashbg|set|txt_zu5|",
            "*|frmxhz|msgbox|" + Hint + "|已经学到最后一组汉字！|warning|ok|ok",
            "*|frmxhz.FlashPlay_Main|movie|Data/RES/xhz/1/11.dat",
            "*|frmxhz.FlashPlay_Main|movie|Data/RES/xhz/1/13.dat",
            "*|Application|msgbox|*|当前已经是最后一个！|*",
            "*|frmxhz.FlashPlay_Main|movie|Data/RES/xhz/1/13.dat",
            "*|frmxhz.FlashPlay_Main|movie|Data/RES/xhz/1/6.dat"}))
      << run.Text();
  // btnzu4 and btnzu5 made no player and played no sound.
  EXPECT_EQ(Count(run, "*|frmxhz.FlashPlay_Main|movie|*"), 8);
  EXPECT_EQ(Count(run, "*|frmxhz.FlashPlay_Main|movie|Data/RES/xhz/1/14.dat"), 0);

  // A book of exactly two groups: the second is the last.
  Fixture whole(Book(10));
  auto ten = whole.Characters("cmd frmxhz btnnextzu\ncmd frmxhz btnnextzu\n");
  EXPECT_EQ(Count(ten, "*|frmxhz|msgbox|" + Hint + "|已经学到最后一组汉字！|*"), 1);
  EXPECT_EQ(LastSet(ten, "frmxhz.Flashbg", "txt_zu"), "2");
  EXPECT_EQ(LastSet(ten, "frmxhz.Flashbg", "txt_zu1"), "六");
}

TEST(LearnCharacters, APressOnTheStrokeMovieReplaysItAndTheSound) {
  Fixture fixture;
  auto run = fixture.Characters(
      "wait 3000\nmouse frmxhz FlashPlay_Main down 20 20\nmouse frmxhz Flashbg down 20 20\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(
      run,
      {"*|frmxhz.FlashPlay_Main|movie|Data/RES/xhz/1/1.dat",
       "*|audio|stream|*|DATA/Sound/pinyin/yī.mp3", "*|frmxhz.FlashPlay_Main|play",
       "*|audio|stream|*|DATA/Sound/pinyin/yī.mp3", "*|frmxhz.FlashPlay_Main|mouse|down|20|20"}))
      << run.Text();
  EXPECT_EQ(Count(run, "*|audio|stream|*|DATA/Sound/pinyin/yī.mp3"), 2);
  // The catalogue takes the player away; choosing the book brings it back.
  auto book = fixture.Characters("cmd frmxhz btnmulu\ncmd frmxhz choicebook 1\n");
  EXPECT_TRUE(InOrder(book, {"*|frmxhz.Flashbg|fscommand|choicebook|1",
                             "*|frmxhz.FlashPlay_Main|movie|Data/RES/xhz/1/1.dat"}))
      << book.Text();
  EXPECT_EQ(Count(book, "*|frmxhz.FlashPlay_Main|movie|*"), 2);
}

// Content names become file names only when they are plain names.
TEST(LearnCharacters, WordsAndPinyinThatAreNoFileNamesNameNoFile) {
  auto book = Book();
  book[0].word = "../../Set";
  book[0].pinyin = "..\\..\\self\\Set";
  Fixture fixture(book);
  auto run = fixture.Characters("");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(LastSet(run, "frmxhz.Flashbg", "str_hanzi"), "");
  EXPECT_EQ(LastSet(run, "frmxhz.Flashbg", "txt_zuci"), "../../Set");
  EXPECT_EQ(Streams(run, "Set"), 0) << run.Text();
  EXPECT_EQ(Streams(run, "pinyin"), 0);
}

TEST(LearnCharacters, AShortGroupCannotBePractised) {
  Fixture fixture;
  auto run =
      fixture.Characters("cmd frmxhz btnnextzu\ncmd frmxhz btnnextzu\ncmd frmxhz btnexcise\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(
      Count(run, "*|frmxhz|msgbox|学汉字练习___提示！|本组汉字数量少于5个，不能练习！|warning|*"),
      1);
  EXPECT_EQ(Count(run, "*|frmhanzilianxi|*"), 0);
  // Five characters of two sounds leave no question to ask.
  auto book = Book(10);
  for (int i = 5; i < 9; ++i) book[static_cast<std::size_t>(i)].pinyin = "shí";
  Fixture homophones(book);
  auto same = homophones.Characters("cmd frmxhz btnnextzu\ncmd frmxhz btnexcise\n");
  EXPECT_EQ(Count(same, "*|frmxhz|msgbox|学汉字练习___提示！|本组汉字读音相同的太多，不能练习！|*"),
            1);
  EXPECT_EQ(Count(same, "*|frmhanzilianxi|show"), 0);
}

// --- The character practice ------------------------------------------------

const std::vector<std::string> GroupTwo = {"六", "七", "八", "九", "十"};
const std::vector<std::string> GroupTwoPinyin = {"liù", "qī", "bā", "jiǔ", "shí"};

// Opens the practice on group 2 (rows 6..10).
std::string OpenPractice() {
  return "cmd frmxhz btnnextzu\ncmd frmxhz btnexcise\nwait 40\n";
}

TEST(CharacterPractice, OpensOnTheGroupAndParksTheCharacters) {
  Fixture fixture;
  // Answer row 8 (八), distractors 6, 10, 7 (a repeat of 8 drawn again); the
  // right choice in place c.
  auto run = fixture.Characters("draw 2 2 0 4 1 6\n" + OpenPractice());
  ASSERT_TRUE(run.ok) << run.error.message;
  std::string url = "file:///" + fixture.dir.Path();
  EXPECT_TRUE(InOrder(
      run, {"*|frmhanzilianxi.Flashbg|movie|Data/systxt/xhz.res", "*|frmhanzilianxi|show",
            "*|frmhanzilianxi.Flashbg|set|strsndpath|" + url + "Data/sound/pinyin/",
            "*|frmhanzilianxi.Flashbg|set|strread|bā", "*|frmhanzilianxi.Flashbg|set|txttopic|bā",
            "*|frmhanzilianxi.Flashbg|set|strkey|c", "*|frmhanzilianxi.Flashbg|set|txta|六",
            "*|frmhanzilianxi.Flashbg|set|txtb|十", "*|frmhanzilianxi.Flashbg|set|txtc|八",
            "*|frmhanzilianxi.Flashbg|set|txtd|七", "*|frmhanzilianxi.Flashbg|set|txttotal|0",
            "*|frmhanzilianxi.Flashbg|set|txtright|0", "*|frmhanzilianxi.Flashbg|set|zhlx|",
            "*|frmhanzilianxi.Flashbg|callframe|_root|0", "*|frmxhz|bounds|-1631|*"}))
      << run.Text();
}

TEST(CharacterPractice, CountsPausesAndShowsTheRightAnswerAfterAWrongOne) {
  Fixture fixture;
  // Direction 1 (the character shown): answer 七 with the right pinyin first
  // in place a; a wrong answer, then three right ones.
  auto run = fixture.Characters(
      OpenPractice() +
      "draw 1 0 2 3 0\ncmd frmhanzilianxi chkzi\n"
      "cmd frmhanzilianxi btn_click 0\ncmd frmhanzilianxi btn_click 1\nwait 1499\n"
      "wait 1\nclick frminfo Button5\n"
      "cmd frmhanzilianxi btn_click 1\nwait 1500\ncmd frmhanzilianxi btn_click 1\nwait 1500\n"
      "cmd frmhanzilianxi btn_click 1\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(
      run, {"*|frmhanzilianxi.Flashbg|set|txttopic|七", "*|frmhanzilianxi.Flashbg|set|strkey|a",
            "*|frmhanzilianxi.Flashbg|set|txta|qī", "*|frmhanzilianxi.Flashbg|set|txttotal|1",
            "*|frmhanzilianxi.Flashbg|set|txtright|0", "*|frmhanzilianxi.Flashbg|enabled|false",
            "*|frminfo.lblkey|caption|qī", "*|frminfo|show", "*|frminfo|close",
            "*|frmhanzilianxi.Flashbg|enabled|true", "*|frmhanzilianxi.Flashbg|callframe|_root|0"}))
      << run.Text();
  // The second click of the first question did not count; the last answer
  // gives 4 answered, 3 right, and the movie waits 1.5 s without a dialog.
  EXPECT_EQ(LastSet(run, "frmhanzilianxi.Flashbg", "txttotal"), "4");
  EXPECT_EQ(LastSet(run, "frmhanzilianxi.Flashbg", "txtright"), "3");
  EXPECT_EQ(Count(run, "*|frminfo|show"), 1);
  EXPECT_EQ(Count(run, "*|frmhanzilianxi|journal|answer|*"), 4);

  // Direction 0: the dialog shows the character.
  auto yin =
      fixture.Characters(OpenPractice() +
                         "draw 3 0 1 2 3\ncmd frmhanzilianxi chkyin\n"
                         "cmd frmhanzilianxi btn_click 0\nwait 1500\nclick frminfo Button5\n");
  EXPECT_TRUE(InOrder(
      yin, {"*|frmhanzilianxi.Flashbg|set|txttopic|jiǔ", "*|frmhanzilianxi.Flashbg|set|strkey|d",
            "*|frmhanzilianxi.Flashbg|set|txtd|九", "*|frminfo.lblkey|caption|九"}))
      << yin.Text();
}

TEST(CharacterPractice, ClosingEndsThePauseAndReturnsToTheSameCharacter) {
  Fixture fixture;
  auto run = fixture.Characters("cmd frmxhz btnnext\n" + OpenPractice() +
                                "cmd frmhanzilianxi btn_click 0\nclose frmhanzilianxi\n"
                                "wait 3000\ncmd frmxhz btnzonghe\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frminfo|show"), 0);
  EXPECT_TRUE(InOrder(run, {"*|frmhanzilianxi|close", "*|frmxhz|bounds|289|100|*",
                            "*|frmxhz.FlashPlay_Main|movie|Data/RES/xhz/1/6.dat"}))
      << run.Text();
  // After the close nothing more is asked.
  EXPECT_TRUE(InOrder(run, {"*|frmhanzilianxi|close"}));
  int asked = Count(run, "*|frmhanzilianxi.Flashbg|set|txttopic|*");
  EXPECT_EQ(asked, 1);
}

TEST(CharacterPractice, DistractorsNeverSoundLikeTheAnswerAndTheDrawEnds) {
  const std::vector<std::string> pinyin = {"shí", "shí", "qī", "bā", "jiǔ"};
  for (int i = 0; i < 500; ++i) {
    auto rows = chinese::DrawQuestion(10, pinyin);
    ASSERT_TRUE(rows.has_value());
    const std::string& answer = pinyin[static_cast<std::size_t>((*rows)[0] - 10)];
    for (std::size_t k = 1; k < 4; ++k) {
      EXPECT_NE(pinyin[static_cast<std::size_t>((*rows)[k] - 10)], answer);
      for (std::size_t j = 0; j < k; ++j) EXPECT_NE((*rows)[j], (*rows)[k]);
    }
  }
  // Two sounds, three and two: only the pair can be asked, the draw finds it.
  for (int i = 0; i < 50; ++i) {
    auto rows = chinese::DrawQuestion(0, {"a", "a", "a", "b", "b"});
    ASSERT_TRUE(rows.has_value());
    EXPECT_GE((*rows)[0], 3);
  }
  // One sound for the whole group: no question exists and the draw ends.
  EXPECT_FALSE(chinese::DrawQuestion(0, {"a", "a", "a", "a", "a"}).has_value());
  EXPECT_FALSE(chinese::CanAskGroup({"a", "a", "a", "a", "a"}));
  EXPECT_TRUE(chinese::CanAskGroup({"a", "b", "c", "d"}));
  EXPECT_FALSE(chinese::DrawQuestion(0, {"a", "b", "c"}).has_value());
}

}  // namespace
