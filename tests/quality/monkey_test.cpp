// The monkey finds what it is there to find (a window lost off the screen, a
// saved setting gone, an exception leaving a handler), leaves a script that
// replays the problem, and repeats itself exactly for one seed.
#include "frontend/headless/Monkey.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "../ScriptCheck.h"
#include "../TempAppDir.h"
#include "QualitySupport.h"
#include "activities/photocard/PhotoCard.h"
#include "app/Program.h"
#include "platform/Application.h"
#include "platform/IniFile.h"
#include "services/ActivityForm.h"

namespace {

using platform::App;
using scriptcheck::TempAppDir;

// A main form with one fault behind one of its words.
class FaultyMenu : public services::ActivityForm {
 public:
  // btnok does nothing, btnExit closes the form and btnfault runs whatever the static fault holds,
  // so each test picks its fault by assigning fault before starting the monkey.
  FaultyMenu() : ActivityForm("frmFaulty") {
    SetBounds(0, 0, 800, 600);
    Table().On("btnok", [](const std::string&) {});
    Table().On("btnExit", [this](const std::string&) { Close(); });
    Table().On("btnfault", [this](const std::string&) { fault(*this); });
  }
  // Shared by every FaultyMenu; the handler calls it with the form that received the command.
  static inline std::function<void(FaultyMenu&)> fault;
};

void StartFaulty() {
  App().CreateForm<FaultyMenu>()->Show();
}

// A form with one jigsaw piece and its slot: dropping the piece into the slot
// is the fault the monkey is to find.
class PieceBoard : public services::ActivityForm {
 public:
  // The panel starts at (20, 20) and the slot at (500, 300), both 57 by 43. A drag moves the panel
  // to the drop point, and a drop within 4 pixels of the slot on both axes, such as (503, 298),
  // moves the form to Left -5000, while (505, 300) does not.
  PieceBoard()
      : ActivityForm("frmPieces"), pnl(this, "pnl1"), img(&pnl, "img1"), slot(this, "pimg1") {
    SetBounds(0, 0, 800, 600);
    Table().On("btnok", [](const std::string&) {});
    pnl.SetBounds(20, 20, 57, 43);
    img.SetBounds(0, 0, 57, 43);
    slot.SetBounds(500, 300, 57, 43);
    img.OnDrag = [this](int x, int y) {
      pnl.SetBounds(x, y, 57, 43);
      if (std::abs(x - slot.Left()) < 5 && std::abs(y - slot.Top()) < 5) SetLeft(-5000);
    };
  }
  // Declared in this order because members are built in declaration order and img is created
  // inside pnl, so pnl must exist first.
  platform::Panel pnl;
  platform::Image img;
  platform::Panel slot;
};

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Reads the whole file as raw bytes.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct MonkeyRun {
  headless::MonkeyResult result;
  std::string log;
};

MonkeyRun Monkey(const TempAppDir& dir, std::uint32_t seed, long steps,
                 std::function<void()> start = StartFaulty) {
  headless::MonkeyOptions options;
  options.steps = steps;
  options.seed = seed;
  options.session.appDir = dir.Path();
  options.replayPath = (dir.Root() / "replay.txt").string();
  std::ostringstream log;
  MonkeyRun run{headless::RunMonkey(options, std::move(start), log), ""};
  // Taken after RunMonkey returns, so the log holds the whole run.
  run.log = log.str();
  return run;
}

TEST(Monkey, FindsAWindowLeftOffTheScreenAndLeavesAScriptThatReplaysIt) {
  TempAppDir dir;
  FaultyMenu::fault = [](FaultyMenu& menu) { menu.SetLeft(-5000); };
  MonkeyRun run = Monkey(dir, 3, 2000);
  ASSERT_FALSE(run.result.ok);
  EXPECT_NE(run.result.problem.find("no window is left on the screen"), std::string::npos)
      << run.result.problem;
  EXPECT_NE(run.log.find("seed 3"), std::string::npos) << run.log;
  EXPECT_NE(run.log.find("cmd frmFaulty btnfault"), std::string::npos) << run.log;

  std::string replay = Read(run.result.replayPath);
  // Replays the saved script in the same folder with the same seed; the lambda called in place
  // builds the session options.
  auto again = scriptcheck::Run(replay, StartFaulty, [&] {
    headless::SessionOptions options;
    options.appDir = dir.Path();
    options.seed = 3;
    return options;
  }());
  ASSERT_TRUE(again.ok) << again.error.message;
  // Drops the first tab-separated field of the last transcript line and compares the rest, so the
  // replay must end with the form's move to -5000.
  EXPECT_EQ(again.lines.back().substr(again.lines.back().find('\t') + 1),
            "frmFaulty\tbounds\t-5000\t0\t800\t600")
      << "the replay ends where the monkey stopped";
}

TEST(Monkey, FindsAMainFormFreedWithoutEndingTheProgram) {
  TempAppDir dir;
  // Frees the main form from inside its own command handler.
  FaultyMenu::fault = [](FaultyMenu& menu) { menu.Release(); };
  MonkeyRun run = Monkey(dir, 11, 2000);
  ASSERT_FALSE(run.result.ok);
  EXPECT_EQ(run.result.problem, "the main form is gone while the program runs on");
}

TEST(Monkey, FindsASavedSettingThatDidNotStay) {
  TempAppDir dir;
  dir.Write("Data/self/Set.ini", "[UserSet]\r\nUser_Name=kept\r\n");
  // The program writes bNormal=1, then the file is rewritten without it, so the monkey finds the
  // value missing when it checks.
  FaultyMenu::fault = [&dir](FaultyMenu&) {
    platform::IniFile(App().AppDir() + "Data\\self\\Set.ini")
        .WriteString("UserSet", "bNormal", "1");
    dir.Write("Data/self/Set.ini", "[UserSet]\r\nUser_Name=kept\r\n");  // behind the program's back
  };
  MonkeyRun run = Monkey(dir, 4, 3000);
  ASSERT_FALSE(run.result.ok);
  EXPECT_NE(run.result.problem.find("Set.ini lost [userset] bnormal: expected '1'"),
            std::string::npos)
      << run.result.problem;
}

TEST(Monkey, FindsAProfileEntryTheProgramDropped) {
  TempAppDir dir;
  dir.Write("Data/self/Set.ini", "[UserSet]\r\nUser_Name=kept\r\nUser_Age=6\r\n");
  // Both user entries are dropped, so the expected message stops at the common prefix user_ and
  // either one satisfies it.
  FaultyMenu::fault = [&dir](FaultyMenu&) { dir.Write("Data/self/Set.ini", "[UserSet]\r\n"); };
  MonkeyRun run = Monkey(dir, 5, 3000);
  ASSERT_FALSE(run.result.ok);
  EXPECT_NE(run.result.problem.find("Set.ini lost [userset] user_"), std::string::npos)
      << run.result.problem;
}

TEST(Monkey, FindsALineNoWriteCouldHaveMade) {
  TempAppDir dir;
  dir.Write("Data/self/Set.ini", "[UserSet]\r\nUser_Name=kept\r\n");
  FaultyMenu::fault = [&dir](FaultyMenu&) {
    // Appends bytes and text that form no key=value line.
    dir.Write("Data/self/Set.ini", "[UserSet]\r\nUser_Name=kept\r\n\x01\x02 half a line");
  };
  MonkeyRun run = Monkey(dir, 9, 3000);
  ASSERT_FALSE(run.result.ok);
  EXPECT_NE(run.result.problem.find("a line the program cannot have written"), std::string::npos)
      << run.result.problem;
}

TEST(Monkey, ReportsAnExceptionThatEscapesAHandler) {
  TempAppDir dir;
  FaultyMenu::fault = [](FaultyMenu&) { throw std::out_of_range("row 7 of 3"); };
  MonkeyRun run = Monkey(dir, 6, 2000);
  ASSERT_FALSE(run.result.ok);
  EXPECT_NE(run.result.problem.find("an exception escaped the program: row 7 of 3"),
            std::string::npos)
      << run.result.problem;
}

TEST(Monkey, StartsTheProgramAgainWhenTheMainFormCloses) {
  TempAppDir dir;
  FaultyMenu::fault = [](FaultyMenu&) {};
  // With a fault that does nothing the run must succeed with all 3000 steps done, and closing the
  // main form must have made the monkey start the program again at least once.
  MonkeyRun run = Monkey(dir, 7, 3000);
  ASSERT_TRUE(run.result.ok) << run.log;
  EXPECT_EQ(run.result.performed, 3000);
  EXPECT_GT(run.result.restarts, 0);
  std::string replay = Read(run.result.replayPath);
  // rfind from position 0 only tests whether the replay begins with this header, whose start
  // number equals the count of restarts.
  EXPECT_EQ(
      replay.rfind("# qinghe monkey, seed 7, start " + std::to_string(run.result.restarts), 0), 0u)
      << "the replay holds the steps since the last start";
}

// A main form that never closes and asks with a modal dialog.
class Dialog : public platform::Form {
 public:
  Dialog() : platform::Form("frmAsk"), Button5(this, "Button5") {
    SetBounds(100, 100, 300, 200);
    Button5.SetBounds(10, 10, 80, 30);
    // Clicking Button5 ends the modal dialog with mrOk.
    Button5.OnClick = [this] { SetModalResult(platform::mrOk); };
  }
  platform::Button Button5;
};

class AskingMenu : public services::ActivityForm {
 public:
  AskingMenu() : ActivityForm("frmAsking") {
    SetBounds(0, 0, 800, 600);
    Table().On("btnask", [](const std::string&) {
      // Shows the dialog modally only if StartAsking created it.
      if (auto* dialog = App().FindForm("frmAsk")) dialog->ShowModal();
    });
  }
  // Cancels every close, so the main form stays and the run can require zero restarts.
  void FormClose(platform::CloseAction& action) override { action = platform::CloseAction::None; }
};

void StartAsking() {
  App().CreateForm<AskingMenu>()->Show();
  App().CreateForm<Dialog>();
}

TEST(Monkey, AModalFormTakesTheNextStepsAndTheReplayDoesTheSame) {
  TempAppDir dir;
  MonkeyRun run = Monkey(dir, 10, 3000, StartAsking);
  ASSERT_TRUE(run.result.ok) << run.log;
  ASSERT_EQ(run.result.restarts, 0);
  // More than ten dialogs must have been shown modally during the run.
  EXPECT_GT(run.result.modalForms, 10);
  headless::SessionOptions options;
  options.appDir = dir.Path();
  options.seed = 10;
  auto again = scriptcheck::Run(Read(run.result.replayPath), StartAsking, options);
  ASSERT_TRUE(again.ok) << again.error.message;
  long modals = 0, okays = 0;
  for (const std::string& line : again.lines) {
    // Each comparison adds 1 or 0; lines with 1 after the modal field are counted as dialogs
    // answered.
    modals += line.find("\tfrmAsk\tmodal\t") != std::string::npos;
    okays += line.find("\tfrmAsk\tmodal\t1") != std::string::npos;
  }
  // The replay must show exactly as many modal dialogs as the monkey reported.
  EXPECT_EQ(modals, run.result.modalForms);
  EXPECT_GT(okays, 0) << "some dialogs were answered with their button";
}

TEST(Monkey, DragsAPieceOntoItsPlace) {
  TempAppDir dir;
  MonkeyRun run = Monkey(dir, 5, 3000, [] { App().CreateForm<PieceBoard>()->Show(); });
  ASSERT_FALSE(run.result.ok) << run.log;
  EXPECT_NE(run.result.problem.find("no window is left on the screen"), std::string::npos)
      << run.result.problem;
  // The log must name a drag of img1 on frmPieces, so the fault was reached by dragging.
  EXPECT_NE(run.log.find("drag frmPieces img1 "), std::string::npos) << run.log;
  EXPECT_GT(run.result.dragsOntoPlaces, 0);
  // Drops onto the slot are counted among all drags, so they can never outnumber them.
  EXPECT_GE(run.result.drags, run.result.dragsOntoPlaces);
}

TEST(Monkey, OneSeedGivesTheSameSteps) {
  TempAppDir first, second, other;
  // Two runs with seed 21 in different folders and one with seed 22, all starting the real
  // program.
  MonkeyRun a = Monkey(first, 21, 1500, app::StartProgram);
  MonkeyRun b = Monkey(second, 21, 1500, app::StartProgram);
  MonkeyRun c = Monkey(other, 22, 1500, app::StartProgram);
  ASSERT_TRUE(a.result.ok) << a.log;
  ASSERT_TRUE(b.result.ok) << b.log;
  // The folders differ in name only, and so do the paths the monkey picks there.
  auto replay = [](const TempAppDir& dir, const MonkeyRun& run) {
    std::string text = Read(run.result.replayPath);
    // Replaces every occurrence of the folder's path with DIR/, so runs in different folders can
    // be compared byte for byte.
    for (std::size_t at; (at = text.find(dir.Path())) != std::string::npos;) {
      text.replace(at, dir.Path().size(), "DIR/");
    }
    return text;
  };
  EXPECT_EQ(replay(first, a), replay(second, b));
  EXPECT_EQ(a.result.restarts, b.result.restarts);
  // A different seed must lead to different steps.
  EXPECT_NE(replay(first, a), replay(other, c));
}

TEST(Monkey, TheProgramKeepsItsProfileThroughThousandsOfSteps) {
  TempAppDir dir;
  // 小明 in code page 936, and sections the program never writes.
  std::string settings =
      "[UserSet]\r\nUser_Name=\xd0\xa1\xc3\xf7\r\nUser_Age=6\r\nbFullScreen=1\r\n"
      "[XHZSet]\r\nRemChinese=7\r\n[JZW]\r\nicur=12\r\n[Parent]\r\nnote=keep me\r\n";
  dir.Write("Data/self/Set.ini", settings);
  MonkeyRun run = Monkey(dir, 8, 4000, app::StartProgram);
  ASSERT_TRUE(run.result.ok) << run.log;
  // At least five entries checked for each start, the first one plus every restart; for example 2
  // restarts require 15 checks.
  EXPECT_GE(run.result.settingsChecked, 5 * (run.result.restarts + 1))
      << "every entry was checked at every start";
  platform::IniFile ini(dir.Path() + "Data/self/Set.ini");
  // The photo card saves names the monkey typed (each write was checked at
  // the next start); whatever it left reads back as the card keeps a name.
  std::string name = ini.ReadString("UserSet", "User_Name", "");
  // Whatever name is left must already be in the form the photo card stores, so storing it again
  // changes nothing.
  EXPECT_EQ(photocard::Storable(name), name);
  // The age is still 6 exactly when the name is still the original one.
  EXPECT_EQ(ini.ReadString("UserSet", "User_Age", "") == "6", name == "小明");
  // A section the program never writes must come through every run untouched.
  EXPECT_EQ(ini.ReadString("Parent", "note", ""), "keep me");
}

}  // namespace
