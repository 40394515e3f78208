/*
 * Drives the puzzle camp's spot-the-difference, memory and tangram forms through scripted sessions
 * and checks the transcript the program writes. Each test builds a Fixture, whose temporary app
 * folder holds a full-screen Set.ini and four placeholder sound files. It then runs its steps
 * after a fixed prefix that starts the program and opens the camp menu. Assertions read the
 * resulting lines by pattern through Count, by order through InOrder, or by position through
 * LinesWith.
 */
#include <gtest/gtest.h>

#include "../../ScriptCheck.h"
#include "../../TempAppDir.h"
#include "app/Program.h"

namespace {

using scriptcheck::Count;
using scriptcheck::InOrder;
using scriptcheck::TempAppDir;

// Each test gets its own folder, so a sound or setting written here cannot leak into another test.
struct Fixture {
  TempAppDir dir;
  Fixture() {
    dir.Write("Data/self/Set.ini", "[UserSet]\r\nbFullScreen=1\r\n");
    // Sounds that do not decode still play, for ten seconds.
    for (const char* sound : {"biaoti/jylcgsm", "biaoti/zbt", "bguse/guoguan", "bguse/think0"}) {
      dir.Write(std::string("Data/sound/") + sound + ".mp3", "sound");
    }
  }
  scriptcheck::Result Run(const std::string& steps) const {
    headless::SessionOptions options;
    options.appDir = dir.Path();
    // The steps are appended after the prefix, so they can assume the camp menu is already open.
    return scriptcheck::Run("start\ncmd frmMain btnYZXLY\nwait 20\n" + steps, app::StartProgram,
                            options);
  }
};

// The lines of the transcript holding `text`, by number.
std::vector<int> LinesWith(const scriptcheck::Result& run, const std::string& text) {
  // Returns zero-based indexes into run.lines in ascending order, found by plain substring match;
  // comparing two of them shows which event came first, and an empty vector means the text never
  // appeared.
  std::vector<int> at;
  for (int i = 0; i < static_cast<int>(run.lines.size()); ++i) {
    if (run.lines[i].find(text) != std::string::npos) at.push_back(i);
  }
  return at;
}

TEST(SpotTheDifference, TheDrawnOrderRotatesAndWraps) {
  Fixture f;
  // Entries left 5, 4, 3, 2, 1: frames 5, 1, 9, 3, 7.
  std::string steps = "draw 2 0 2 0 0\ncmd frmyzxly btnzbt\nwait 20\n";
  for (int i = 0; i < 5; ++i) steps += "cmd frmzbt btngood\n";
  auto run = f.Run(steps);
  ASSERT_TRUE(run.ok) << run.error.message;
  std::vector<std::string> expected = {"*|frmzbt|show"};
  // The opening frame plus one per good tap makes six; the last one, 5 again, shows the order
  // wrapping back to its start.
  for (const char* frame : {"5", "1", "9", "3", "7", "5"}) {
    expected.push_back(std::string("*|frmzbt.Flashbg|goto|") + frame);
    expected.push_back(std::string("*|frmzbt.Flashbg|callframe|_root|") + frame);
  }
  EXPECT_TRUE(InOrder(run, expected)) << run.Text();
  // The title sound plays only once, on opening, not once per picture.
  EXPECT_EQ(LinesWith(run, "biaoti/zbt.mp3").size(), 1u) << run.Text();
  EXPECT_EQ(Count(run, "*|frmzbt|journal|answer|益智训练营|找不同|*|right|*"), 5);
}

TEST(SpotTheDifference, AWrongTapAsksToThinkAndTheCloseBoxBringsTheMenuBack) {
  Fixture f;
  auto run = f.Run("cmd frmyzxly btnzbt\nwait 20\ndraw 0\ncmd frmzbt btnwrong\nclose frmzbt\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(LinesWith(run, "bguse/think0.mp3").size(), 1u) << run.Text();
  EXPECT_TRUE(InOrder(run, {"*|frmzbt|close", "*|frmyzxly|bounds|*", "*|frmzbt|free"}))
      << run.Text();
}

TEST(MemoryGame, BeginSilencesTheInstructionsAndTheyCanBeHeardAgain) {
  Fixture f;
  auto run = f.Run(
      "cmd frmyzxly btnjyl\nwait 20\ncmd frmjyl btnbegin\ncmd frmjyl btnshuming\n"
      "cmd frmjyl btn_success\ncmd frmjyl btnexit\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  auto instructions = LinesWith(run, "biaoti/jylcgsm.mp3");
  // The tabs round each word make only an audio stop event count, not some other line that happens
  // to contain "stop".
  auto stops = LinesWith(run, "\taudio\tstop\t");
  auto passed = LinesWith(run, "bguse/guoguan.mp3");
  ASSERT_EQ(instructions.size(), 2u) << run.Text();
  ASSERT_FALSE(stops.empty()) << run.Text();
  // The stop has to fall between the two plays: after the instructions start on opening and before
  // btnshuming plays them again, which is what btnbegin silencing them means here.
  EXPECT_GT(stops.front(), instructions[0]);
  EXPECT_LT(stops.front(), instructions[1]);
  ASSERT_EQ(passed.size(), 1u);
  EXPECT_TRUE(InOrder(run, {"*|frmjyl|close", "*|frmyzxly|bounds|*", "*|frmjyl|free"}))
      << run.Text();
  EXPECT_EQ(Count(run, "*|frmjyl|journal|answer|益智训练营|记忆力|*|right|*"), 1);
}

TEST(Tangram, OpensOverTheMenuAnswersOnlyExitAndBringsTheMenuBack) {
  Fixture f;
  auto run = f.Run(
      "cmd frmyzxly btnqqb\nwait 20\ncmd frmqqb btnwrong\ncmd frmqqb btngood\n"
      "cmd frmqqb btnexit\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"*|frmqqb|caption|七巧板", "*|frmqqb.Flashbg|movie|Data/systxt/QQB.dat",
                            "*|frmqqb|show", "*|frmyzxly|bounds|-1920|*", "*|frmqqb|close",
                            "*|frmyzxly|bounds|0|*", "*|frmqqb|free"}))
      << run.Text();
  // The movie plays its own sounds; the form starts none (the music is the
  // main menu's, from the start) and answers nothing else.
  auto shown = LinesWith(run, "\tfrmqqb\tshow");
  // A stream started before the form shows belongs to the main menu's music; any stream after it
  // would be the form's own.
  auto sounds = LinesWith(run, "\taudio\tstream\t");
  ASSERT_EQ(shown.size(), 1u) << run.Text();
  EXPECT_TRUE(sounds.empty() || sounds.back() < shown.front()) << run.Text();
  EXPECT_EQ(Count(run, "*|frmqqb.Flashbg|goto|*"), 0) << run.Text();
  EXPECT_EQ(Count(run, "*|frmqqb|journal|open|益智训练营|七巧板"), 1) << run.Text();
}

}  // namespace
