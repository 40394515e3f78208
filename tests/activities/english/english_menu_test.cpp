/*
 * Each test drives the headless program through a script of commands and waits, then checks the
 * transcript, whose lines read time|window|event|arguments. InOrder checks that patterns appear in
 * that order, Count counts matches, and a * stands for any time or any remaining text. A window is
 * parked when its bounds move to x -1920 and is given back when its bounds return to 0. Times
 * follow the script's waits: the English menu shows at 0 ms, its child screens at 20 ms, and a
 * parent is parked one wait after its child shows.
 */
#include <gtest/gtest.h>

#include "EnglishTestSupport.h"
#include "services/ContentReader.h"

namespace {

using englishtest::Fixture;
using englishtest::ToChooser;
using englishtest::ToLettersMenu;
using scriptcheck::Count;
using scriptcheck::InOrder;

TEST(EnglishMenu, OpensFromTheMainMenuAndClosingBringsTheMainMenuBack) {
  Fixture fixture;
  // The menu opens at 0 ms, and btnExit is sent after the 20 ms wait.
  auto run = fixture.Run("start\ncmd frmMain btnYYGJ\nwait 20\ncmd frmyygj btnExit\nwait 20\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // The main menu is parked at 20 ms while the English menu is up. On exit the main menu is put
  // back at 0 before the English menu hides, so there is always a menu on screen.
  EXPECT_TRUE(InOrder(run, {"*|frmyygj.Flashbg|movie|Data/DLL/GJENG.dll", "0|frmyygj|show",
                            "20|frmMain|bounds|-1920|0|1920|1080", "20|frmyygj|close",
                            "20|frmMain|bounds|0|0|1920|1080", "20|frmyygj|hide"}));
  // Exit only hides the English menu, so opening it again reuses the same window.
  EXPECT_EQ(Count(run, "*|frmyygj|free"), 0) << "the English menu lives for the whole run";
}

TEST(EnglishMenu, TheCloseBoxActsLikeExit) {
  // A windowed Fixture writes Set.ini with bFullScreen=0. The main menu's bounds then depend on
  // the window size, so the patterns below use * for them.
  Fixture fixture(false);
  auto run = fixture.Run("start\ncmd frmMain btnYYGJ\nwait 20\nclose frmyygj\nwait 20\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"0|frmyygj|show", "20|frmMain|bounds|*", "20|frmyygj|close",
                            "20|frmMain|bounds|*", "20|frmyygj|hide"}));
  // Exactly two main-menu bounds lines at 20 ms means the close box parks and restores the main
  // menu once, just as btnExit does.
  EXPECT_EQ(Count(run, "20|frmMain|bounds|*"), 2) << "parked, then back";
}

TEST(EnglishMenu, WordsInAnotherCaseAndUnknownWordsLeaveTheMenuAsItIs) {
  Fixture fixture;
  // Command names are matched exactly: btnKXXZM and btnexit differ only in case from real buttons,
  // and nonsense matches none.
  for (const char* command : {"btnKXXZM", "btnGSXS", "btnexit", "nonsense"}) {
    auto run = fixture.Run(std::string("start\ncmd frmMain btnYYGJ\nwait 20\ncmd frmyygj ") +
                           command + "\nwait 100\n");
    ASSERT_TRUE(run.ok) << run.error.message;
    // A real child screen would park the menu at 40 ms, 20 ms after the command. No bounds line at
    // 40 ms therefore means that nothing opened.
    EXPECT_EQ(Count(run, "40|frmyygj|bounds|*"), 0) << command << ": the menu must not park";
    for (const std::string& line : run.lines) {
      auto f = englishtest::Fields(line);
      // Only show events matter here. Any window shown other than the splash, the main menu and
      // the English menu would mean the command opened something.
      if (f.size() < 3 || f[2] != "show") continue;
      EXPECT_TRUE(f[1] == "frmsplash" || f[1] == "frmMain" || f[1] == "frmyygj")
          << command << " showed " << f[1];
    }
  }
}

