/*
 * Tests the puzzle camp menu and the shared form that shows both brain teasers and riddles. The
 * Fixture writes the two tables 急转弯 and 猜谜语 through WriteTable, plus a Set.ini. Each run starts
 * the program and opens the camp menu before its own steps. The menu tests check which form opens
 * and that the form behind it is moved to -1920 and back. The teaser tests follow the item shown
 * through next, previous, the number list and the place saved in the ini across runs.
 */
#include <gtest/gtest.h>

#include "../../ScriptCheck.h"
#include "../../TempAppDir.h"
#include "app/Program.h"
#include "services/ContentReader.h"

namespace {

using scriptcheck::Count;
using scriptcheck::InOrder;
using scriptcheck::LastSet;
using scriptcheck::TempAppDir;

struct Row {
  const char* topic;
  const char* hint;
  const char* answer;
};

// No counts rows from 1 in table order, and every text field goes through EncodeField.
void WriteTable(const TempAppDir& dir, const std::string& name, const std::vector<Row>& rows) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n";
  int number = 1;
  for (const Row& row : rows) {
    xml += "<list No=\"" + std::to_string(number++) + "\" Topic=\"" +
           services::EncodeField(row.topic) + "\" Hint=\"" + services::EncodeField(row.hint) +
           "\" Answer=\"" + services::EncodeField(row.answer) + "\"/>\n";
  }
  xml += "</data>\n";
  dir.Write("Data/XML/" + name + ".xml", xml);
}

// The hints are empty, so a teaser's text is only its topic padded by one space on each side: "
// 什么水永远用不完？ ".
const std::vector<Row> Teasers = {
    {"什么水永远用不完？", "", "口水"},
    {"什么门永远关不上？", "", "球门"},
    {"什么车寸步难行？", "", "风车"},
};
// Each ／ in a topic, and the gap before the hint, shows up as \r in the transcript, as the
// expected txttopic in RiddlesRememberTheirPlaceAcrossARestart traces.
const std::vector<Row> Riddles = {
    {"五个兄弟，住在一起，／名字不同，高矮不齐。", "（猜身体部位）", "手指"},
    {"千条线，万条线，／掉到水里看不见。", "（打一自然现象）", "雨"},
    {"麻屋子，红帐子，／里面住着白胖子。", "（打一植物）", "花生"},
    {"一个球，热烘烘，／落在西，出在东。", "（打一自然物）", "太阳"},
};

struct Fixture {
  TempAppDir dir;
  explicit Fixture(const std::string& ini = "[UserSet]\r\nbFullScreen=1\r\n") {
    WriteTable(dir, "急转弯", Teasers);
    WriteTable(dir, "猜谜语", Riddles);
    dir.Write("Data/self/Set.ini", ini);
  }
  scriptcheck::Result Run(const std::string& steps) const {
    headless::SessionOptions options;
    options.appDir = dir.Path();
    return scriptcheck::Run("start\ncmd frmMain btnYZXLY\nwait 20\n" + steps, app::StartProgram,
                            options);
  }
};

TEST(PuzzleMenu, OpensFromTheMainMenuAndParksTheMainMenu) {
  Fixture f;
  // With no steps only the prefix runs, which is enough to open the menu.
  auto run = f.Run("");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"*|frmyzxly.Flashbg|movie|Data/DLL/YZXL.dll", "*|frmyzxly|show",
                            "*|frmMain|bounds|-1920|*"}))
      << run.Text();
}

TEST(PuzzleMenu, TeasersAndRiddlesShareOneFormTheCaptionPicks) {
  Fixture f;
  // Riddles open first, then, after the close box, the teasers open in the same frmjzw; the
  // caption and timutype follow the button pressed.
  auto run = f.Run("cmd frmyzxly btncmy\nwait 20\nclose frmjzw\ncmd frmyzxly btnjzw\nwait 20\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(
      run, {"*|frmjzw|caption|猜谜语", "*|frmjzw|show", "*|frmjzw.Flashbg|set|timutype|猜谜语",
            "*|frmyzxly|bounds|-1920|*", "*|frmjzw|close", "*|frmyzxly|bounds|*",
            "*|frmjzw.Flashbg|set|timutype|急转弯", "*|frmyzxly|bounds|-1920|*"}))
      << run.Text();
  EXPECT_EQ(LastSet(run, "frmjzw.Flashbg", "txttopic"), " 什么水永远用不完？ ");
}

TEST(PuzzleMenu, WordsWithoutAScreenNeitherOpenNorPark) {
  Fixture f;
  // btntxz never opens anything; words are compared in their exact case.
  for (const char* word : {"btntxz", "btnBTNJZW"}) {
    auto run = f.Run(std::string("cmd frmyzxly ") + word + "\nwait 100\n");
    ASSERT_TRUE(run.ok) << run.error.message;
    EXPECT_EQ(Count(run, "*|frmyzxly|bounds|-1920|*"), 0) << word << "\n" << run.Text();
  }
}

TEST(PuzzleMenu, ExitBringsTheMainMenuBack) {
  Fixture f;
  auto run = f.Run("cmd frmyzxly btnexit\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"*|frmMain|bounds|-1920|*", "*|frmyzxly|close", "*|frmMain|bounds|0|*",
                            "*|frmyzxly|hide"}))
      << run.Text();
  // The menu is hidden, not freed, unlike the activity forms in these tests that end in free.
  EXPECT_EQ(Count(run, "*|frmyzxly|free"), 0) << run.Text();
}

