// The phonetic symbols: the learning screen, the read-along screen in the
// same control, and the symbol matching game.
#include <gtest/gtest.h>

#include "EnglishTestSupport.h"
#include "activities/english/PhoneticSymbols.h"

namespace {

using scriptcheck::Count;
using scriptcheck::InOrder;
using scriptcheck::LastSet;

// Each row goes unescaped into the ChineseName attribute, so a row must hold no quote or markup.
// An empty rows vector gives a data element with no children, which is the list the last test
// loads.
std::string ListXml(const std::vector<std::string>& rows) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n";
  for (const std::string& row : rows) xml += "<list ChineseName=\"" + row + "\"/>\n";
  return xml + "</data>\n";
}

// Starts the program, opens the English menu, then the symbols from it. The symbols screen shows
// at 20 ms, and any steps a test appends run from 40 ms.
const std::string ToSymbols =
    "start\ncmd frmMain btnYYGJ\nwait 20\ncmd frmyygj btngwdyb\nwait 20\n";
// Caption of the step warnings; First and Last are their texts. The "\\r" in Last is a backslash
// and an r in the C++ string, so the logged text must carry those two characters, not a carriage
// return.
const std::string Title = "[ 跟我读音标 ] 说明！";
const std::string First = "当前已经是第一个学习内容了！";
const std::string Last =
    "已经是最后一个学习内容！\\r\\r你可以通过右侧的导航区，进行其它音标的学习！";

// By default the list holds english::PhoneticTopics() and the screen is full size. The list and
// the background music are written before any run, because the screen reads them when it opens.
struct Fixture : englishtest::Fixture {
  explicit Fixture(const std::vector<std::string>& rows = english::PhoneticTopics(),
                   bool fullScreen = true)
      : englishtest::Fixture(fullScreen) {
    dir.Write("Data/XML/学音标.xml", ListXml(rows));
    dir.Write("Data/sound/bguse/bg.mp3", "music");
  }
  scriptcheck::Result Symbols(const std::string& steps) const { return Run(ToSymbols + steps); }
};

// Keeps the path of the last movie loaded into the item player. A matching line has exactly four
// fields (time, control, "movie", path). Returns "" when nothing was loaded.
std::string LastItemMovie(const scriptcheck::Result& run) {
  std::string last;
  for (const std::string& line : run.lines) {
    auto f = englishtest::Fields(line);
    if (f.size() == 4 && f[1] == "frmxyb.FlashPlay_Main" && f[2] == "movie") last = f[3];
  }
  return last;
}

// Row 0 shows 1.dat under 元音第１组. The menu parks at x -1920 only at 40 ms, one wait after the
// symbols show at 20 ms.
TEST(PhoneticSymbols, OpeningShowsTheFirstGroupAndParksTheMenu) {
  Fixture fixture;
  auto run = fixture.Symbols("");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"20|frmxyb.Flashbg|movie|Data/systxt/XYB.txt", "20|frmxyb|show",
                            "20|frmxyb.FlashPlay_Main|movie|Data/RES/yb/1.dat",
                            "20|frmxyb.Flashbg|set|strtopic|元音第１组",
                            "20|frmxyb.Flashbg|set|str_biaoti|【 元音第１组 】",
                            "20|frmxyb.Flashbg|callframe|_root|0", "20|audio|stop|*",
                            "40|frmyygj|bounds|-1920|*"}));
  EXPECT_EQ(Count(run, "*|frmxyb.lbList|visible|true"), 0);
}

TEST(PhoneticSymbols, StepsChoosesAndWarnsAtBothEnds) {
  struct Case {
    std::string steps;
    std::string warning;  // "" for none
    std::string movie;    // the last item movie
    std::string topic;
  };
  // Third case: row 12 loads 13.dat under 辅音第７组. btnnext then finds no later row, so it warns with
  // Last and 13.dat stays the last movie. From row 0, btnprior warns with First and 1.dat stays.
  const Case cases[] = {
      {"var frmxyb iListIndex 6\ncmd frmxyb Listindex\n", "", "Data/RES/yb/7.dat", "辅音第１组"},
      {"cmd frmxyb btnprior\n", First, "Data/RES/yb/1.dat", "元音第１组"},
      {"var frmxyb iListIndex 12\ncmd frmxyb Listindex\ncmd frmxyb btnnext\n", Last,
       "Data/RES/yb/13.dat", "辅音第７组"},
      {"var frmxyb iListIndex 12\ncmd frmxyb Listindex\ncmd frmxyb btnprior\n", "",
       "Data/RES/yb/12.dat", "辅音第６组"},
      {"cmd frmxyb btnnext\ncmd frmxyb btnnext\n", "", "Data/RES/yb/3.dat", "元音第３组"},
  };
  for (const Case& c : cases) {
    Fixture fixture;
    auto run = fixture.Symbols(c.steps);
    ASSERT_TRUE(run.ok) << run.error.message;
    // A case with a warning must log exactly one message box, and one without a warning none. The
    // full match also checks the caption, the text, the warning icon and the single ok button.
    EXPECT_EQ(Count(run, "*|frmxyb|msgbox|*"), c.warning.empty() ? 0 : 1) << c.steps;
    if (!c.warning.empty()) {
      EXPECT_EQ(Count(run, "*|frmxyb|msgbox|" + Title + "|" + c.warning + "|warning|ok|ok"), 1)
          << c.steps;
    }
    EXPECT_EQ(LastSet(run, "frmxyb.Flashbg", "strtopic"), c.topic) << c.steps;
    EXPECT_EQ(LastItemMovie(run), c.movie) << c.steps;
    // The title is set once, at opening, in every case, so stepping changes only the topic.
    EXPECT_EQ(Count(run, "*|frmxyb.Flashbg|set|str_biaoti|*"), 1) << "stepping keeps the title";
  }
}

