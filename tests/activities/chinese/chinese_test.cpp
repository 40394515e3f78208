/*
 * Drives the headless program through learn pinyin (frmxpy), pinyin matching (frmpyddp), the
 * knowledge classroom (frmzsdkt) and the Chinese menu, and checks the content-name rule. Each test
 * builds a Fixture that lays out the XML lists and a music file in a fresh TempAppDir. It runs a
 * script from "start" in a fresh program and checks the transcript with InOrder, for lines in
 * order with others between, or with Count, for exact numbers of matching lines.
 */
#include <gtest/gtest.h>

#include "../../ScriptCheck.h"
#include "../../TempAppDir.h"
#include "activities/chinese/LearnPinyin.h"
#include "app/Program.h"
#include "platform/Application.h"
#include "services/ContentReader.h"
#include "services/Screens.h"

namespace {

using scriptcheck::Count;
using scriptcheck::InOrder;
using scriptcheck::TempAppDir;

// Rows go into the ChineseName attribute unescaped, so a row must hold no quote, ampersand or
// angle bracket.
std::string ListXml(const std::vector<std::string>& rows) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n";
  for (const std::string& row : rows) xml += "<list ChineseName=\"" + row + "\"/>\n";
  return xml + "</data>\n";
}

// One row per topic the form knows, group name then topic. The cases below take 63 rows: index 62
// is the last and 63 is outside.
std::vector<std::string> PinyinRows() {
  std::vector<std::string> rows;
  for (const auto& topic : chinese::PinyinTopics()) {
    rows.push_back(std::string(topic.group) + topic.topic);
  }
  return rows;
}

// Rows are 1-based, so KnowledgeRows(3) gives 问题1..问题3, shown as titles like 【 问题1 】.
std::vector<std::string> KnowledgeRows(int count) {
  std::vector<std::string> rows;
  for (int i = 1; i <= count; ++i) rows.push_back("问题" + std::to_string(i));
  return rows;
}

// One fixture can run several scripts: each run starts a fresh program on the same files, which is
// how a later run reads what an earlier one wrote.
struct Fixture {
  TempAppDir dir;
  explicit Fixture(std::vector<std::string> pinyin = PinyinRows(),
                   std::vector<std::string> knowledge = KnowledgeRows(18)) {
    dir.Write("Data/XML/学拼音.xml", ListXml(pinyin));
    dir.Write("Data/XML/知识大课堂.xml", ListXml(knowledge));
    // The background-music file whose stop and play the tests expect around each learning form.
    dir.Write("Data/sound/bguse/bg.mp3", "music");
  }
  headless::SessionOptions Options() const {
    headless::SessionOptions options;
    options.appDir = dir.Path();
    return options;
  }
  // Starts the program and opens learn pinyin from the Chinese menu.
  scriptcheck::Result Pinyin(const std::string& steps) const {
    // Main menu, Chinese menu (btnYWTD), then learn pinyin (btnxpy), with 40 ms waits between,
    // before the caller's steps.
    return scriptcheck::Run(
        "start\ncmd frmMain btnYWTD\nwait 40\ncmd frmywtd btnxpy\nwait 40\n" + steps,
        app::StartProgram, Options());
  }
  // The classroom opens straight from the main menu, not through the Chinese menu.
  scriptcheck::Result Knowledge(const std::string& steps) const {
    return scriptcheck::Run("start\ncmd frmMain btnZSDKT\nwait 40\n" + steps, app::StartProgram,
                            Options());
  }
};

const std::string PinyinTitle = "[ 学拼音 ] 学习说明！";
const std::string PinyinFirst = "已经是第一个学习内容了！";
const std::string PinyinLast =
    "已经是最后一个学习内容！\\r\\r你可以点击右侧的学习项目，进行其它内容的学习！\\r\\r"
    "也可以点击左侧的《对对碰》进行拼音小游戏噢^_^";

