// Parking with fast hands: clicks that come before the 20 ms parking timer
// must never leave the program with no window on the screen.
#include <gtest/gtest.h>

#include "../TempAppDir.h"
#include "QualitySupport.h"
#include "app/Program.h"
#include "platform/Application.h"
#include "services/ActivityForm.h"

namespace {

using platform::App;

// An activity that learns its opener from its Hint, places itself when shown
// and can open a practice of its own.
class Activity : public services::ActivityForm {
 public:
  // btnexit closes the activity and btnpractice opens frmAct2 from it, so a practice can be opened
  // by an activity rather than by the menu.
  explicit Activity(std::string name) : ActivityForm(std::move(name)) {
    Table().On("btnexit", [this](const std::string&) { Close(); });
    Table().On("btnpractice", [this](const std::string&) { Open("frmAct2"); });
  }
  // Writes this form's name into the target's Hint before opening it, so the target's FormClose
  // can find and unpark its opener; every name passed here is one StartMenu creates.
  void Open(const std::string& name) {
    platform::Form* target = App().FindForm(name);
    target->SetHint(Name());
    OpenForm(target);
  }
  // Places the form at (0, 0) with 800 by 600 each time it is shown, so every open starts from the
  // same bounds.
  void FormShow() override { SetBounds(0, 0, 800, 600); }
  // Brings back whichever form opened this one, as recorded in Hint.
  void FormClose(platform::CloseAction&) override { Unpark(App().FindForm(Hint())); }
};

class Menu : public Activity {
 public:
  Menu() : Activity("frmMenu") {
    Table().On("btnOpen1", [this](const std::string&) { Open("frmAct1"); });
    Table().On("btnOpen2", [this](const std::string&) { Open("frmAct2"); });
  }
};

// Only the menu is shown; both activities exist hidden until opened.
void StartMenu() {
  App().CreateForm<Menu>()->Show();
  App().CreateForm<Activity>("frmAct1");
  App().CreateForm<Activity>("frmAct2");
}

struct Case {
  const char* name;
  std::vector<const char*> steps;
  // Names of the forms expected on screen after the final wait, in the order App().Forms() lists
  // them.
  std::vector<const char*> onScreenAtEnd;
};

void PrintTo(const Case& value, std::ostream* out) {
  *out << value.name;
}

class FastHands : public ::testing::TestWithParam<Case> {};

TEST_P(FastHands, SomethingStaysOnTheScreenAfterEveryStep) {
  const Case& c = GetParam();
  scriptcheck::TempAppDir dir;
  quality::Program program(dir.Path(), StartMenu);
  ASSERT_TRUE(program.Do("start"));
  for (const char* step : c.steps) {
    ASSERT_TRUE(program.Do(step)) << program.Problem();
    // The check runs after every single step, so even the moment between a click and the 20 ms
    // timer must leave a window on screen.
    ASSERT_TRUE(quality::SomethingOnScreen()) << "after '" << step << "'\n"
                                              << program.Transcript().Text();
  }
  // Gives pending timers time to fire before the final state is read.
  ASSERT_TRUE(program.Do("wait 100"));
  std::vector<std::string> onScreen;
  for (platform::Form* form : App().Forms()) {
    if (quality::OnScreen(*form)) onScreen.push_back(form->Name());
  }
  EXPECT_EQ(onScreen, std::vector<std::string>(c.onScreenAtEnd.begin(), c.onScreenAtEnd.end()));
}

// In ClosedBeforeTheMenuParked the exit comes before the wait; in the last case frmAct2 keeps
// frmAct1 in its Hint, so closing it brings back frmAct1, which is expected alone on screen.
INSTANTIATE_TEST_SUITE_P(
    Parking, FastHands,
    ::testing::Values(Case{"OpenWaitClose",
                           {"cmd frmMenu btnOpen1", "wait 20", "cmd frmAct1 btnexit"},
                           {"frmMenu"}},
                      Case{"ClosedBeforeTheMenuParked",
                           {"cmd frmMenu btnOpen1", "cmd frmAct1 btnexit", "wait 20"},
                           {"frmMenu"}},
                      Case{"TwoOpenedBeforeTheMenuParked",
                           {"cmd frmMenu btnOpen1", "cmd frmMenu btnOpen2", "wait 20",
                            "cmd frmAct2 btnexit", "wait 20", "cmd frmAct1 btnexit", "wait 20"},
                           {"frmMenu"}},
                      Case{"AnActivityClosedUnderItsPracticeAndOpenedAgain",
                           {"cmd frmMenu btnOpen1", "wait 20", "cmd frmAct1 btnpractice",
                            "cmd frmAct1 btnexit", "wait 20", "cmd frmMenu btnOpen1", "wait 20",
                            "cmd frmAct2 btnexit"},
                           {"frmAct1"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A window that starts left of the screen parks to a Left that still
// overlaps the screen; it must come back exactly where it was all the same.
struct Placement {
  const char* name;
  int screenWidth, screenHeight;
  int mainLeft;  // 0: where the program places it
};

void PrintTo(const Placement& value, std::ostream* out) {
  *out << value.name;
}

class LeftOfTheScreen : public ::testing::TestWithParam<Placement> {};

TEST_P(LeftOfTheScreen, MenusComeBackWhereTheyWere) {
  const Placement& p = GetParam();
  scriptcheck::TempAppDir dir;
  // With bFullScreen=0 the program places the main form itself, and on the 1080-wide portrait
  // screen that placement must have a negative Left, as the assertion below requires.
  dir.Write("Data/self/Set.ini", "[UserSet]\r\nbFullScreen=0\r\n");
  quality::Program program(dir.Path(), app::StartProgram, p.screenWidth, p.screenHeight);
  ASSERT_TRUE(program.Do("start")) << program.Problem();
  platform::Form* main = App().FindForm("frmMain");
  platform::Form* menu = App().FindForm("frmKtrw");
  // A nonzero mainLeft moves the main form there by hand; zero keeps the program's own placement.
  if (p.mainLeft) main->SetLeft(p.mainLeft);
  const int mainLeft = main->Left();
  ASSERT_LT(mainLeft, 0);
  ASSERT_TRUE(program.Do("cmd frmMain btnKTRW\nwait 20"));
  const int menuLeft = menu->Left();
  // Opening the picture menu parks the main form after its 20 ms wait, so its Left must have
  // changed.
  ASSERT_NE(main->Left(), mainLeft) << "the main menu parks";
  ASSERT_TRUE(program.Do("cmd frmKtrw btnJTGJ\nwait 20\ncmd frmktrwall btnexit\nwait 20"));
  // Opening and closing an activity from the picture menu brings that menu back to exactly its
  // earlier Left.
  EXPECT_EQ(menu->Left(), menuLeft);
  EXPECT_NE(main->Left(), mainLeft) << "the main menu stays parked under the picture menu";
  ASSERT_TRUE(program.Do("cmd frmKtrw btnExit\nwait 20"));
  // Leaving the picture menu unparks the main form to the exact negative Left it started from.
  EXPECT_EQ(main->Left(), mainLeft);
  EXPECT_TRUE(quality::OnScreen(*main));
}

INSTANTIATE_TEST_SUITE_P(Parking, LeftOfTheScreen,
                         ::testing::Values(Placement{"PortraitScreen", 1080, 1920, 0},
                                           Placement{"DraggedLeft", 1920, 1080, -200}),
                         [](const ::testing::TestParamInfo<Placement>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