// The reader's English categories: the reader names each, the menu parks,
// and closing the reader brings this menu back.
TEST(EnglishMenu, OpensTheReadersCategoriesAndGetsThemBack) {
  Fixture fixture;
  // The spoken-practice category gets an XML file with two list entries, so it has two rows. The
  // other categories have no file and no rows.
  fixture.dir.Write("Data/XML/轻松说口语.xml",
                    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n"
                    "<list ChineseName=\"见面问好\"/>\n<list ChineseName=\"说再见\"/>\n</data>\n");
  // Each case gives the button, the caption the reader must show, the folder the reader must set
  // as str_type, and the row count.
  struct Case {
    std::string command;
    std::string category;
    std::string folder;
    int rows;
  };
  const Case cases[] = {{"btngsxs", "英语故事", "estory", 0},
                        {"btnqssky", "轻松说口语", "qssky", 2},
                        {"btnqwyx", "趣味游戏", "qwyx", 0}};
  for (const Case& c : cases) {
    // Once the reader is up at 20 ms, btnnext and btnexit are sent in the same step.
    auto run = fixture.Run("start\ncmd frmMain btnYYGJ\nwait 20\ncmd frmyygj " + c.command +
                           "\nwait 20\ncmd frmdzg btnnext\ncmd frmdzg btnexit\nwait 20\n");
    ASSERT_TRUE(run.ok) << run.error.message;
    EXPECT_TRUE(InOrder(
        run, {"20|frmdzg|show", "20|frmdzg|caption|" + c.category,
              "20|frmdzg.Flashbg|set|str_type|" + c.folder, "40|frmyygj|bounds|-1920|0|1920|1080",
              "40|frmdzg|close", "40|frmyygj|bounds|0|0|1920|1080", "40|frmdzg|hide"}))
        << c.command << "\n"
        << run.Text();
    // btnnext loads 2.dat only when the category has more than one row. So btnqssky, with 2 rows,
    // must load it once, and the other two categories must not load it at all.
    EXPECT_EQ(Count(run, "*|frmdzg.FlashPlay_Main|movie|Data/RES/" + c.folder + "/2.dat"),
              c.rows > 1 ? 1 : 0)
        << c.command;
  }
}

TEST(EnglishMenu, TheLettersMenuOpensParksTheMenuAndGivesItBackOnExit) {
  Fixture fixture;
  auto run = fixture.Run(ToLettersMenu + "cmd frmkxxzm btnexit\nwait 20\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // The letters menu loads XZM.txt and shows stopped at frame 0. The English menu parks at 40 ms
  // and is restored at exit, but the letters menu is freed, unlike the English menu.
  EXPECT_TRUE(InOrder(run, {"20|frmkxxzm.Flashbg|movie|Data/systxt/XZM.txt", "20|frmkxxzm|show",
                            "20|frmkxxzm.Flashbg|goto|0", "20|frmkxxzm.Flashbg|stop",
                            "40|frmyygj|bounds|-1920|0|1920|1080", "40|frmkxxzm|close",
                            "40|frmyygj|bounds|0|0|1920|1080", "*|frmkxxzm|free"}));
}

TEST(EnglishMenu, EachOpeningMakesANewLettersMenu) {
  Fixture fixture;
  // The letters menu is opened, closed, then opened and closed again.
  auto run = fixture.Run(ToLettersMenu + "cmd frmkxxzm btnexit\nwait 20\ncmd frmyygj btnkxxzm\n" +
                         "wait 20\ncmd frmkxxzm btnexit\nwait 20\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // Two loads and two frees show that a new letters menu is built for each opening. The English
  // menu parks at 40 ms and again at 80 ms.
  EXPECT_EQ(Count(run, "*|frmkxxzm.Flashbg|movie|Data/systxt/XZM.txt"), 2);
  EXPECT_EQ(Count(run, "*|frmkxxzm|free"), 2);
  EXPECT_TRUE(
      InOrder(run, {"40|frmyygj|bounds|-1920|0|1920|1080", "40|frmyygj|bounds|0|0|1920|1080",
                    "80|frmyygj|bounds|-1920|0|1920|1080", "80|frmyygj|bounds|0|0|1920|1080"}));
}

TEST(LettersMenu, PracticeShowsTheChooserAtFrameThirtyAndParks) {
  Fixture fixture;
  // ToChooser sends btnexcise at 40 ms, and the extra wait reaches 60 ms, when the letters menu
  // parks.
  auto run = fixture.Run(ToChooser + "wait 20\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"40|frmABCChoise|show", "40|frmkxxzm.Flashbg|goto|30",
                            "60|frmkxxzm|bounds|-1920|0|1920|1080"}));
}