TEST(LearnPinyin, OpeningShowsTheFirstElementAndParksTheMenu) {
  Fixture fixture;
  auto run = fixture.Pinyin("");
  ASSERT_TRUE(run.ok) << run.error.message;
  // -1920 is Park's -Left - Width for a form at 0 that is 1920 wide. The menu is parked only after
  // the item has loaded.
  EXPECT_TRUE(InOrder(run, {
                               "*|frmywtd|show",
                               "*|frmMain|bounds|-1920|*",
                               "*|frmxpy.Flashbg|movie|Data/DLL/WSPY.dll",
                               "*|frmxpy|show",
                               "*|frmxpy.lbList|bounds|0|0|137|*",
                               "*|frmxpy.FlashPlay_Main|movie|Data/RES/xpy/1.dat",
                               "*|frmxpy.Flashbg|set|strtopic|a",
                               "*|frmxpy.Flashbg|set|str_biaoti|【 单韵母a 】",
                               "*|frmxpy.Flashbg|callframe|_root|0",
                               "*|frmywtd|bounds|-1920|*",
                           }));
  // The item speaks: the background music pauses while the form is shown.
  EXPECT_TRUE(InOrder(run, {"*|frmxpy|show", "*|audio|stop|*"}));
}

TEST(LearnPinyin, SteppingWarnsAtBothEndsAndKeepsTheItem) {
  Fixture fixture;
  struct Case {
    std::string steps;
    std::string warning;  // empty: none
    std::string lastMovie;
    std::string topic;
  };
  // Movies are numbered from 1: list index 24 plays 25.dat. Each case checks the warning, if any,
  // and which item is left on show.
  const Case cases[] = {
      {"cmd frmxpy btnprior\n", PinyinFirst, "Data/RES/xpy/1.dat", "a"},
      {"cmd frmxpy btnnext\ncmd frmxpy btnnext\n", "", "Data/RES/xpy/3.dat", "e"},
      {"var frmxpy iListIndex 24\ncmd frmxpy Listindex\n", "", "Data/RES/xpy/25.dat", "b"},
      {"var frmxpy iListIndex 62\ncmd frmxpy Listindex\ncmd frmxpy btnnext\n", PinyinLast,
       "Data/RES/xpy/63.dat", "ying"},
      {"var frmxpy iListIndex 62\ncmd frmxpy Listindex\ncmd frmxpy btnprior\n", "",
       "Data/RES/xpy/62.dat", "yun"},
  };
  for (const Case& c : cases) {
    auto run = fixture.Pinyin(c.steps);
    ASSERT_TRUE(run.ok) << run.error.message;
    int warnings = Count(run, "*|frmxpy|msgbox|" + PinyinTitle + "|*");
    EXPECT_EQ(warnings, c.warning.empty() ? 0 : 1) << c.steps;
    if (!c.warning.empty()) {
      EXPECT_EQ(Count(run, "*|frmxpy|msgbox|" + PinyinTitle + "|" + c.warning + "|warning|ok|ok"),
                1)
          << run.Text();
    }
    // Both keep the last value seen: "movie" lines have four fields, "set" lines five, and
    // strtopic is taken from any subject.
    std::string last, topic;
    for (const auto& line : run.lines) {
      auto fields = scriptcheck::SplitTabs(line);
      if (fields.size() == 4 && fields[1] == "frmxpy.FlashPlay_Main" && fields[2] == "movie") {
        last = fields[3];
      }
      if (fields.size() == 5 && fields[2] == "set" && fields[3] == "strtopic") topic = fields[4];
    }
    EXPECT_EQ(last, c.lastMovie) << c.steps;
    EXPECT_EQ(topic, c.topic) << c.steps;
  }
}

// An index outside the list, or no number at all, is refused: the item on
// show stays and nothing walks past the end.
TEST(LearnPinyin, ListindexOutsideTheListKeepsTheCurrentItem) {
  Fixture fixture;
  // One past the end, negative, far past the end, not a number, and empty.
  for (const char* value : {"63", "-1", "1000", "abc", ""}) {
    auto run = fixture.Pinyin("cmd frmxpy btnnext\nvar frmxpy iListIndex \"" + std::string(value) +
                              "\"\ncmd frmxpy Listindex\ncmd frmxpy btnnext\n");
    ASSERT_TRUE(run.ok) << run.error.message;
    EXPECT_EQ(Count(run, "*|frmxpy|msgbox|学拼音|*|error|ok|ok"), 1) << value;
    // Three movies, 1.dat at opening, 2.dat and 3.dat from the two btnnext presses, prove the
    // refused index left item 2 in place.
    EXPECT_EQ(Count(run, "*|frmxpy.FlashPlay_Main|movie|*"), 3) << value;
    EXPECT_TRUE(
        InOrder(run, {"*|frmxpy.FlashPlay_Main|movie|Data/RES/xpy/2.dat", "*|frmxpy|msgbox|*",
                      "*|frmxpy.FlashPlay_Main|movie|Data/RES/xpy/3.dat"}))
        << value;
  }
}

