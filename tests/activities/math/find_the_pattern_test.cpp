/*
 * Script-driven tests of the find-the-pattern screen, each opened from the math menu by kOpen on a
 * fresh MathFixture run. Most tests queue draws, so the rows, keys and frames are fixed, then
 * press movie buttons and read the logged lines: variables set on frmzgl.Flashbg, frame jumps,
 * streamed sounds and the answer box frminfo. The last test runs seeded instead and rebuilds the
 * movie's variables from the set lines to check every question it shows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../../ScriptCheck.h"
#include "MathScreens.h"

namespace {

using mathtest::MathFixture;
using scriptcheck::Count;
using scriptcheck::InOrder;
using scriptcheck::LastSet;

// Every script starts with this; kEasyRow or kHardRow has to be queued before the mode button so
// that the first question takes those draws.
const std::string kOpen = "cmd frmsxly btnzzgl\nwait 20\n";
// Draws of the first easy row shown in reverse (6 5 4 3 2 ?), key a, options
// 1 5 11 6; then the frame (0: the first of the two).
const std::string kEasyRow = "draw 0 0 1 5 0 6 0\n";
// The hard row 1 19 2 18 ? 17, key d, options 1 15 7 3; the second frame.
const std::string kHardRow = "draw 3 43 0 1 4 7 1\n";

// The easy row is queued and level 1 is sent at 499 ms; the expected lines put the question only
// after that command, with slot 6 first set to -1 and then to the blank, slots 7 and 8 set to
// -100, and all three totals starting at zero.
TEST(FindThePattern, NumbersToTwentyComeHalfASecondAfterTheStart) {
  MathFixture fixture;
  auto run = fixture.Run(kOpen + kEasyRow + "cmd frmzgl btn_yunsuan\nwait 499\n" +
                         "cmd frmzgl btn_nandu 1\nwait 1\nwait 800\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(
      run,
      {"*|frmzgl.Flashbg|movie|Data/DLL/BAS4.dll", "*|frmzgl.Flashbg|fscommand|btn_nandu|1",
       "*|frmzgl.Flashbg|set|txt1|6", "*|frmzgl.Flashbg|set|txt5|2", "*|frmzgl.Flashbg|set|txt6|-1",
       "*|frmzgl.Flashbg|set|txt7|-100", "*|frmzgl.Flashbg|set|txt8|-100",
       "*|frmzgl.Flashbg|set|txta|1", "*|frmzgl.Flashbg|set|txtb|5", "*|frmzgl.Flashbg|set|txtc|11",
       "*|frmzgl.Flashbg|set|txtd|6", "*|frmzgl.Flashbg|set|strkey|a",
       "*|frmzgl.Flashbg|set|txt_total|0", "*|frmzgl.Flashbg|set|txt_right|0",
       "*|frmzgl.Flashbg|set|txt_wrong|0", "*|frmzgl.Flashbg|set|txt6|？",
       "*|frmzgl.Flashbg|goto|4", "*|audio|stream|*|DATA/Sound/biaoti/zgl_wz.mp3"}));
  // This mode only jumps the movie to its frame, so no callframe line may appear.
  EXPECT_EQ(Count(run, "*|frmzgl.Flashbg|callframe|*"), 0);
}

// The level changes from the next question on; a wrong answer shows the
// number of the right option, and the counts go on.
TEST(FindThePattern, HardLevelFromTheNextQuestionAndTheRightNumberAfterAWrongAnswer) {
  MathFixture fixture;
  // The lone draw 0 is queued ahead of the hard row and so is taken first; after the wrong answer,
  // the easy row and draw 1 are queued for the question that follows closing the box, which makes
  // three questions in all.
  auto run = fixture.Run(kOpen + kEasyRow + "cmd frmzgl btn_yunsuan\nwait 500\n" +
                         "cmd frmzgl btn_nandu 2\nwait 100\ndraw 0\n" + kHardRow +
                         "cmd frmzgl btnright\nwait 500\n"
                         "cmd frmzgl btn_wrong\nwait 500\n" +
                         kEasyRow + "draw 1\nclose frminfo\nwait 10\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(
      InOrder(run, {"*|frmzgl.Flashbg|set|txt1|6", "*|frmzgl.Flashbg|fscommand|btn_nandu|2",
                    "*|frmzgl.Flashbg|fscommand|btnright|", "*|frmzgl.Flashbg|set|txt1|1",
                    "*|frmzgl.Flashbg|set|txt2|19", "*|frmzgl.Flashbg|set|strkey|d",
                    "*|frmzgl.Flashbg|set|txt_right|1", "*|frmzgl.Flashbg|set|txt5|？",
                    "*|frmzgl.Flashbg|goto|8", "*|frminfo.lblkey|caption|3", "*|frminfo|show",
                    "*|frminfo|modal|1", "*|frmzgl.Flashbg|set|txt_total|2",
                    "*|frmzgl.Flashbg|set|txt_wrong|1"}));
  EXPECT_EQ(Count(run, "*|frmzgl.Flashbg|set|txt1|*"), 3) << "one question per answer";
}

// Anything but 1 or 2 leaves the level as it was.
TEST(FindThePattern, LevelsOtherThanOneOrTwoAreIgnored) {
  MathFixture fixture;
  // "2 " with its trailing space is refused like the others; with no level taken, the queued easy
  // row still puts 6 in the first slot, and only one question comes.
  for (const char* level : {"3", "0", "x", "", "2 "}) {
    auto run = fixture.Run(kOpen + "cmd frmzgl btn_nandu \"" + level + "\"\n" + kEasyRow +
                           "cmd frmzgl btn_yunsuan\nwait 500\n");
    ASSERT_TRUE(run.ok) << run.error.message;
    EXPECT_EQ(LastSet(run, "frmzgl.Flashbg", "txt1"), "6") << "level " << level;
    EXPECT_EQ(Count(run, "*|frmzgl.Flashbg|set|txt1|*"), 1) << "level " << level;
  }
}

// The box shows the answer of the question answered, even when the child
// picks the pictures before the next question comes.
TEST(FindThePattern, TheBoxShowsTheAnswerOfTheQuestionAnswered) {
  MathFixture fixture;
  // The wrong answer opens the box at 500 ms and the switch to pictures comes 100 ms later, yet
  // the box still shows 1, option a of the easy row; the pictures' question then takes draw 4,
  // restarts the totals at zero, and its own wrong answer shows B.
  auto run = fixture.Run(kOpen + kEasyRow + "cmd frmzgl btn_yunsuan\nwait 500\n" +
                         "cmd frmzgl btn_wrong\nwait 100\ncmd frmzgl btn_tuxing\nwait 400\n" +
                         "draw 4\nclose frminfo\nwait 10\n"
                         "cmd frmzgl btn_wrong\nwait 500\nclose frminfo\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"*|frminfo.lblkey|caption|1", "*|frminfo|modal|1",
                            "*|frmzgl.Flashbg|set|strkey|b", "*|frmzgl.Flashbg|set|txta|A",
                            "*|frmzgl.Flashbg|set|txtd|D", "*|frmzgl.Flashbg|set|txt_total|0",
                            "*|frmzgl.Flashbg|set|str_pic_Zhaoguilu|" + fixture.dir.Path() +
                                "DATA/picture/ZhaoGuilu/Easy/5.png",
                            "*|frmzgl.Flashbg|goto|11", "*|frmzgl.Flashbg|callframe|_root|11",
                            "*|frminfo.lblkey|caption|B"}));
}

TEST(FindThePattern, TitleSoundFollowsTheMode) {
  MathFixture fixture;
  // btntopic with no mode chosen plays the numbers title; after btn_tuxing the pictures title
  // plays instead.
  auto run = fixture.Run(kOpen + "cmd frmzgl btntopic\nwait 10\ncmd frmzgl btn_tuxing\nwait 900\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"*|audio|stream|*|DATA/Sound/biaoti/zgl_wz.mp3",
                            "*|frmzgl.Flashbg|fscommand|btn_tuxing|",
                            "*|audio|stream|*|DATA/Sound/biaoti/zgl_tx.mp3"}));
}

TEST(FindThePattern, AnswersBeforeAnyQuestionDoNothing) {
  MathFixture fixture;
  auto run = fixture.Run(kOpen + "cmd frmzgl btn_wrong\nwait 600\ncmd frmzgl btnright\nwait 600\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frminfo|show"), 0);
  EXPECT_EQ(Count(run, "*|frmzgl.Flashbg|set|*"), 0);
  EXPECT_EQ(Count(run, "*|frmzgl|journal|answer|*"), 0);
}

TEST(FindThePattern, ClosingBringsTheMenuBackAndStopsTheSpeech) {
  MathFixture fixture;
  // The right answer leaves the next question pending when the form closes; over 2000 ms it must
  // never arrive, and the menu, moved off screen once when this screen opened, is put back at 0
  // before the form is freed.
  auto run = fixture.Run(kOpen +
                         "cmd frmzgl btn_yunsuan\nwait 500\ncmd frmzgl btnright\n"
                         "close frmzgl\nwait 2000\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frmzgl.Flashbg|set|txt1|*"), 1);
  EXPECT_TRUE(InOrder(run, {"*|frmzgl|close", "*|frmsxly|bounds|0|*", "*|frmzgl|free"}));
  EXPECT_EQ(mathtest::Parks(run, "frmsxly"), 1);
}

// Over many questions of every kind: one blank among the shown terms, four
// different options, and the box after a wrong answer shows the option at the key.
TEST(FindThePattern, EveryKeyPointsAtTheAnswerShownAfterAWrongAnswer) {
  MathFixture fixture;
  for (const char* mode : {"btn_yunsuan", "btn_100", "btn_1000"}) {
    for (const char* level : {"1", "2"}) {
      std::string steps =
          kOpen + "cmd frmzgl btn_nandu " + level + "\ncmd frmzgl " + mode + "\nwait 500\n";
      for (int i = 0; i < 60; ++i) steps += "cmd frmzgl btn_wrong\nwait 500\nclose frminfo\n";
      // Each level gets its own seed: the character '1' is 49, so the two levels run with seeds 60
      // and 61.
      auto run = fixture.Run(steps, 11u + static_cast<std::uint32_t>(level[0]));
      ASSERT_TRUE(run.ok) << run.error.message;
      // vars keeps the last value of every movie variable, so at each frame jump it holds the
      // question just shown.
      std::map<std::string, std::string> vars;
      int checked = 0;
      std::string shown;
      for (const std::string& line : run.lines) {
        auto f = scriptcheck::SplitTabs(line);
        if (f.size() >= 5 && f[1] == "frmzgl.Flashbg" && f[2] == "set") vars[f[3]] = f[4];
        if (f.size() >= 4 && f[1] == "frmzgl.Flashbg" && f[2] == "goto") {
          int blanks = 0;
          for (int t = 1; t <= 8; ++t) blanks += vars["txt" + std::to_string(t)] == "？" ? 1 : 0;
          EXPECT_EQ(blanks, 1);
          std::set<std::string> options{vars["txta"], vars["txtb"], vars["txtc"], vars["txtd"]};
          EXPECT_EQ(options.size(), 4u);
        }
        // The label keeps its text, so a caption equal to the last one leaves no line.
        if (f.size() >= 4 && f[1] == "frminfo.lblkey" && f[2] == "caption") shown = f[3];
        // When the box opens, strkey still names the answered question's key, so the caption must
        // equal txta..txtd at that letter.
        if (f.size() >= 3 && f[1] == "frminfo" && f[2] == "show") {
          const std::string& key = vars["strkey"];
          ASSERT_EQ(key.size(), 1u);
          EXPECT_EQ(shown, vars[std::string("txt") + key]) << mode << " level " << level;
          ++checked;
        }
      }
      EXPECT_EQ(checked, 60) << mode;
    }
  }
}

}  // namespace