// The buttons stand in the middle of the letters menu, 96 px apart; the bar is 57 px.
TEST(Chooser, ButtonsAreLaidOutFromTheLettersMenusSize) {
  // The layout is checked for both the full-screen and the windowed letters menu.
  for (bool fullScreen : {true, false}) {
    Fixture fixture(fullScreen);
    auto run = fixture.Run(ToChooser);
    ASSERT_TRUE(run.ok) << run.error.message;
    int width = 0, height = 0;
    for (const std::string& line : run.lines) {
      auto f = englishtest::Fields(line);
      // Only 7-field bounds lines with x >= 0 are used, so the parked position at -1920 is
      // skipped. The last one found wins, which is the letters menu's on-screen size.
      if (f.size() == 7 && f[1] == "frmkxxzm" && f[2] == "bounds" && std::stoi(f[3]) >= 0) {
        width = std::stoi(f[5]);
        height = std::stoi(f[6]);
      }
    }
    ASSERT_GT(width, 0) << run.Text();
    // Each button is 296x49 px. For a 1920x1080 menu, left = (1920-296)/2 = 812 and top =
    // (1080-57-49)/2 = 487. btn_keyboard then sits at 391 and btn_close at 583.
    int left = (width - 296) / 2;
    int top = (height - 57 - 49) / 2;
    auto at = [&](const char* button, int y) {
      return "*|frmABCChoise." + std::string(button) + "|bounds|" + std::to_string(left) + "|" +
             std::to_string(y) + "|296|49";
    };
    EXPECT_TRUE(InOrder(run, {"40|frmABCChoise|show"}));
    EXPECT_EQ(Count(run, at("btn_listen", top)), 1) << fullScreen << "\n" << run.Text();
    EXPECT_EQ(Count(run, at("btn_keyboard", top - 96)), 1) << fullScreen;
    EXPECT_EQ(Count(run, at("btn_close", top + 96)), 1) << fullScreen;
  }
}

