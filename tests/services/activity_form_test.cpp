/*
 * Tests the contract services::ActivityForm keeps with its host through scripted runs.
 * StartTwoMenus builds two windowed menus and one activity they share, each test passes a script
 * of start, cmd, wait, mouse and minimize lines to scriptcheck::Run, and the checks match
 * transcript entries written as time|form|event|fields, with * for any time. A menu writes its
 * name into the activity's Hint before opening it, and the activity unparks that form when it
 * closes, so a test can see a menu parked 20 ms after opening and put back on close. The Script
 * tests cover the script reader itself.
 */
#include <gtest/gtest.h>

#include "../ScriptCheck.h"
#include "platform/Application.h"
#include "services/ActivityForm.h"
#include "services/Shell.h"
#include "services/WindowPlacement.h"

namespace {

using platform::App;

// Two menus that can both open one activity; the activity learns its opener
// from its Hint, as forms opened by several menus do.
class TestActivity : public services::ActivityForm {
 public:
  TestActivity() : ActivityForm("frmTestAct") {
    Table().On("btnexit", [this](const std::string&) { Close(); });
    // Records the command's argument text in the movie variable said, so a test can see how a
    // quoted field arrived.
    Table().On("btnsay", [this](const std::string& args) { Flashbg.SetVariable("said", args); });
  }
  // Sizes the form for the current screen mode first, then loads and starts the movie; the
  // transcript shows this order, with the backslashed movie path recorded using forward slashes.
  void FormShow() override {
    services::ApplyScreenMode(*this);
    LoadMovieFile("Data\\DLL\\TEST.dll");
    Flashbg.SetVariable("strname", "小狗");
    Flashbg.TCallFrame("_root", 0);
  }
  void FormClose(platform::CloseAction&) override { Unpark(App().FindForm(Hint())); }
};

class TestMenu : public services::ActivityForm {
 public:
  explicit TestMenu(std::string name) : ActivityForm(std::move(name)) {
    Table().On("btnOpen", [this](const std::string&) {
      auto* activity = App().FindForm("frmTestAct");
      activity->SetHint(Name());
      OpenForm(activity);
    });
    Table().On("btnExit", [this](const std::string&) { Close(); });
  }
  // With this filter a right press on the movie is not passed on while the matching release is, as
  // the right-button test checks.
  void FormCreate() override { InstallRightClickFilter(); }
  void FormShow() override { services::ApplyScreenMode(*this); }
};

void StartTwoMenus() {
  // Set before any form is created or shown: windowed, with a 960 by 600 client area.
  services::Shell().ScreenMode = "NotFullScreen";
  services::Shell().WindowClientWidth = 960;
  services::Shell().WindowClientHeight = 600;
  App().CreateForm<TestMenu>("frmMenuA")->Show();
  App().CreateForm<TestMenu>("frmMenuB")->Show();
  App().CreateForm<TestActivity>();
}

TEST(HostContract, OpeningParksTheOpenerAndClosingBringsItBack) {
  // The 20 ms wait is split into 19 and 1 so the transcript shows the menu parked at time 20 and
  // not before.
  auto run = scriptcheck::Run(R"(start
cmd frmMenuA btnOpen
wait 19
wait 1
cmd frmTestAct btnexit
)",
                              StartTwoMenus);
  ASSERT_TRUE(run.ok) << run.error.message;
  // 960 x 600 client in a single border on 1920 x 1080: 966 x 629 at (477, 217)
  EXPECT_TRUE(scriptcheck::InOrder(run, {
                                            "0|frmMenuA|show",
                                            "0|frmMenuA|bounds|477|217|966|629",
                                            "0|frmTestAct|show",
                                            "0|frmTestAct|bounds|477|217|966|629",
                                            "0|frmTestAct.Flashbg|movie|Data/DLL/TEST.dll",
                                            "0|frmTestAct.Flashbg|set|strname|小狗",
                                            "0|frmTestAct.Flashbg|callframe|_root|0",
                                            "20|frmMenuA|bounds|-1443|217|966|629",
                                            "20|frmTestAct|close",
                                            "20|frmMenuA|bounds|477|217|966|629",
                                            "20|frmTestAct|hide",
                                        }));
  // Parking moves the menu left by the 1920 screen width, 477 - 1920 = -1443, keeping its top and
  // size.
  EXPECT_EQ(scriptcheck::Count(run, "*|frmMenuA|bounds|-1443|217|966|629"), 1)
      << "parked once, 20 ms after opening, not before";
  // Fails if the park is recorded at time 0, so it cannot happen at the moment of opening.
  EXPECT_FALSE(scriptcheck::InOrder(run, {"0|frmMenuA|bounds|-1443|217|966|629"}));
}