TEST(LearnPinyin, AnEmptyListWarnsAndLoadsNoItem) {
  // With no rows, btnnext and btnprior still give their end-of-list warnings, index 0 is out of
  // range, and the row click plays nothing.
  Fixture fixture(std::vector<std::string>{});
  auto run = fixture.Pinyin(
      "cmd frmxpy btnnext\ncmd frmxpy btnprior\nvar frmxpy iListIndex 0\ncmd frmxpy Listindex\n"
      "click frmxpy lbList 0\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frmxpy.FlashPlay_Main|movie|*"), 0) << run.Text();
  EXPECT_TRUE(InOrder(run, {"*|frmxpy|msgbox|" + PinyinTitle + "|" + PinyinLast + "|*",
                            "*|frmxpy|msgbox|" + PinyinTitle + "|" + PinyinFirst + "|*",
                            "*|frmxpy|msgbox|学拼音|*|error|*"}));
}

TEST(LearnPinyin, ClickingARowPlaysItAndAClickBesideTheRowsKeepsTheItem) {
  Fixture fixture;
  // Row 30 is the 31st item; row 99 lies past the rows, so only the opening movie and 31.dat load.
  auto run = fixture.Pinyin("click frmxpy lbList 30\nclick frmxpy lbList 99\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"*|frmxpy.FlashPlay_Main|movie|Data/RES/xpy/31.dat",
                            "*|frmxpy.Flashbg|set|strtopic|n", "*|frmxpy.lbList|index|30"}));
  EXPECT_EQ(Count(run, "*|frmxpy.FlashPlay_Main|movie|*"), 2);
}

TEST(LearnPinyin, ThePlayListSlidesInAtTheLeftEdge) {
  Fixture fixture;
  // Two moves at the left edge show the list once, not twice; a move over the player hides it
  // again.
  auto run = fixture.Pinyin(
      "mouse frmxpy Flashbg move 2 200\nmouse frmxpy Flashbg move 3 200\n"
      "mouse frmxpy FlashPlay_Main move 5 20\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"*|frmxpy.lbList|visible|true", "*|frmxpy.lbList|visible|false"}));
  EXPECT_EQ(Count(run, "*|frmxpy.lbList|visible|true"), 1) << run.Text();
}

TEST(LearnPinyin, DoubleClickEnlargesThePlayerUntilRestored) {
  Fixture fixture;
  // The second double-click changes nothing more, btnnext keeps the enlarged player while loading
  // item 2, and only btnnotfull restores it.
  auto run = fixture.Pinyin(
      "mouse frmxpy FlashPlay_Main dblclick 10 10\nmouse frmxpy FlashPlay_Main dblclick 10 10\n"
      "mouse frmxpy FlashPlay_Main move 10 10\ncmd frmxpy btnnext\nclick frmxpy btnnotfull\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // 1920 x 1080: the 768 x 480 stage is 1728 x 1080, centred.
  const std::string placed = "*|frmxpy.FlashPlay_Main|bounds|226|220|1048|765";
  EXPECT_TRUE(InOrder(run, {
                               placed,
                               "*|frmxpy.FlashPlay_Main|bounds|0|0|1920|1080",
                               "*|frmxpy.btnnotfull|visible|true",
                               "*|frmxpy.btnnotfull|bounds|1769|5|146|49",
                               "*|frmxpy.lbList|visible|true",
                               "*|frmxpy.FlashPlay_Main|movie|Data/RES/xpy/2.dat",
                               "*|frmxpy.btnnotfull|visible|false",
                               placed,
                           }));
  EXPECT_EQ(Count(run, "*|frmxpy.btnnotfull|visible|true"), 1);
}

TEST(LearnPinyin, RightClicksReachNoWindow) {
  Fixture fixture;
  // Right-button presses and releases on both movies leave no mouse line; the left press still
  // does.
  auto run = fixture.Pinyin(
      "mouse frmxpy Flashbg rdown 100 100\nmouse frmxpy FlashPlay_Main rup 10 10\n"
      "mouse frmxpy Flashbg down 100 100\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|*|mouse|rdown|*"), 0);
  EXPECT_EQ(Count(run, "*|*|mouse|rup|*"), 0);
  EXPECT_EQ(Count(run, "*|frmxpy.Flashbg|mouse|down|100|100"), 1);
}

// Learn pinyin is made anew at each opening: the old one goes, and with it
// its message hook, so the next pointer message reaches the menu's movie.
TEST(LearnPinyin, ClosingFreesTheFormAndTakesItsHookOut) {
  Fixture fixture;
  // The right press at 5,5 comes while the form's hook is in and never reaches the menu's movie.
  // The one at 6,6 comes after the free, and the menu's movie logs it. Opening and exiting a
  // second time gives the second free.
  auto run = fixture.Pinyin(
      "mouse frmywtd Flashbg rdown 5 5\n"
      "cmd frmxpy btnexit\nwait 40\n"
      "mouse frmywtd Flashbg move 5 5\nmouse frmywtd Flashbg rdown 6 6\n"
      "cmd frmywtd btnxpy\nwait 40\ncmd frmxpy btnexit\nwait 40\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frmxpy|free"), 2);
  EXPECT_EQ(Count(run, "*|frmywtd.Flashbg|mouse|rup|5|5"), 0);
  EXPECT_TRUE(
      InOrder(run, {"*|frmxpy|close", "*|frmywtd|bounds|0|0|*", "*|frmxpy|free",
                    "*|frmywtd.Flashbg|mouse|move|5|5", "*|frmywtd.Flashbg|mouse|rup|6|6"}));
  EXPECT_TRUE(InOrder(run, {"*|frmxpy|close", "*|audio|play|*"}));
}