// The movie's navigation sends rows 0 to 12; anything else is refused with a
// message and the group on show stays.
TEST(PhoneticSymbols, ListindexOutsideTheGroupsOrNotANumberIsRefused) {
  // Values tried: one past row 12, a negative, one too large for an int, letters, empty, and a
  // number with trailing text. The value is quoted so the empty one still reaches iListIndex.
  // Around it, btnnext loads 2.dat and then 3.dat, which proves the row stayed 1.
  for (const char* value : {"13", "-1", "99999999999", "abc", "", "6x"}) {
    Fixture fixture;
    auto run = fixture.Symbols("cmd frmxyb btnnext\nvar frmxyb iListIndex \"" + std::string(value) +
                               "\"\ncmd frmxyb Listindex\ncmd frmxyb btnnext\n");
    ASSERT_TRUE(run.ok) << run.error.message;
    // The refusal uses the plain caption 跟我读音标 and the error icon, unlike the step warnings under
    // Title.
    EXPECT_EQ(Count(run, "*|frmxyb|msgbox|跟我读音标|*|error|ok|ok"), 1) << value;
    EXPECT_TRUE(
        InOrder(run, {"*|frmxyb.FlashPlay_Main|movie|Data/RES/yb/2.dat", "*|frmxyb|msgbox|*",
                      "*|frmxyb.FlashPlay_Main|movie|Data/RES/yb/3.dat"}))
        << value;
    // Three loads: 1.dat at opening, 2.dat, and 3.dat. The refused value loads nothing.
    EXPECT_EQ(Count(run, "*|frmxyb.FlashPlay_Main|movie|*"), 3) << value;
  }
}

// Row 4 plays 5.dat. btndyb swaps the background to DYB.txt. btnxyb restores XYB.txt, sets the
// topic back to 元音第５组 and reloads 5.dat.
TEST(PhoneticSymbols, ReadAlongTakesTheScreenAndLearningComesBackOnTheSameGroup) {
  Fixture fixture;
  auto run = fixture.Symbols(
      "var frmxyb iListIndex 4\ncmd frmxyb Listindex\ncmd frmxyb btndyb\n"
      "cmd frmxyb btnxyb\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"*|frmxyb.FlashPlay_Main|movie|Data/RES/yb/5.dat",
                            "*|frmxyb.Flashbg|movie|Data/systxt/DYB.txt",
                            "*|frmxyb.Flashbg|movie|Data/systxt/XYB.txt",
                            "*|frmxyb.Flashbg|set|strtopic|元音第５组",
                            "*|frmxyb.FlashPlay_Main|movie|Data/RES/yb/5.dat"}));
  // The read-along screen has no item player over it.
  bool reading = false;
  // `reading` is true while DYB.txt is the last movie loaded into the background. Any other line
  // in that span that names the item player fails the test. Lines with fewer than two fields are
  // skipped.
  for (const std::string& line : run.lines) {
    auto f = englishtest::Fields(line);
    if (f.size() < 4 || f[1] != "frmxyb.Flashbg" || f[2] != "movie") {
      if (reading && f.size() >= 2) {
        EXPECT_NE(f[1], "frmxyb.FlashPlay_Main") << line;
      }
      continue;
    }
    reading = f[3] == "Data/systxt/DYB.txt";
  }
}