TEST(HostContract, AFormOpenedByTwoMenusReturnsToTheOneThatOpenedIt) {
  auto run = scriptcheck::Run(R"(start
cmd frmMenuA btnOpen
wait 20
cmd frmTestAct btnexit
cmd frmMenuB btnOpen
wait 20
cmd frmTestAct btnexit
)",
                              StartTwoMenus);
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(scriptcheck::InOrder(run, {
                                            "*|frmMenuA|bounds|-1443|217|966|629",
                                            "*|frmMenuA|bounds|477|217|966|629",
                                            "*|frmMenuB|bounds|-1443|217|966|629",
                                            "*|frmTestAct|close",
                                            "*|frmMenuB|bounds|477|217|966|629",
                                        }));
  // Only the menu that opened the activity is parked; menu A parks once, for its own open.
  EXPECT_EQ(scriptcheck::Count(run, "*|frmMenuA|bounds|-1443|217|966|629"), 1);
}

TEST(HostContract, CommandsCompareExactlyAndUnknownWordsDoNothing) {
  auto run = scriptcheck::Run(R"(start
cmd frmMenuA btnopen
cmd frmMenuA BTNOPEN
cmd frmMenuA btnnothing
wait 100
)",
                              StartTwoMenus);
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(scriptcheck::Count(run, "*|frmTestAct|show"), 0);
  // btnopen and BTNOPEN differ from btnOpen only in case, and none of the three words opens the
  // activity or parks the menu.
  EXPECT_EQ(scriptcheck::Count(run, "*|frmMenuA|bounds|-1443|217|966|629"), 0);
}

TEST(HostContract, ARightButtonPressNeverReachesTheMovie) {
  auto run = scriptcheck::Run(R"(start
mouse frmMenuA Flashbg rdown 10 20
mouse frmMenuA Flashbg down 5 6
)",
                              StartTwoMenus);
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(scriptcheck::Count(run, "*|frmMenuA.Flashbg|mouse|rdown|10|20"), 0);
  EXPECT_TRUE(scriptcheck::InOrder(
      run, {"*|frmMenuA.Flashbg|mouse|rup|10|20", "*|frmMenuA.Flashbg|mouse|down|5|6"}));
}

TEST(HostContract, MinimizingAnActivityMinimizesTheProgram) {
  auto run = scriptcheck::Run("start\nminimize frmMenuA\n", StartTwoMenus);
  ASSERT_TRUE(run.ok) << run.error.message;
  // Minimizing one form is recorded as the whole application minimizing.
  EXPECT_TRUE(scriptcheck::InOrder(run, {"*|Application|minimize"}));
}

TEST(HostContract, AModeSwitchTakesEffectOnTheNextShow) {
  auto run = scriptcheck::Run(R"(start
cmd frmMenuA btnOpen
wait 20
cmd frmTestAct btnexit
)",
                              [] {
                                StartTwoMenus();
                                // The mode changes after the menus are shown: menu A keeps its
                                // windowed bounds while the activity, shown later, fills the 1920
                                // by 1080 screen.
                                services::Shell().ScreenMode = "FullScreen";
                              });
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(scriptcheck::InOrder(
      run, {"0|frmMenuA|bounds|477|217|966|629", "0|frmTestAct|bounds|0|0|1920|1080",
            "20|frmMenuA|bounds|-1443|217|966|629"}));
}

TEST(Script, ABadLineStopsTheRunWithItsNumber) {
  const char* scripts[] = {"start\nwait\n",         "start\nfly away\n",
                           "start\nwait ten\n",     "start\ncmd \"unclosed\n",
                           "start\nanswer maybe\n", "start\ncmd frmNobody btnx\n"};
  for (const char* script : scripts) {
    auto run = scriptcheck::Run(script, StartTwoMenus);
    EXPECT_FALSE(run.ok) << script;
    EXPECT_EQ(run.error.line, 2) << script;
    EXPECT_FALSE(run.error.message.empty());
  }
}

TEST(Script, QuotedFieldsCarryBlanksAndEscapes) {
  auto run = scriptcheck::Run(
      "start\ncmd frmMenuA btnOpen\ncmd frmTestAct btnsay \"a b\\tc\\\"\"\n", StartTwoMenus);
  ASSERT_TRUE(run.ok) << run.error.message;
  // The quoted field reaches the handler as one argument with its blank inside and the escaped
  // quote as a plain quote character.
  EXPECT_TRUE(scriptcheck::InOrder(run, {"*|frmTestAct.Flashbg|set|said|a b\\tc\""}));
}

}  // namespace