TEST(Chooser, HoverTextsFollowThePointer) {
  Fixture fixture;
  // The pointer moves over btn_keyboard twice, then over the bottom panel, btn_listen and the form
  // itself.
  auto run = fixture.Run(ToChooser +
                         "mouse frmABCChoise btn_keyboard move 5 5\n"
                         "mouse frmABCChoise btn_keyboard move 9 5\n"
                         "mouse frmABCChoise pnlbottom move 5 5\n"
                         "mouse frmABCChoise btn_listen move 5 5\n"
                         "mouse frmABCChoise frmABCChoise move 5 5\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  const std::string state = "*|frmABCChoise.lblstate|caption|";
  // The pointer over the panel or the form brings back the default text. Each button shows its own
  // hint.
  EXPECT_TRUE(InOrder(run, {state + "小朋友，在本练习中，直接按键盘上对应的字母就可以进行练习了！",
                            state + "享受快乐的练习，简单而实用！",
                            state + "小朋友，在本练习中，根据对应的发音，用鼠标选择相应的字母！",
                            state + "享受快乐的练习，简单而实用！"}));
  // The second move over btn_keyboard sets nothing new, so the caption changes only when the
  // pointer reaches a different control.
  EXPECT_EQ(Count(run, state + "小朋友，在本练习中，直接按键盘上对应的字母就可以进行练习了！"), 1);
}

TEST(Chooser, BackBringsTheLettersMenuBackAtFrameZeroAndFreesTheChooser) {
  Fixture fixture;
  auto run = fixture.Run(ToChooser + "click frmABCChoise btn_close\nwait 20\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // The 60 ms park of the letters menu comes first. Then the chooser closes, the letters menu
  // comes back stopped at frame 0, and the chooser is freed.
  EXPECT_TRUE(InOrder(run, {"60|frmkxxzm|bounds|-1920|*", "60|frmABCChoise|close",
                            "60|frmkxxzm|bounds|0|0|1920|1080", "60|frmkxxzm.Flashbg|goto|0",
                            "60|frmkxxzm.Flashbg|stop", "*|frmABCChoise|free"}));
}

// Either game frees the chooser once it is up, and on its close brings back
// the letters menu at frame 0, never the chooser.
TEST(Chooser, GamesReturnToTheLettersMenuNotToTheChooser) {
  for (const char* game : {"frmabcgame", "frmABCKeyboard"}) {
    // btn_listen opens frmabcgame and btn_keyboard opens frmABCKeyboard.
    std::string button = std::string(game) == "frmabcgame" ? "btn_listen" : "btn_keyboard";
    Fixture fixture;
    auto run = fixture.Run(ToChooser + "click frmABCChoise " + button + "\nwait 20\nclick " + game +
                           " btnreturn\nwait 20\n");
    ASSERT_TRUE(run.ok) << run.error.message;
    // The game shows at 60 ms and the chooser is freed at 80 ms, after the game is up. The game's
    // return brings back the letters menu at frame 0 before the game itself is freed.
    EXPECT_TRUE(InOrder(run, {"60|" + std::string(game) + "|show", "80|frmABCChoise|free",
                              "80|" + std::string(game) + "|close",
                              "80|frmkxxzm|bounds|0|0|1920|1080", "80|frmkxxzm.Flashbg|goto|0",
                              "80|frmkxxzm.Flashbg|stop", "80|" + std::string(game) + "|free"}))
        << game;
    // A single chooser show proves that the chooser is never rebuilt on the way back.
    EXPECT_EQ(Count(run, "*|frmABCChoise|show"), 1) << game;
  }
}

}  // namespace

namespace {

TEST(EnglishMenu, EveryWordScreenOpensFromTheMenuAndParksIt) {
  Fixture fixture;
  // A word file with one entry, written through services::EncodeField, gives the word screens
  // something to load.
  fixture.dir.Write("Data/XML/EngLish_Word_1.xml",
                    "<data><list EnglishName=\"" + services::EncodeField("cat") +
                        "\" ChineseName=\"" + services::EncodeField("猫") + "\"/></data>");
  // Each pair gives a menu button and the screen it must show. btngwdyb opens frmxyb.
  const std::pair<const char*, const char*> screens[] = {{"btnkljdc", "frmkljdc"},
                                                         {"btnbqdc", "frmbqdc"},
                                                         {"btnddp", "frmddp"},
                                                         {"btndhrz", "frmdhrz"},
                                                         {"btngwdyb", "frmxyb"}};
  for (const auto& [command, form] : screens) {
    auto run = fixture.Run(
        std::string("start\ncmd frmMain btnYYGJ\nwait 20\nanswer cancel\ncmd frmyygj ") + command +
        "\nwait 40\n");
    ASSERT_TRUE(run.ok) << run.error.message;
    // Every word screen shows at 20 ms, and the English menu parks at 40 ms.
    EXPECT_TRUE(scriptcheck::InOrder(
        run, {std::string("20|") + form + "|show", "40|frmyygj|bounds|-1920|*"}))
        << command;
  }
}

}  // namespace