TEST(LearnPinyin, TheHookOfAFreedFormIsGoneWhateverTookItOut) {
  Fixture fixture;
  bool hookLeft = true;
  // ASSERT inside the lambda leaves only the lambda, and hookLeft then stays true, so the
  // EXPECT_FALSE below still fails the test.
  auto run = scriptcheck::Run(
      "start\ncmd frmMain btnYWTD\nwait 40\ncmd frmywtd btnxpy\nwait 40\n",
      [&] {
        app::StartProgram();
        // The screen is made directly here, so the hook is taken out by the release itself and not
        // by a close.
        auto* pinyin = services::CreateScreen("frmxpy");
        ASSERT_NE(pinyin, nullptr);
        ASSERT_EQ(platform::App().MessageHookOwner(), pinyin);
        platform::App().Release(pinyin);
        platform::App().ProcessReleases();
        hookLeft = platform::App().MessageHookOwner() != nullptr;
      },
      fixture.Options());
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_FALSE(hookLeft);
}

TEST(LearnPinyin, ItemMoviesSendNoCommandsHere) {
  Fixture fixture;
  // Commands from the item player of learn pinyin are dropped: no second movie and no close.
  auto run =
      fixture.Pinyin("cmd frmxpy.FlashPlay_Main btnnext\ncmd frmxpy.FlashPlay_Main btnexit\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frmxpy.FlashPlay_Main|movie|*"), 1);
  EXPECT_EQ(Count(run, "*|frmxpy|close"), 0);
}

TEST(PinyinMatching, OpensOverLearnPinyinAndGivesItsItemBack) {
  Fixture fixture;
  // While the game is up, the item player holds key.swf and learn pinyin is parked. On exit, item
  // 2 is loaded again before the game is freed.
  auto run = fixture.Pinyin(
      "cmd frmxpy btnnext\ncmd frmxpy btnddp\nwait 40\ncmd frmpyddp btnexit\nwait 40\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  std::string url = "file:///" + fixture.dir.Path();
  EXPECT_TRUE(InOrder(run, {
                               "*|frmxpy.FlashPlay_Main|movie|Data/RES/xpy/2.dat",
                               "*|frmxpy.FlashPlay_Main|movie|Data/systxt/key.swf",
                               "*|frmpyddp|show",
                               "*|frmpyddp.Flashbg|movie|Data/systxt/PYDP.txt",
                               "*|frmpyddp.Flashbg|set|strxml|" + url + "Data/XML/ddpPinYin.xml",
                               "*|frmpyddp.Flashbg|callframe|_root|0",
                               "*|frmxpy|bounds|-1920|*",
                               "*|frmpyddp|close",
                               "*|frmxpy|bounds|0|0|*",
                               "*|frmxpy.FlashPlay_Main|movie|Data/RES/xpy/2.dat",
                               "*|frmpyddp|free",
                           }));
}

TEST(PinyinMatching, ThePhoneticSymbolModeTakesItsOwnCards) {
  Fixture fixture;
  // The caption set before Show selects the phonetic-symbol mode, with its own movie and card
  // list.
  auto run = scriptcheck::Run(
      "start\ncmd frmpyddp btnexit\n",
      [] {
        app::StartProgram();
        platform::Form* game = services::CreateScreen("frmpyddp");
        game->SetCaption("音标对对碰");
        game->Show();
      },
      fixture.Options());
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"*|frmpyddp.Flashbg|movie|Data/systxt/YBDP.txt",
                            "*|frmpyddp.Flashbg|set|strxml|file:///" + fixture.dir.Path() +
                                "Data/XML/ddpYinBiao.xml",
                            "*|frmpyddp|free"}));
  EXPECT_EQ(Count(run, "*|frmxpy*"), 0);
}

