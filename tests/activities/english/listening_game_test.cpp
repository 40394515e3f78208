/*
 * These tests play the listening game. A letter is spoken, four labels with pictures fall, and one
 * of the labels holds that letter. OpenGame queues draws that fix a turn's tops, letters and
 * answer place before the chooser opens the game at 60 ms. The tests then click labels or
 * pictures, wait, and check the captions, sounds, visibility and the progress status line, whose
 * changes ProgressLines counts.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "EnglishTestSupport.h"

namespace {

using englishtest::Fields;
using englishtest::Fixture;
using englishtest::ToChooser;
using scriptcheck::Count;
using scriptcheck::InOrder;

// The game shows at 60 ms. The draws of a turn: four tops (-30 + draw), then
// the letter heard, the second (drawn again when it equals the first), the
// third and the fourth (drawn until new), and the place of the answer.
std::string OpenGame(const std::string& draws) {
  // The draws are queued before the click, so the game's first turn consumes them.
  return ToChooser + "draw " + draws + "\nclick frmABCChoise btn_listen\n";
}

const std::string State = "*|frmabcgame.lblstate|caption|";

// How many times the progress line changed.
int ProgressLines(const scriptcheck::Result& run) {
  int count = 0;
  for (const std::string& line : run.lines) {
    auto f = Fields(line);
    // Each scored answer rewrites the status with this progress text, so the count gives the
    // number of answers scored.
    if (f.size() == 4 && f[1] == "frmabcgame.lblstate" && f[3].rfind("已经做了", 0) == 0) ++count;
  }
  return count;
}

TEST(ListeningGame, AWorkedTurnSpeaksTheLetterAndPutsItInPlace) {
  Fixture fixture;
  // Heard A; second A again, so 1 + 5 = G; H; D; place 3: the labels read D G H A.
  auto run = fixture.Run(OpenGame("10 20 30 40 0 0 5 7 3 3"));
  ASSERT_TRUE(run.ok) << run.error.message;
  // The tops are -30+10 for imga and -30+40 for imgd. The heard letter is spoken, and place 3 puts
  // it on lbld.
  EXPECT_TRUE(
      InOrder(run, {"60|frmabcgame|show", "60|frmabcgame.imga|bounds|432|-20|96|96",
                    "60|frmabcgame.imgd|bounds|1392|10|96|96",
                    "60|audio|stream|*|DATA/Sound/word/a.mp3", "60|frmabcgame.lbla|caption|D",
                    "60|frmabcgame.lblb|caption|G", "60|frmabcgame.lblc|caption|H",
                    "60|frmabcgame.lbld|caption|A", "60|frmabcgame.lbld|visible|true"}));
}

TEST(ListeningGame, AWrongClickLeavesOnlyTheRightLetterForASecond) {
  Fixture fixture;
  auto run = fixture.Run(OpenGame("10 20 30 40 0 0 5 7 3 3") +
                         "wait 10\nclick frmabcgame lblb\nclick frmabcgame lbld\nwait 999\n"
                         "draw 0 0 0 0 25 25 4 25 9 1 0\nwait 1\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // A wrong answer counts and plays wrong.mp3, then hides every label and picture except the
  // answer's.
  EXPECT_TRUE(InOrder(
      run, {"70|" + State.substr(2) + "已经做了[1]个字母的练习，做对[0]题，做错[1]",
            "70|audio|stream|*|DATA/Sound/bguse/wrong.mp3", "70|frmabcgame.imga|visible|false",
            "70|frmabcgame.lbla|visible|false", "70|frmabcgame.lblc|visible|false",
            // Z heard; second Z again, so E; Z again, so J; B; place 0.
            "1070|audio|stream|*|DATA/Sound/word/z.mp3", "1070|frmabcgame.lbla|caption|Z",
            "1070|frmabcgame.lblb|caption|E", "1070|frmabcgame.lblc|caption|J",
            "1070|frmabcgame.lbld|caption|B", "1070|frmabcgame.lbla|visible|true"}));
  EXPECT_EQ(Count(run, "70|frmabcgame.lbld|visible|false"), 0);
  EXPECT_EQ(Count(run, "70|frmabcgame.imgd|visible|false"), 0);
  // The second click, made while the answer was showing, was not scored.
  EXPECT_EQ(ProgressLines(run), 1) << "a click while the answer is shown counts nothing";
  // The letters stand still for the second.
  EXPECT_EQ(Count(run, "1000|frmabcgame.imgd|bounds|*"), 0);
}

TEST(ListeningGame, ARightClickExplodesThereAndTheNextLetterComesAfter400Ms) {
  Fixture fixture;
  auto run = fixture.Run(OpenGame("10 20 30 40 0 0 5 7 3 3") +
                         "wait 30\nclick frmabcgame imgd\nclick frmabcgame lbld\nwait 399\n"
                         "draw 0 0 0 0 25 25 4 25 9 0 0\nwait 1\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // imgd has fallen from 10 to 13 by 90 ms, so the explosion starts there. Then the labels and
  // pictures move up to -200 until the next turn.
  EXPECT_TRUE(InOrder(
      run,
      {"90|" + State.substr(2) + "已经做了[1]个字母的练习，做对[1]题，做错[0]",
       "90|frmabcgame.flashword|bounds|1392|13|178|152", "90|frmabcgame.flashword|visible|true",
       "90|frmabcgame.flashword|play", "90|audio|stream|*|DATA/Sound/bguse/ding.mp3",
       "90|frmabcgame.imga|bounds|432|-200|96|96", "90|frmabcgame.lbld|bounds|1392|-200|96|96",
       "490|audio|stream|*|DATA/Sound/word/z.mp3", "490|frmabcgame.lbla|caption|Z"}));
  EXPECT_EQ(ProgressLines(run), 1) << "the picture alone does not answer";
  // No sound at 489 ms shows that the next letter waits the full 400 ms.
  EXPECT_EQ(Count(run, "489|audio|stream|*"), 0);
}

TEST(ListeningGame, DoingNothingCountsAWrongAnswerWhenTheLastLetterReachesTheBar) {
  Fixture fixture;
  auto run = fixture.Run(OpenGame("10 20 30 40 20 3 4 5 0") + "wait 12000\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  int bar = -1;
  for (const std::string& line : run.lines) {
    auto f = Fields(line);
    // The bar's top comes from the fifth field of the bottom panel's bounds.
    if (f.size() == 7 && f[1] == "frmabcgame.pnlbottom" && f[2] == "bounds") bar = std::stoi(f[4]);
  }
  ASSERT_GT(bar, 100) << run.Text();
  // imgd starts at 10 and moves 1 px every 10 ms; the tick after it reaches the bar counts.
  std::string at = std::to_string(60 + 10 * (bar - 10 + 1));
  EXPECT_TRUE(
      InOrder(run, {at + "|" + State.substr(2) + "已经做了[1]个字母的练习，做对[0]题，做错[1]",
                    at + "|audio|stream|*"}));
  EXPECT_EQ(ProgressLines(run), 1);
}

// Over many turns the four letters differ and one of them is the one heard.
TEST(ListeningGame, TheFourLettersAreDistinctAndHoldTheOneHeard) {
  Fixture fixture;
  // Every turn clicks lbla and waits a second, so a new turn begins whether the click was right or
  // wrong.
  std::string script = OpenGame("0") + "wait 10\n";
  for (int turn = 0; turn < 60; ++turn) script += "click frmabcgame lbla\nwait 1000\n";
  auto run = fixture.Run(script);
  ASSERT_TRUE(run.ok) << run.error.message;
  std::map<std::string, std::string> captions;
  std::string heard;
  int turns = 0;
  // Each check runs when the next spoken letter starts, on the captions left by the previous turn.
  // The first sound has nothing to check yet.
  auto check = [&] {
    if (heard.empty()) return;
    std::set<std::string> shown;
    for (const auto& [label, caption] : captions) shown.insert(caption);
    EXPECT_EQ(shown.size(), 4u) << "turn " << turns;
    EXPECT_EQ(shown.count(heard), 1u) << "turn " << turns << " heard " << heard;
    ++turns;
  };
  for (const std::string& line : run.lines) {
    auto f = Fields(line);
    if (f.size() == 4 && f[2] == "caption" && f[1].rfind("frmabcgame.lbl", 0) == 0 &&
        f[1] != "frmabcgame.lblstate") {
      captions[f[1]] = f[3];
    }
    if (f.size() == 5 && f[1] == "audio" && f[2] == "stream" &&
        f[4].find("/word/") != std::string::npos) {
      check();
      std::string file = f[4].substr(f[4].rfind('/') + 1);
      // The heard letter is the first character of the sound file's name, in uppercase, so a.mp3
      // gives A.
      heard = std::string(1, static_cast<char>(file[0] - 'a' + 'A'));
    }
  }
  // This checks the last turn, which no later sound follows.
  check();
  EXPECT_GE(turns, 60);
}

TEST(ListeningGame, TheCloseBoxStopsTheGameAndFreesIt) {
  Fixture fixture;
  auto run =
      fixture.Run(OpenGame("10 20 30 40 0 0 5 7 3 3") + "wait 100\nclose frmabcgame\nwait 3000\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // The close at 160 ms gives back the letters menu stopped at frame 0 and frees the game.
  EXPECT_TRUE(InOrder(
      run, {"160|frmabcgame|close", "160|frmkxxzm|bounds|0|0|1920|1080",
            "160|frmkxxzm.Flashbg|goto|0", "160|frmkxxzm.Flashbg|stop", "*|frmabcgame|free"}));
  for (const std::string& line : run.lines) {
    auto f = Fields(line);
    // The game writes nothing after 160 ms, which shows that its timers stopped.
    if (f.size() > 2 && f[1].rfind("frmabcgame", 0) == 0) {
      EXPECT_LE(std::stoi(f[0]), 160) << line;
    }
  }
}

}  // namespace