TEST(BrainTeasers, RiddlesRememberTheirPlaceAcrossARestart) {
  Fixture f;
  // From item one, two nexts reach item three; closing writes icur 2, so the saved place counts
  // from zero.
  auto first = f.Run(
      "cmd frmyzxly btncmy\nwait 20\ncmd frmjzw btnnext\ncmd frmjzw btnnext\n"
      "close frmjzw\n");
  ASSERT_TRUE(first.ok) << first.error.message;
  EXPECT_TRUE(InOrder(first, {"*|frmjzw.Flashbg|set|lblkey|【 手指 】",
                              "*|frmjzw.Flashbg|set|txttopic| 五个兄弟，住在一起，\\r名字不同，"
                              "高矮不齐。\\r（猜身体部位） ",
                              "*|frmjzw.Flashbg|set|lblkey|【 雨 】",
                              "*|frmjzw.Flashbg|set|lblkey|【 花生 】", "*|ini|write|CMY|icur|2"}))
      << first.Text();
  auto again = f.Run("cmd frmyzxly btncmy\nwait 20\n");
  ASSERT_TRUE(again.ok) << again.error.message;
  // A new run on the same folder reads that icur and opens 花生 again.
  EXPECT_EQ(LastSet(again, "frmjzw.Flashbg", "lblkey"), "【 花生 】") << again.Text();
  // The teasers keep a place of their own.
  auto teasers = f.Run("cmd frmyzxly btnjzw\nwait 20\n");
  EXPECT_EQ(LastSet(teasers, "frmjzw.Flashbg", "lblkey"), "【 口水 】") << teasers.Text();
}

TEST(BrainTeasers, WarningsAtEitherEndLeaveTheItem) {
  Fixture f;
  auto run = f.Run(
      "cmd frmyzxly btnjzw\nwait 20\ncmd frmjzw btnprio\ncmd frmjzw btnnext\n"
      "cmd frmjzw btnnext\ncmd frmjzw btnnext\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"*|frmjzw|msgbox|[ 急转弯 ] 说明！|当前已经是第一题！|*",
                            "*|frmjzw.Flashbg|set|lblkey|【 风车 】",
                            "*|frmjzw|msgbox|[ 急转弯 ] 说明！|当前已经是最后一题！|*"}))
      << run.Text();
  EXPECT_EQ(Count(run, "*|frmjzw|msgbox|*"), 2) << run.Text();
  EXPECT_EQ(LastSet(run, "frmjzw.Flashbg", "lblkey"), "【 风车 】");
}

TEST(BrainTeasers, TheNumberListFollowsTheTableAndJumps) {
  Fixture f;
  // Entry 3 of the number list gives 太阳, the last of four riddles, so a next from there warns.
  auto run = f.Run("cmd frmyzxly btncmy\nwait 20\nclick frmjzw cmbnumber 3\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(LastSet(run, "frmjzw.Flashbg", "lblkey"), "【 太阳 】") << run.Text();
  auto past = f.Run("cmd frmyzxly btncmy\nwait 20\nclick frmjzw cmbnumber 3\ncmd frmjzw btnnext\n");
  EXPECT_TRUE(InOrder(past, {"*|frmjzw|msgbox|[ 猜谜语 ] 说明！|当前已经是最后一题！|*"}))
      << past.Text();
}

TEST(BrainTeasers, ABadSavedPlaceOpensItemOne) {
  // With four riddles the valid places are 0 to 3; the values here are negative, one past the end,
  // far past it, not a number, or empty, and each opens item one.
  for (const char* saved : {"-3", "4", "150", "abc", ""}) {
    Fixture f(std::string("[UserSet]\r\nbFullScreen=0\r\n[CMY]\r\nicur=") + saved + "\r\n");
    auto run = f.Run("cmd frmyzxly btncmy\nwait 20\n");
    ASSERT_TRUE(run.ok) << run.error.message;
    EXPECT_EQ(LastSet(run, "frmjzw.Flashbg", "lblkey"), "【 手指 】") << saved << "\n"
                                                                      << run.Text();
  }
  // icur=3 opens the fourth riddle, even though this ini has no UserSet section at all.
  Fixture good("[CMY]\r\nicur=3\r\n");
  auto run = good.Run("cmd frmyzxly btncmy\nwait 20\n");
  EXPECT_EQ(LastSet(run, "frmjzw.Flashbg", "lblkey"), "【 太阳 】") << run.Text();
}

TEST(BrainTeasers, AMissingTableShowsEmptyTextsAndStillCloses) {
  Fixture f;
  std::filesystem::remove(f.dir.Root() / "Data/XML/猜谜语.xml");
  auto run = f.Run("cmd frmyzxly btncmy\nwait 20\ncmd frmjzw btnnext\ncmd frmjzw btnexit\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // Without the table the form still shows its padding: two spaces for the topic, and the brackets
  // around two spaces for the key.
  EXPECT_EQ(LastSet(run, "frmjzw.Flashbg", "txttopic"), "  ");
  EXPECT_EQ(LastSet(run, "frmjzw.Flashbg", "lblkey"), "【  】");
  EXPECT_TRUE(InOrder(run, {"*|frmjzw|close", "*|frmyzxly|bounds|*"})) << run.Text();
}

TEST(BrainTeasers, VisitsAreRecordedInTheJournal) {
  Fixture f;
  auto run = f.Run("cmd frmyzxly btnjzw\nwait 20\ncmd frmjzw btnnext\nclose frmjzw\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"*|frmjzw|journal|open|益智训练营|急转弯",
                            "*|frmjzw|journal|close|益智训练营|急转弯|*"}))
      << run.Text();
}

}  // namespace
