/*
 * These tests play the keyboard letter game through scripts. Queued draw values fix where each of
 * the eleven falling labels, lbl1 to lbl11, spawns, and keys, clicks and waits then check hits,
 * misses, speed changes, timed runs and closing. Letter holds one label's spawn, Spawns turns a
 * map of labels into the draw text, and OpenGame queues two full sets before opening the game, one
 * for each of the two spawns the game makes at startup. Summary builds the expected status line
 * from the total, the wrong count and the percentage. At the middle speed the game ticks every 38
 * ms, and each tick moves a letter down by its step plus 1 px.
 */
#include <gtest/gtest.h>

#include <map>

#include "EnglishTestSupport.h"

namespace {

using englishtest::Fields;
using englishtest::Fixture;
using englishtest::ToChooser;
using scriptcheck::Count;
using scriptcheck::InOrder;

// The draws that place one letter: its character (0-25 A-Z, 26-35 0-9), its
// left, its top within the spawn band (0 is the band's top: -250 for lbl1 to
// lbl9 at a restart, so 169 puts a letter at -81) and its step (0 is 1 px).
struct Letter {
  // A label with no entry draws character 35, which is the digit 9, at left 0, at the band's top,
  // with step 0.
  int character = 35;
  int left = 0;
  int top = 0;
  int step = 0;
};

std::string Spawns(const std::map<int, Letter>& letters) {
  std::string draws;
  // Labels 1 to 11 go in order, four values each, so one set is 44 numbers whether or not the map
  // names a label.
  for (int i = 1; i <= 11; ++i) {
    auto found = letters.find(i);
    Letter letter = found == letters.end() ? Letter{} : found->second;
    for (int value : {letter.character, letter.left, letter.top, letter.step}) {
      draws += " " + std::to_string(value);
    }
  }
  return draws;
}

// The game shows at 60 ms; its first fall tick comes 38 ms later. The show
// spawns every letter twice (the restart, then the show itself).
std::string OpenGame(const std::map<int, Letter>& letters = {}) {
  // The draws are queued before the click, so the game's restart spawn and its show spawn both
  // consume them.
  return ToChooser + "draw" + Spawns(letters) + Spawns(letters) +
         "\nclick frmABCChoise btn_keyboard\n";
}

const std::string State = "frmABCKeyboard.lblstate|caption|";

std::string Summary(int total, int wrong, int percent) {
  return "共输入：[" + std::to_string(total) + "]个字母，有[" + std::to_string(wrong) +
         "]个不正确，正确率：【" + std::to_string(percent) + "%】";
}

// Letters map to 0-25 and digits start at 26, so 7 is 26+7 = 33.
constexpr int A = 0, B = 1, C = 2, D = 3, E = 4, Seven = 33;
// The band's top is -250, so -250 + 169 = -81.
constexpr int AtTheBandsFoot = 169;  // top -81

TEST(KeyboardGame, OpensFullScreenAtTheMiddleSpeedWithItsLettersFalling) {
  // The game is started from windowed settings to show that it still opens full screen.
  Fixture fixture(false);
  auto run =
      fixture.Run(OpenGame({{1, {A, 100, AtTheBandsFoot, 0}}, {2, {B, 300, 0, 1}}}) + "wait 76\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // lbl1 falls 1 px a tick, from -81 to -80 to -79. lbl2, with step 1, falls 2 px a tick, from
  // -250 to -248.
  EXPECT_TRUE(InOrder(
      run, {"60|frmABCKeyboard|show", "60|" + State + "转换字母下落速度为：[一般]，重新记录数据。",
            "60|frmABCKeyboard.lbl1|caption|A", "60|frmABCKeyboard.lbl1|bounds|100|-81|80|80",
            "98|frmABCKeyboard.lbl1|bounds|100|-80|80|80",
            "98|frmABCKeyboard.lbl2|bounds|300|-248|80|80",
            "136|frmABCKeyboard.lbl1|bounds|100|-79|80|80"}));
  EXPECT_EQ(Count(run, "*|frmABCKeyboard|bounds|0|0|1920|1080"), 1)
      << "full screen in window mode too";
}

TEST(KeyboardGame, AKeyHitsTheFirstShowingLetterOnly) {
  Fixture fixture;
  // lbl1 and lbl2 both show A at -81; 32 ticks later (1276 ms) both can be hit.
  auto run =
      fixture.Run(OpenGame({{1, {A, 100, AtTheBandsFoot, 0}}, {2, {A, 500, AtTheBandsFoot, 0}}}) +
                  "wait 1216\nkey frmABCKeyboard a\nkey frmABCKeyboard A\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // A hit clears the caption and puts an explosion of 178x152 at the letter's left and top, using
  // flashword for the first and flashword2 for the next. Only then is the status updated and the
  // ding played.
  EXPECT_TRUE(InOrder(
      run,
      {"1276|frmABCKeyboard.lbl1|caption|", "1276|frmABCKeyboard.flashword|bounds|100|-49|178|152",
       "1276|frmABCKeyboard.flashword|visible|true", "1276|frmABCKeyboard.flashword|play",
       "1276|" + State + Summary(1, 0, 100), "1276|audio|stream|*|Data/sndsoft/ding.wav",
       "1276|frmABCKeyboard.lbl2|caption|", "1276|frmABCKeyboard.flashword2|bounds|500|-49|178|152",
       "1276|" + State + Summary(2, 0, 100)}));
}

TEST(KeyboardGame, ALetterHigherThanMinus49CannotBeHit) {
  Fixture fixture;
  // The keys come at 60 ms (letter at -81), at 1238 ms (31 ticks, letter at -50) and at 1276 ms
  // (letter at -49).
  auto run = fixture.Run(OpenGame({{1, {A, 100, AtTheBandsFoot, 0}}}) +
                         "key frmABCKeyboard a\nwait 1178\nkey frmABCKeyboard a\n"
                         "wait 38\nkey frmABCKeyboard a\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // Every miss plays wrong.WAV and counts against the percentage. One right of three gives 33.
  EXPECT_TRUE(
      InOrder(run, {"60|" + State + Summary(1, 1, 0), "60|audio|stream|*|Data/sndsoft/wrong.WAV",
                    "1238|frmABCKeyboard.lbl1|bounds|100|-50|80|80",
                    "1238|" + State + Summary(2, 2, 0), "1276|frmABCKeyboard.lbl1|caption|",
                    // One right of three: 33, rounded down.
                    "1276|" + State + Summary(3, 2, 33)}));
}

TEST(KeyboardGame, DigitsHitDigitsAndOtherKeysAreSwallowed) {
  Fixture fixture;
  // lbl3 holds the 7. The ! and the space are swallowed, and 8 is a wrong key.
  auto run = fixture.Run(OpenGame({{3, {Seven, 700, AtTheBandsFoot, 0}}}) +
                         "wait 1216\nkey frmABCKeyboard !\nkey frmABCKeyboard \" \"\n"
                         "key frmABCKeyboard 7\nkey frmABCKeyboard 8\nkey frmABCKeyboard 7\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(
      InOrder(run, {"1276|frmABCKeyboard.lbl3|caption|", "1276|" + State + Summary(1, 0, 100),
                    "1276|" + State + Summary(2, 1, 50),
                    // The 7 fell again from above: out of reach.
                    "1276|" + State + Summary(3, 2, 33)}));
  // Only the three counted keys make a sound.
  EXPECT_EQ(Count(run, "1276|audio|stream|*"), 3) << "nothing for the swallowed keys";
}

TEST(KeyboardGame, LettersReachingTheBarInOneTickCountOneMiss) {
  Fixture fixture;
  // Three letters at -81 falling 2 px a tick reach the bar (1025) after 553
  // ticks; the next tick counts them.
  auto run = fixture.Run(OpenGame({{1, {A, 100, AtTheBandsFoot, 1}},
                                   {2, {B, 300, AtTheBandsFoot, 1}},
                                   {3, {C, 500, AtTheBandsFoot, 1}}}) +
                         "wait 25000\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // The 554th tick is at 60 + 554*38 = 21112 ms. There, lbltotal reads 1 and the summary shows one
  // key, one wrong: three letters at once count one miss.
  std::string at = std::to_string(60 + 554 * 38);
  EXPECT_TRUE(InOrder(
      run, {"*|frmABCKeyboard.pnl_bottom|bounds|0|1025|1920|55",
            at + "|frmABCKeyboard.lbltotal|caption|1", at + "|" + State + Summary(1, 1, 0)}));
  // The default labels start at -250 and move 1 px a tick, so they get only about 407 px down in
  // 25 s. The only summary change is therefore the one miss.
  int summaries = 0;
  for (const std::string& line : run.lines) {
    auto f = Fields(line);
    if (f.size() == 4 && f[1] == "frmABCKeyboard.lblstate" && f[3].rfind("共输入", 0) == 0) {
      ++summaries;
    }
  }
  EXPECT_EQ(summaries, 1);
  // A miss at the bar plays no sound.
  EXPECT_EQ(Count(run, "*|audio|stream|*|Data/sndsoft/*"), 0) << "a letter at the bar is silent";
}

TEST(KeyboardGame, WithAllThreePlayersBusyTheThirdMovesToTheNewHit) {
  Fixture fixture;
  // Each hit draws on one of three explosion players.
  auto run = fixture.Run(OpenGame({{1, {A, 100, AtTheBandsFoot, 0}},
                                   {2, {B, 300, AtTheBandsFoot, 0}},
                                   {3, {C, 500, AtTheBandsFoot, 0}},
                                   {4, {D, 700, AtTheBandsFoot, 0}},
                                   {5, {E, 900, AtTheBandsFoot, 0}}}) +
                         "wait 1216\nkey frmABCKeyboard a\nkey frmABCKeyboard b\n"
                         "key frmABCKeyboard c\nkey frmABCKeyboard d\nwait 494\n"
                         "key frmABCKeyboard e\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // a, b and c take flashword, flashword2 and flashword3. d finds all three busy, so flashword3
  // moves to 700 and restarts with stop and play. 494 ms later, 13 ticks have passed, so flashword
  // is free again and takes e at -49+13 = -36.
  EXPECT_TRUE(InOrder(
      run,
      {"1276|frmABCKeyboard.flashword|bounds|100|*", "1276|frmABCKeyboard.flashword2|bounds|300|*",
       "1276|frmABCKeyboard.flashword3|bounds|500|*", "1276|frmABCKeyboard.flashword3|bounds|700|*",
       "1276|frmABCKeyboard.flashword3|stop", "1276|frmABCKeyboard.flashword3|play",
       // The explosions are over by the tick at 1770.
       "1770|frmABCKeyboard.flashword|stop",
       "1770|frmABCKeyboard.flashword|bounds|900|-36|178|152"}));
}

TEST(KeyboardGame, ATimedRunEndsWithItsRewardAndSummaryAndKeysWaitForARestart) {
  Fixture fixture;
  auto run = fixture.Run(OpenGame() +
                         "click frmABCKeyboard cmb_timer 1\nwait 61000\n"
                         "key frmABCKeyboard a\nkey frmABCKeyboard 9\nwait 2000\n"
                         "click frmABCKeyboard rb1\nkey frmABCKeyboard a\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frmABCKeyboard|msgbox|*"), 1) << run.Text().size();
  std::string summary;
  std::string box;
  for (const std::string& line : run.lines) {
    auto f = Fields(line);
    // Status captions are recorded only until the box appears, so summary ends up as the last
    // score before the box.
    if (f.size() == 4 && f[1] == "frmABCKeyboard.lblstate" && f[2] == "caption" && box.empty()) {
      summary = f[3];
    }
    if (f.size() >= 5 && f[1] == "frmABCKeyboard" && f[2] == "msgbox") {
      // The transcript fields are the time, the window, msgbox, the title and the text.
      EXPECT_EQ(f[0], "61060") << "a one-minute run lasts 61 s";
      box = f[4];
      EXPECT_EQ(f[3], "键盘练习提示！");
    }
  }
  // The box text is a fixed heading followed by the final summary. The \r sequences appear escaped
  // in the transcript.
  EXPECT_EQ(box, "【 １分钟练习 】键盘字母的水平：\\r\\r" + summary);
  // At the end, lbl11 is cleared and the good.swf reward shows with the box. The rb1 restart hides
  // the reward and announces its speed, and only then does the next key count as a miss.
  EXPECT_TRUE(InOrder(
      run, {"61060|frmABCKeyboard.lbl11|caption|",
            "61060|frmABCKeyboard.ShockwaveFlash1|movie|Data/systxt/good.swf",
            "61060|frmABCKeyboard.ShockwaveFlash1|visible|true", "61060|frmABCKeyboard|msgbox|*",
            "63060|frmABCKeyboard.ShockwaveFlash1|visible|false",
            "63060|" + State + "转换字母下落速度为：[较慢]，重新记录数据。",
            "63060|" + State + Summary(1, 1, 0)}));
  // Nothing between the end and the restart: the score shown stays.
  for (const std::string& line : run.lines) {
    auto f = Fields(line);
    int time = std::stoi(f[0]);
    // Between the end and the restart, no sound, status or label line may appear, so the keys a
    // and 9 pressed then are ignored.
    if (time > 61060 && time < 63060) {
      EXPECT_TRUE(f[1] != "audio" && f[1] != "frmABCKeyboard.lblstate" &&
                  f[1].rfind("frmABCKeyboard.lbl", 0) != 0)
          << line;
    }
  }
}

TEST(KeyboardGame, WithoutATimeLimitTheRunGoesOn) {
  Fixture fixture;
  // cmb_timer index 0 means no limit. The wait runs past the 61060 ms mark where a timed run would
  // have ended.
  auto run = fixture.Run(OpenGame() + "click frmABCKeyboard cmb_timer 0\nwait 62000\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frmABCKeyboard|msgbox|*"), 0);
  int late = 0;
  for (const std::string& line : run.lines) {
    auto f = Fields(line);
    // Label bounds lines after 61060 ms prove that the letters kept falling.
    if (f.size() > 2 && std::stoi(f[0]) > 61060 && f[2] == "bounds" &&
        f[1].rfind("frmABCKeyboard.lbl", 0) == 0) {
      ++late;
    }
  }
  EXPECT_GT(late, 0) << "the letters still fall after a minute";
}

TEST(KeyboardGame, TheFastSpeedTicksEvery30MsWithStepsUpTo4) {
  Fixture fixture;
  // One more draw set is queued for the rb3 restart. It spawns lbl1 with step 3, which at this
  // speed is 4 px a tick.
  auto run = fixture.Run(OpenGame() + "draw" + Spawns({{1, {A, 100, AtTheBandsFoot, 3}}}) +
                         "\nclick frmABCKeyboard rb3\nwait 60\nclick frmABCKeyboard rb3\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // After rb3 at 60 ms, ticks come every 30 ms: -81, -77, -73. The second rb3 click at 120 ms
  // respawns lbl1 again.
  EXPECT_TRUE(InOrder(run, {"60|" + State + "转换字母下落速度为：[稍快]，重新记录数据。",
                            "60|frmABCKeyboard.lbl1|bounds|100|-81|80|80",
                            "90|frmABCKeyboard.lbl1|bounds|100|-77|80|80",
                            "120|frmABCKeyboard.lbl1|bounds|100|-73|80|80",
                            // The checked button again: a new run all the same.
                            "120|frmABCKeyboard.lbl1|bounds|*"}));
}

TEST(KeyboardGame, TheCloseBoxEndsTheGameAndBringsTheLettersMenuBack) {
  Fixture fixture;
  auto run = fixture.Run(OpenGame({{1, {A, 100, AtTheBandsFoot, 0}}}) +
                         "wait 1216\nkey frmABCKeyboard a\nclose frmABCKeyboard\nwait 2000\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // After a hit, the close box closes the game, gives back the letters menu at frame 0, and frees
  // the game.
  EXPECT_TRUE(InOrder(run, {"1276|audio|stream|*", "1276|frmABCKeyboard|close",
                            "1276|frmkxxzm|bounds|0|0|1920|1080", "1276|frmkxxzm.Flashbg|goto|0",
                            "*|frmABCKeyboard|free"}));
  for (const std::string& line : run.lines) {
    auto f = Fields(line);
    // The game writes nothing after the 1276 ms close, which shows that its timers stopped.
    if (f.size() > 2 && f[1].rfind("frmABCKeyboard", 0) == 0) {
      EXPECT_LE(std::stoi(f[0]), 1276) << line;
    }
  }
}

}  // namespace