// A double click grows the player from 226,220,1048,765 to 0,0,1920,1080 and shows btnnotfull.
// btnnext applies the full bounds again before 2.dat loads. The mouse move near the left edge must
// not bring in the play list. Clicking btnnotfull hides the button and restores the placed bounds.
TEST(PhoneticSymbols, AnEnlargedPlayerStaysEnlargedForTheNextGroup) {
  Fixture fixture;
  auto run = fixture.Symbols(
      "mouse frmxyb FlashPlay_Main dblclick 10 10\ncmd frmxyb btnnext\n"
      "mouse frmxyb Flashbg move 0 100\nclick frmxyb btnnotfull\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  const std::string placed = "*|frmxyb.FlashPlay_Main|bounds|226|220|1048|765";
  EXPECT_TRUE(InOrder(
      run, {placed, "*|frmxyb.FlashPlay_Main|bounds|0|0|1920|1080",
            "*|frmxyb.btnnotfull|visible|true", "*|frmxyb.FlashPlay_Main|bounds|0|0|1920|1080",
            "*|frmxyb.FlashPlay_Main|movie|Data/RES/yb/2.dat", "*|frmxyb.btnnotfull|visible|false",
            placed}));
  EXPECT_EQ(Count(run, "*|frmxyb.lbList|visible|true"), 0) << "the play list never slides in";
}

// The game opens over the symbols, which park only once it shows; the group's
// movie plays on, and closing the game brings the symbols back as they were.
TEST(PhoneticSymbols, TheMatchingGameTakesTheSymbolCardsAndGivesTheScreenBack) {
  // Steps run at 40 ms. The game shows then and gets a file URL to ddpYinBiao.xml in the data
  // folder. The symbols park at 60 ms, after the wait. On close at 60 ms the symbols return to 0,0
  // before the game is freed.
  Fixture fixture;
  auto run = fixture.Symbols(
      "cmd frmxyb btnnext\ncmd frmxyb btnddp\nwait 20\n"
      "cmd frmpyddp btnexit\nwait 20\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(
      run,
      {"*|frmxyb.FlashPlay_Main|movie|Data/RES/yb/2.dat", "40|frmpyddp|caption|音标对对碰",
       "40|frmpyddp|show", "40|frmpyddp.Flashbg|movie|Data/systxt/YBDP.txt",
       "40|frmpyddp.Flashbg|set|strxml|file:///" + fixture.dir.Path() + "Data/XML/ddpYinBiao.xml",
       "60|frmxyb|bounds|-1920|*", "60|frmpyddp|close", "60|frmxyb|bounds|0|0|*",
       "60|frmpyddp|free"}));
  // Two loads in all: 1.dat at opening and 2.dat from btnnext.
  EXPECT_EQ(Count(run, "*|frmxyb.FlashPlay_Main|movie|*"), 2) << "the item plays on";
  EXPECT_EQ(Count(run, "60|frmyygj|bounds|*"), 0) << "the English menu stays parked";
}

// A new screen at every opening: the old one goes with its message hook, so
// right clicks reach the menu's movie again (as a release, through its filter).
TEST(PhoneticSymbols, ClosingFreesTheScreenAndItsHookAndTheMenuComesBack) {
  // The right press at 5,5 comes while the symbols show and never reaches the menu. Exit at 40 ms
  // restores the menu before the screen is freed. At 60 ms the press arrives as a release and the
  // double click passes. The reopened screen parks the menu at 80 ms, and a window close then
  // closes and frees it.
  Fixture fixture;
  auto run = fixture.Symbols(
      "mouse frmyygj Flashbg rdown 5 5\ncmd frmxyb btndyb\ncmd frmxyb btnexit\nwait 20\n"
      "mouse frmyygj Flashbg rdown 6 6\nmouse frmyygj Flashbg dblclick 7 7\n"
      "cmd frmyygj btngwdyb\nwait 20\nclose frmxyb\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frmyygj.Flashbg|mouse|*|5|5"), 0);
  EXPECT_TRUE(InOrder(
      run, {"40|frmxyb|close", "40|frmyygj|bounds|0|0|*", "40|audio|play|*", "40|frmxyb|free",
            "60|frmyygj.Flashbg|mouse|rup|6|6", "60|frmyygj.Flashbg|mouse|dblclick|7|7",
            "60|frmxyb|show", "80|frmyygj|bounds|-1920|*", "80|frmxyb|close", "80|frmxyb|free"}));
}

TEST(PhoneticSymbols, WithoutItsListNothingPlaysAndSteppingWarns) {
  // With no rows, btnnext and btnprior each warn, btndyb and btnxyb warn nothing, and no item
  // movie loads. The topic is still set to the first group name.
  Fixture fixture(std::vector<std::string>{});
  auto run = fixture.Symbols(
      "cmd frmxyb btnnext\ncmd frmxyb btnprior\ncmd frmxyb btndyb\n"
      "cmd frmxyb btnxyb\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frmxyb.FlashPlay_Main|movie|*"), 0);
  EXPECT_EQ(Count(run, "*|frmxyb|msgbox|" + Title + "|*"), 2);
  EXPECT_EQ(LastSet(run, "frmxyb.Flashbg", "strtopic"), "元音第１组");
}

}  // namespace