const std::string KnowledgeTitle = "[ 知识大课堂 ] 学习说明！";

TEST(KnowledgeClassroom, OpensFromTheMainMenuOnItsFirstItem) {
  Fixture fixture;
  // btnprev on the first item gives an information box, not a warning. Exit resumes the music and
  // restores the main menu before the free.
  auto run = fixture.Knowledge("cmd frmzsdkt btnprev\ncmd frmzsdkt btnexit\nwait 40\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {
                               "*|frmzsdkt.Flashbg|movie|Data/systxt/KNOW.dat",
                               "*|frmzsdkt|show",
                               "*|audio|stop|*",
                               "*|frmzsdkt.FlashPlay_Main|movie|Data/RES/baike/1.dat",
                               "*|frmzsdkt.Flashbg|set|str_biaoti|【 问题1 】",
                               "*|frmzsdkt.Flashbg|callframe|_root|0",
                               "*|frmMain|bounds|-1920|*",
                               "*|frmzsdkt|msgbox|" + KnowledgeTitle +
                                   "|当前已经是第一个学习内容了！|information|ok|ok",
                               "*|frmzsdkt|close",
                               "*|audio|play|*",
                               "*|frmMain|bounds|0|0|*",
                               "*|frmzsdkt|free",
                           }));
}

TEST(KnowledgeClassroom, SteppingToTheEndAndTheCatalogue) {
  Fixture fixture(PinyinRows(), KnowledgeRows(3));
  // Movies: 1 at opening, 2 and 3 from btnnext, none from the third btnnext, which warns at the
  // end, 1 from catalogue row 0, none from row 3, which the three items lack, and 1 from btnplay,
  // five in all.
  auto run = fixture.Knowledge(
      "cmd frmzsdkt btnnext\ncmd frmzsdkt btnnext\ncmd frmzsdkt btnnext\n"
      "cmd frmzsdkt btnmulu\nvar frmmulu iListIndex 0\ncmd frmmulu Listindex\n"
      "cmd frmzsdkt btnmulu\nvar frmmulu iListIndex 3\ncmd frmmulu Listindex\ncmd frmmulu btnexit\n"
      "cmd frmzsdkt btnplay\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(
      run,
      {
          "*|frmzsdkt.FlashPlay_Main|movie|Data/RES/baike/2.dat",
          "*|frmzsdkt.Flashbg|set|str_biaoti|【 问题2 】",
          "*|frmzsdkt.Flashbg|callframe|_root|0",
          "*|frmzsdkt.FlashPlay_Main|movie|Data/RES/baike/3.dat",
          "*|frmzsdkt|msgbox|" + KnowledgeTitle +
              "|已经是最后一个学习内容！\\r\\r你可以通过［目录］按钮进行内容之间的快速浏览与学习！|"
              "information|ok|ok",
          "*|frmmulu.Flashbg|set|strxml|file:///" + fixture.dir.Path() + "Data/XML/知识大课堂.xml",
          "*|frmzsdkt.FlashPlay_Main|movie|Data/RES/baike/1.dat",
          "*|frmzsdkt.Flashbg|set|str_biaoti|【 问题1 】",
          "*|frmmulu|free",
          "*|Application|msgbox|*|目录中没有第 4 项（共 3 项）。|*",
          "*|frmzsdkt.FlashPlay_Main|movie|Data/RES/baike/1.dat",
      }));
  EXPECT_EQ(Count(run, "*|frmzsdkt.FlashPlay_Main|movie|*"), 5);
}

