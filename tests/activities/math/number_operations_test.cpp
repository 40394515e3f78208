/*
 * Runs the app from scripts through MathFixture and checks the recorded event log. It covers how
 * the math menu opens, parks, frees and returns from the number-operations form, and how music
 * stops while an activity is open. It also follows the question flow: a right answer counts and
 * the next expression arrives 2 s later, while a wrong answer shows the info box modally and the
 * next expression waits for the box to close. Further tests check that answers before the start
 * are ignored, that closing mid-flow shows nothing more, and that starting again zeroes the
 * counts. Expressions pairs each handed expression with its key, so every key can be checked
 * against its own evaluation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../ScriptCheck.h"
#include "../../TempAppDir.h"
#include "MathScreens.h"
#include "MathTestSupport.h"
#include "app/Program.h"

namespace {

using mathtest::MathFixture;
using mathtest::Parks;
using scriptcheck::Count;
using scriptcheck::InOrder;
using scriptcheck::LastSet;

// The values the movie was given for each expression, in order.
struct Handed {
  // The value set into txt_timu: the expression followed by the answer blank.
  std::string text;
  // The strkey set after that expression. It stays empty if no key follows.
  std::string key;
};

// Keeps only log lines with at least five tab-separated fields that set a value on
// frmsdys.Flashbg. Each txt_timu starts a new entry and each strkey fills in the newest one. A
// strkey seen before any expression is dropped by the empty() check.
std::vector<Handed> Expressions(const scriptcheck::Result& run) {
  std::vector<Handed> handed;
  for (const std::string& line : run.lines) {
    auto fields = scriptcheck::SplitTabs(line);
    if (fields.size() < 5 || fields[1] != "frmsdys.Flashbg" || fields[2] != "set") continue;
    if (fields[3] == "txt_timu") handed.push_back({fields[4], ""});
    if (fields[3] == "strkey" && !handed.empty()) handed.back().key = fields[4];
  }
  return handed;
}

// The form is opened and exited twice, then the menu itself is closed. The ordered list checks
// that the menu is parked while the form shows, restored before the form is freed, and finally
// hidden with frmMain restored.
TEST(MathMenu, OpensNumberOperationsAndParksAndComesBackWhenItCloses) {
  MathFixture fixture;
  auto run = fixture.Run(
      "cmd frmsxly btnsdys\nwait 20\ncmd frmsdys btnexit\nwait 20\n"
      "cmd frmsxly btnsdys\nwait 20\ncmd frmsdys btnexit\ncmd frmsxly btnexit\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(
      InOrder(run, {"*|frmsxly.Flashbg|movie|Data/systxt/sxly.dat", "*|frmsxly|show",
                    "*|frmsdys.Flashbg|movie|Data/DLL/BAS1.dll", "*|frmsdys|show",
                    "*|frmsxly|bounds|*", "*|frmsxly|bounds|0|*", "*|frmsdys|free",
                    "*|frmsdys.Flashbg|movie|Data/DLL/BAS1.dll", "*|frmsdys|show", "*|frmsdys|free",
                    "*|frmsxly|close", "*|frmMain|bounds|0|*", "*|frmsxly|hide"}));
  // A new form each time: two created, two freed.
  EXPECT_EQ(Count(run, "*|frmsdys|free"), 2);
  // One park per opening of the form.
  EXPECT_EQ(Parks(run, "frmsxly"), 2);
}

// Every activity tile opens its own form and parks the menu once.
TEST(MathMenu, EveryActivityTileOpensItsForm) {
  MathFixture fixture;
  // Each tile button paired with the form it must show.
  const std::pair<const char*, const char*> tiles[] = {{"btnsdxx", "frmsdxx"},
                                                       {"btnsdys", "frmsdys"},
                                                       {"btnzzgl", "frmzgl"},
                                                       {"btngcyxx", "frmGuanCha"},
                                                       {"btnldgz", "frmldgz"}};
  // Each tile gets its own fixture.Run, so the counts of 1 are per tile and not cumulative.
  for (const auto& [command, form] : tiles) {
    auto run = fixture.Run(std::string("cmd frmsxly ") + command + "\nwait 100\n");
    ASSERT_TRUE(run.ok) << run.error.message;
    EXPECT_EQ(Count(run, std::string("*|") + form + "|show"), 1) << command;
    EXPECT_EQ(Parks(run, "frmsxly"), 1) << command;
  }
}

// The menu music on stream 100 must stop after the activity form shows and must play again only
// after the form closes.
TEST(MathMenu, ActivitiesSilenceTheMusicWhileTheyAreOpen) {
  MathFixture fixture;
  auto run = fixture.Run("cmd frmsxly btnsdys\nwait 20\ncmd frmsdys btnexit\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(
      run, {"*|audio|stream|100|DATA/Sound/bguse/bg.mp3", "*|audio|play|100|0", "*|frmsdys|show",
            "*|audio|stop|100", "*|frmsdys|close", "*|audio|play|100|0"}));
}

// The road of one event: a right answer counts, the next expression comes
// 2 s later with its key, an empty answer box, the counts and its frame.
TEST(NumberOperations, RightAnswerCountsAndTheNextExpressionComesTwoSecondsLater) {
  // The first draw line feeds the expression 7＋10×3 = 37, with multiplication first. The line
  // queued before btnright feeds the next one, 1＋2×3 = 7.
  MathFixture fixture;
  auto run = fixture.Run(
      "cmd frmsxly btnsdys\nwait 20\n"
      "draw 0 7 10 3\ncmd frmsdys btn_yunsuan\nwait 20\n"
      "draw 0 1 2 3\ncmd frmsdys btnright\nwait 1990\n"
      "cmd frmsdys btn_fanwei\nwait 10\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // btn_fanwei is sent at 1990 ms, so its fscommand must come before the next txt_timu. This
  // proves the next expression does not arrive before 2 s have passed.
  EXPECT_TRUE(
      InOrder(run, {
                       "*|frmsdys.Flashbg|set|txt_timu|7＋10×3＝(     )",
                       "*|frmsdys.Flashbg|set|strkey|37",
                       "*|frmsdys.Flashbg|set|str_input|",
                       "*|frmsdys.Flashbg|set|txt_total|0",
                       "*|frmsdys.Flashbg|set|txt_right|0",
                       "*|frmsdys.Flashbg|set|txt_wrong|0",
                       "*|frmsdys.Flashbg|goto|6",
                       "*|frmsdys|journal|answer|数学乐园|数的运算|7＋10×3＝(     )|right|*",
                       "*|frmsdys.Flashbg|fscommand|btn_fanwei|",
                       "*|frmsdys.Flashbg|set|txt_timu|1＋2×3＝(     )",
                       "*|frmsdys.Flashbg|set|strkey|7",
                       "*|frmsdys.Flashbg|set|str_input|",
                       "*|frmsdys.Flashbg|set|txt_total|1",
                       "*|frmsdys.Flashbg|set|txt_right|1",
                       "*|frmsdys.Flashbg|set|txt_wrong|0",
                       "*|frmsdys.Flashbg|goto|5",
                   }));
  // The activity's title sound is streamed.
  EXPECT_TRUE(InOrder(run, {"*|audio|stream|*|DATA/Sound/biaoti/sdys.mp3"}));
  // A right answer never brings up the info box.
  EXPECT_EQ(Count(run, "*|frminfo|show"), 0);
}

// The wrong answer's key 37 shows in frminfo at once. btn_fanwei followed by 5000 ms of waiting
// still brings no new expression while the box is modal. Closing the box brings 1＋2×3 with counts
// of total 1 and wrong 1. The second wrong answer shows key 7, and clicking Button5 brings 2＋2×2.
TEST(NumberOperations, WrongAnswerShowsTheResultAtOnceAndTheNextFollowsTheBox) {
  MathFixture fixture;
  auto run = fixture.Run(
      "cmd frmsxly btnsdys\nwait 20\n"
      "draw 0 7 10 3\ncmd frmsdys btn_yunsuan\nwait 20\n"
      "cmd frmsdys btn_wrong\nwait 1\n"
      "cmd frmsdys btn_fanwei\nwait 5000\n"
      "draw 0 1 2 3\nclose frminfo\n"
      "draw 0 2 2 2\ncmd frmsdys btn_wrong\nwait 1\nclick frminfo Button5\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(
      run, {"*|frmsdys.Flashbg|set|strkey|37", "*|frminfo.lblkey|caption|37", "*|frminfo|show",
            "*|frmsdys.Flashbg|fscommand|btn_fanwei|", "*|frminfo|modal|1",
            "*|frmsdys.Flashbg|set|txt_timu|1＋2×3＝(     )", "*|frmsdys.Flashbg|set|strkey|7",
            "*|frmsdys.Flashbg|set|txt_total|1", "*|frmsdys.Flashbg|set|txt_right|0",
            "*|frmsdys.Flashbg|set|txt_wrong|1", "*|frminfo.lblkey|caption|7", "*|frminfo|show",
            "*|frminfo|modal|1", "*|frmsdys.Flashbg|set|txt_timu|2＋2×2＝(     )"}));
  // Nothing new while the box is up.
  EXPECT_EQ(Count(run, "*|frmsdys.Flashbg|set|txt_timu|*"), 3);
  // Two wrong answers give both wrong and total 2, and right stays at 0.
  EXPECT_EQ(LastSet(run, "frmsdys.Flashbg", "txt_wrong"), "2");
  EXPECT_EQ(LastSet(run, "frmsdys.Flashbg", "txt_total"), "2");
}

// Nothing is asked before the start: no box, no expression, nothing counted.
TEST(NumberOperations, AnswersBeforeTheStartDoNothing) {
  // btn_wrong, btnright, btn_next and btn_fanwei all come before btn_yunsuan, and each step has
  // waits long enough for any delayed expression to have appeared.
  MathFixture fixture;
  auto run = fixture.Run(
      "cmd frmsxly btnsdys\nwait 20\n"
      "cmd frmsdys btn_wrong\nwait 100\ncmd frmsdys btnright\nwait 3000\n"
      "cmd frmsdys btn_next\nwait 3000\ncmd frmsdys btn_fanwei\nwait 3000\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frminfo|show"), 0);
  EXPECT_EQ(Count(run, "*|frmsdys.Flashbg|set|*"), 0);
  EXPECT_EQ(Count(run, "*|frmsdys|journal|answer|*"), 0);
}

// There are three expressions in all: the first one, one from btn_next that replaces the pending 2
// s one rather than adding to it, and one after the doubled btnright. So the totals are 2, not 3
// or 4.
TEST(NumberOperations, NextWithinTwoSecondsOfARightAnswerGivesOneExpression) {
  MathFixture fixture;
  auto run = fixture.Run(
      "cmd frmsxly btnsdys\nwait 20\ncmd frmsdys btn_yunsuan\nwait 20\n"
      "cmd frmsdys btnright\nwait 500\ncmd frmsdys btn_next\nwait 3000\n"
      // The movie reports a second answer to the same expression: counted once.
      "cmd frmsdys btnright\ncmd frmsdys btnright\nwait 2000\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frmsdys.Flashbg|set|txt_timu|*"), 3);
  EXPECT_EQ(LastSet(run, "frmsdys.Flashbg", "txt_total"), "2");
  EXPECT_EQ(LastSet(run, "frmsdys.Flashbg", "txt_right"), "2");
  EXPECT_EQ(Count(run, "*|frmsdys|journal|answer|*"), 2);
}

// The form closes 100 ms into the 2 s delay. The pending expression must never be set, and the
// close must load key.swf, restore the menu bounds and free the form, in that order.
TEST(NumberOperations, ClosingWithAnExpressionPendingShowsNothingMore) {
  MathFixture fixture;
  auto run = fixture.Run(
      "cmd frmsxly btnsdys\nwait 20\ncmd frmsdys btn_yunsuan\nwait 20\n"
      "cmd frmsdys btnright\nwait 100\nclose frmsdys\nwait 5000\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frmsdys.Flashbg|set|txt_timu|*"), 1);
  EXPECT_TRUE(InOrder(run, {"*|frmsdys|close", "*|frmsdys.Flashbg|movie|Data/systxt/key.swf",
                            "*|frmsxly|bounds|*", "*|frmsdys|free"}));
}

// A script can close the form while it waits for the box: it is freed after
// the box, and nothing more is shown.
TEST(NumberOperations, ClosingUnderTheBoxFreesTheFormAfterIt) {
  MathFixture fixture;
  auto run = fixture.Run(
      "cmd frmsxly btnsdys\nwait 20\ncmd frmsdys btn_yunsuan\nwait 20\n"
      "cmd frmsdys btn_wrong\nwait 1\nclose frmsdys\nwait 100\nclose frminfo\nwait 3000\n"
      "cmd frmsxly btnsdys\nwait 20\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // The modal box returns only after the form has closed. The form is freed after that, and
  // pressing the tile again shows a fresh form.
  EXPECT_TRUE(InOrder(run, {"*|frminfo|show", "*|frmsdys|close", "*|frminfo|modal|1",
                            "*|frmsdys|free", "*|frmsdys|show"}));
  // Only the first expression is ever set, because the close under the box cancels the one that
  // closing frminfo would bring.
  EXPECT_EQ(Count(run, "*|frmsdys.Flashbg|set|txt_timu|*"), 1);
}

// A second btn_yunsuan after one right answer must set txt_right back to 0.
TEST(NumberOperations, StartingAgainZeroesTheCounts) {
  MathFixture fixture;
  auto run = fixture.Run(
      "cmd frmsxly btnsdys\nwait 20\ncmd frmsdys btn_yunsuan\nwait 20\n"
      "cmd frmsdys btnright\nwait 2000\ncmd frmsdys btn_yunsuan\nwait 20\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(
      InOrder(run, {"*|frmsdys.Flashbg|set|txt_right|1", "*|frmsdys.Flashbg|set|txt_right|0"}));
}

// Every key handed over is the result of the expression handed with it.
TEST(NumberOperations, EveryKeyIsTheResultOfItsExpression) {
  MathFixture fixture;
  // Each loop round below yields exactly one new expression: every third round answers wrong and
  // closes the box, and the others answer right and wait the full 2000 ms. With the first
  // expression, that gives 301.
  std::string steps = "cmd frmsxly btnsdys\nwait 20\ncmd frmsdys btn_yunsuan\nwait 20\n";
  for (int i = 0; i < 300; ++i) {
    steps += i % 3 == 0 ? "cmd frmsdys btn_wrong\nwait 1\nclose frminfo\n"
                        : "cmd frmsdys btnright\nwait 2000\n";
  }
  // Two seeds so that different draw streams are checked.
  for (std::uint32_t seed : {1u, 77u}) {
    auto run = fixture.Run(steps, seed);
    ASSERT_TRUE(run.ok) << run.error.message;
    auto handed = Expressions(run);
    ASSERT_EQ(handed.size(), 301u);
    // Each text must end with this blank. The part before it is evaluated by ExpressionReader and
    // compared with the key handed with it.
    const std::string blank = "＝(     )";
    for (const Handed& h : handed) {
      ASSERT_GT(h.text.size(), blank.size());
      ASSERT_EQ(h.text.substr(h.text.size() - blank.size()), blank);
      mathtest::ExpressionReader reader(h.text.substr(0, h.text.size() - blank.size()));
      EXPECT_EQ(std::to_string(reader.Read()), h.key) << h.text;
    }
  }
}

}  // namespace