// The item movies of the classroom send their commands to the form; a
// player replaced by its own command is not freed under it.
TEST(KnowledgeClassroom, ItemMoviesStepTheList) {
  Fixture fixture;
  // The player's own commands replace its movie three times, 2, 3, then back to 2, while it is
  // still handling the command.
  auto run = fixture.Knowledge(
      "cmd frmzsdkt.FlashPlay_Main btnnext\ncmd frmzsdkt.FlashPlay_Main btnnext\n"
      "cmd frmzsdkt.FlashPlay_Main btnprev\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"*|frmzsdkt.FlashPlay_Main|fscommand|btnnext|",
                            "*|frmzsdkt.FlashPlay_Main|movie|Data/RES/baike/2.dat",
                            "*|frmzsdkt.FlashPlay_Main|movie|Data/RES/baike/3.dat",
                            "*|frmzsdkt.FlashPlay_Main|movie|Data/RES/baike/2.dat"}));
}

// Every entry of the menu has its screen now; the exit brings the main menu back.
TEST(ChineseMenu, ExitBringsTheMainMenuBack) {
  Fixture fixture;
  // The menu closes and hides without ever being parked, and the main menu comes back at 0.
  auto run = scriptcheck::Run(
      "start\ncmd frmMain btnYWTD\nwait 40\ncmd frmywtd btnExit\nwait 40\n",
      app::StartProgram, fixture.Options());
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frmywtd|bounds|-*"), 0) << run.Text();
  EXPECT_TRUE(InOrder(
      run, {"*|frmywtd|show", "*|frmywtd|close", "*|frmMain|bounds|0|0|*", "*|frmywtd|hide"}));
}

// The picture cards are the long-lived ones; the menu hides for them and
// comes back when they close, and only for that opening.
TEST(ChineseMenu, PictureEntriesReuseTheCardsAndComeBack) {
  Fixture fixture;
  // Cards opened from the Chinese menu hide the menu and show it on close. Opened from frmKtrw,
  // they park that form instead, and frmktrwall is never freed.
  auto run = scriptcheck::Run(
      "start\ncmd frmMain btnYWTD\nwait 40\n"
      "cmd frmywtd btnbkzs\nwait 40\ncmd frmktrwall btnexit\nwait 40\n"
      "cmd frmywtd btnddn\nwait 40\ncmd frmktrwall btnexit\nwait 40\n"
      "cmd frmywtd btnExit\nwait 40\ncmd frmMain btnKTRW\nwait 40\ncmd frmKtrw btnDW\nwait 40\n"
      "cmd frmktrwall btnexit\nwait 40\n",
      app::StartProgram, fixture.Options());
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {
                               "*|frmktrwall|show",
                               "*|frmywtd|hide",
                               "*|frmktrwall|close",
                               "*|frmywtd|show",
                               "*|frmktrwall|show",
                               "*|frmywtd|hide",
                               "*|frmktrwall|close",
                               "*|frmywtd|show",
                               "*|frmKtrw|show",
                               "*|frmktrwall|show",
                               "*|frmKtrw|bounds|-1920|*",
                               "*|frmktrwall|close",
                               "*|frmKtrw|bounds|0|0|*",
                           }));
  EXPECT_EQ(Count(run, "*|frmktrwall|free"), 0);
  // One show at opening and one after each of the two card closes.
  EXPECT_EQ(Count(run, "*|frmywtd|show"), 3);
}

TEST(ContentNames, OnlyPlainNamesNameAFile) {
  struct Case {
    const char* name;
    bool safe;
  };
  // Empty names, "." and "..", path separators, drive letters, rooted and network paths and
  // control characters are refused. "..." and spaces are plain.
  const Case cases[] = {
      {"小狗", true},         {"a b.c", true},        {"", false},
      {".", false},           {"..", false},          {"../Set", false},
      {"a/b", false},         {"a\\b", false},        {"C:", false},
      {"C:\\Windows", false}, {"/etc/passwd", false}, {"\\\\server\\x", false},
      {"line\nbreak", false}, {"...", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(services::IsSafeContentName(c.name), c.safe) << c.name;
  }
}

}  // namespace
