/*
 * Script-driven tests of the number learning screen frmsdxx, opened from the math menu by kOpen on
 * a fresh MathFixture run. They cover its practices (counting pictures, hearing a number, the
 * mixed practice) and its lessons in the FlashPlay_Main player, reading logged lines for movie
 * variables, frame jumps, streamed sounds and the form's life. Most tests queue draws to fix a
 * question; the last one runs seeded and lets Judge rebuild each question from the set lines and
 * check the key handed with it.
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
using mathtest::Streams;
using scriptcheck::Count;
using scriptcheck::InOrder;
using scriptcheck::LastSet;

const std::string kOpen = "cmd frmsxly btnsdxx\nwait 20\n";
// The movie's name as it appears in the second tab field of a log line and as LastSet takes it.
const std::string kMovie = "frmsdxx.Flashbg";
// A count of 3 among 3 4 5 6, the key a, the picture 3_1.png.
const std::string kCountThree = "draw 3 4 5 6 0 1\n";
// The number 57 among 57 1 2 3, the key c (57 swapped with 2).
const std::string kPick57 = "draw 57 1 2 3 2\n";

// Each opening makes a new form, and coming back brings the menu back.
TEST(LearningNumbers, TheMenuMakesANewFormEachTime) {
  // The exit command and the close button both end the form, so each of the two openings must show
  // its own movie load, park of the menu and free.
  MathFixture fixture;
  auto run = fixture.Run(kOpen + "cmd frmsdxx btnexit\nwait 20\n" + kOpen +
                         "click frmsdxx btnclose\nwait 20\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frmsdxx.Flashbg|movie|Data/DLL/BAS10.dll"), 2);
  EXPECT_EQ(Count(run, "*|frmsdxx|free"), 2);
  EXPECT_EQ(mathtest::Parks(run, "frmsxly"), 2);
  EXPECT_TRUE(InOrder(run, {"*|frmsdxx|close", "*|frmsxly|bounds|0|*", "*|audio|play|100|0"}));
}

TEST(LearningNumbers, CountingQuestionWithPictureSentenceAndItsOwnTitleSound) {
  MathFixture fixture;
  // Writing a recording under the sentence's own name is what lets the title stream it rather than
  // TY1.mp3, as the next test shows.
  fixture.dir.Write("Data/sound/biaoti/数一数，图中物体的数量是多少？.mp3", "mp3");
  auto run = fixture.Run(kOpen + kCountThree + "cmd frmsdxx btn_lian_xueshuzi\nwait 10\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(
      run,
      {"*|frmsdxx.Flashbg|movie|Data/DLL/BAS10.dll", "*|frmsdxx.Flashbg|set|txt1|3",
       "*|frmsdxx.Flashbg|set|txt4|6", "*|frmsdxx.Flashbg|set|stra|3",
       "*|frmsdxx.Flashbg|set|strd|6",
       "*|frmsdxx.Flashbg|set|txt_timu|数一数，图中物体的数量是多少？",
       "*|frmsdxx.Flashbg|set|strkey|a",
       "*|frmsdxx.Flashbg|set|str_pic_shuzi|" + fixture.dir.Path() + "DATA/picture/xueshu/3_1.png",
       "*|frmsdxx.Flashbg|goto|23", "*|frmsdxx.Flashbg|callframe|_root|23",
       "*|audio|stream|*|DATA/Sound/biaoti/数一数，图中物体的数量是多少？.mp3"}));
}

// Sentences without a recording of their own (a "between" sentence holds the
// numbers of the moment) fall back to the general one.
TEST(LearningNumbers, ASentenceWithoutItsRecordingPlaysTheGeneralTitle) {
  MathFixture fixture;
  // No recording is written here, so TY1.mp3 plays once with the question and again on btn_biaoti.
  auto run = fixture.Run(kOpen + kCountThree + "cmd frmsdxx btn_lian_xueshuzi\nwait 10\n" +
                         "cmd frmsdxx btn_biaoti\nwait 10\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|audio|stream|*|DATA/Sound/biaoti/TY1.mp3"), 2);
}

TEST(LearningNumbers, TwoRightAnswersWithinTheDelayBringOneQuestion) {
  MathFixture fixture;
  // The second right answer comes 700 ms after the first, and the new question is expected only
  // after the wrong answer at 799 ms past the second, so goto 23 counts two with the first
  // question. The queued 2, 3 and 4 show up as right_2, right_3 and think4.
  auto run = fixture.Run(
      kOpen + kCountThree + "cmd frmsdxx btn_lian_xueshuzi\nwait 10\n" +
      "draw 2\ncmd frmsdxx btnright\nwait 700\ndraw 3\ncmd frmsdxx btnright\nwait 799\n" +
      "draw 4\ncmd frmsdxx btn_wrong\nwait 1\nwait 3000\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frmsdxx.Flashbg|goto|23"), 2);
  EXPECT_TRUE(InOrder(
      run,
      {"*|frmsdxx.Flashbg|fscommand|btnright|", "*|audio|stream|*|DATA/Sound/bguse/right_2.mp3",
       "*|audio|stream|*|DATA/Sound/bguse/right_3.mp3", "*|frmsdxx.Flashbg|fscommand|btn_wrong|",
       "*|audio|stream|*|DATA/Sound/bguse/think4.mp3", "*|frmsdxx.Flashbg|goto|23"}));
}

TEST(LearningNumbers, NumberRecognitionSaysTheNumberAndKeepsTheFrame) {
  MathFixture fixture;
  // The draws put 57 at key c by swapping it with 2, so txt1 shows 2 and txt3 shows 57; draw 1
  // gives right_1, and the draws 8 1 2 3 0, queued at 1499 ms, are taken by the next question one
  // millisecond later.
  auto run =
      fixture.Run(kOpen + kPick57 + "cmd frmsdxx btn_lian_100\nwait 10\n" +
                  "cmd frmsdxx speak 9\nwait 10\ndraw 1\ncmd frmsdxx btnright_100\nwait 1499\n" +
                  "draw 8 1 2 3 0\nwait 1\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(
      run, {"*|frmsdxx.Flashbg|set|str_number|57", "*|frmsdxx.Flashbg|set|strkey|c",
            "*|frmsdxx.Flashbg|set|txt1|2", "*|frmsdxx.Flashbg|set|txt3|57",
            "*|audio|stream|*|DATA/Sound/Number/57.mp3", "*|audio|stream|*|DATA/Sound/Number/9.mp3",
            "*|audio|stream|*|DATA/Sound/bguse/right_1.mp3", "*|frmsdxx.Flashbg|set|str_number|8",
            "*|frmsdxx.Flashbg|set|strkey|a", "*|audio|stream|*|DATA/Sound/Number/8.mp3"}));
  EXPECT_EQ(Count(run, "*|frmsdxx.Flashbg|goto|*"), 0);
}

// A number to say is a file name: nothing outside the number folder is played.
TEST(LearningNumbers, SpeakPlaysOnlyNumberNames) {
  MathFixture fixture;
  // A name reaching out of the number folder streams nothing, while 57 is still spoken.
  auto run = fixture.Run(kOpen + "cmd frmsdxx speak ../bguse/bg\ncmd frmsdxx speak 57\nwait 10\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Streams(run, "DATA/Sound/Number/"), 1);
  EXPECT_EQ(Count(run, "*|audio|stream|*|*"), 2) << "the music of the start and 57";
}

// A timer still pending from one practice neither moves the movie back to
// frame 23 nor overwrites the key of the question another practice put up.
TEST(LearningNumbers, StartingAPracticeOrALessonCancelsTheOtherPracticesTimer) {
  MathFixture fixture;
  struct Case {
    std::string answer;  // leaves a timer pending
    std::string start;   // starts something else before it fires
  };
  const Case cases[] = {
      {"btnright", "cmd frmsdxx btn_lian_100\n"},
      {"btnright", "cmd frmsdxx btn_zonghe\n"},
      {"btnright", "cmd frmsdxx btn_shushu\n"},
      {"btnright", "click frmsdxx btn_shushu3\n"},
      {"btnright_100", "cmd frmsdxx btn_lian_xueshuzi\n"},
      {"btnright_100", "cmd frmsdxx btn_daxiao\n"},
      {"btnright_100", "cmd frmsdxx btn_zonghe\n"},
  };
  for (const Case& c : cases) {
    // Two questions are put up first, the count of 3 and then 57; the answer leaves a timer
    // pending, and the start, 500 ms later, switches away before it fires.
    auto run = fixture.Run(kOpen + kCountThree + "cmd frmsdxx btn_lian_xueshuzi\nwait 10\n" +
                           kPick57 + "cmd frmsdxx btn_lian_100\nwait 10\ncmd frmsdxx " + c.answer +
                           "\nwait 500\n" + c.start + "wait 10\nwait 3000\n");
    ASSERT_TRUE(run.ok) << run.error.message;
    int questions = Count(run, "*|frmsdxx.Flashbg|set|strkey|*");
    // A started practice adds a third question of its own and a lesson adds none; a timer left
    // running would add one more strkey line within the 3000 ms.
    EXPECT_EQ(questions, c.start.find("btn_lian") != std::string::npos ||
                                 c.start.find("btn_zonghe") != std::string::npos
                             ? 3
                             : 2)
        << c.answer << " then " << c.start;
  }
}

// Every one of the sixteen draws brings a question, at the frame its kind has.
TEST(LearningNumbers, EveryDrawOfTheMixedPracticeBringsAQuestion) {
  MathFixture fixture;
  // Draw k, queued before btn_zonghe, picks kind k: frame 27 takes kinds 0 to 3, 7 and 9, frame 29
  // takes 4, 10 and 13, and frame 31 takes the other seven.
  const std::map<int, int> frames = {{0, 27},  {1, 27},  {2, 27},  {3, 27}, {7, 27}, {9, 27},
                                     {4, 29},  {10, 29}, {13, 29}, {5, 31}, {6, 31}, {8, 31},
                                     {11, 31}, {12, 31}, {14, 31}, {15, 31}};
  ASSERT_EQ(frames.size(), 16u);
  for (const auto& [k, frame] : frames) {
    // Each kind gets its own seed (104 for kind 4), so the rest of each question differs from kind
    // to kind.
    auto run =
        fixture.Run(kOpen + "draw " + std::to_string(k) + "\ncmd frmsdxx btn_zonghe\nwait 10\n" +
                        "cmd frmsdxx btn_zonghe_right\nwait 10\n",
                    100u + static_cast<std::uint32_t>(k));
    ASSERT_TRUE(run.ok) << run.error.message;
    EXPECT_TRUE(InOrder(run, {"*|frmsdxx.Flashbg|goto|" + std::to_string(frame),
                              "*|frmsdxx.Flashbg|callframe|_root|" + std::to_string(frame)}))
        << "draw " << k;
    // Two callframe lines: the drawn question and the one brought by the right answer.
    EXPECT_EQ(Count(run, "*|frmsdxx.Flashbg|callframe|*"), 2) << "draw " << k;
    EXPECT_EQ(Streams(run, "DATA/Sound/bguse/right_"), 1) << "praise only for the right answer";
  }
}

// Compare questions show their first four numbers as the options too.
TEST(LearningNumbers, CompareQuestionsOfferTheirFirstFourNumbers) {
  MathFixture fixture;
  // Draw 2 is a frame-27 compare kind in the map above, so under seed 7 its four options must
  // mirror txt1..txt4.
  auto run = fixture.Run(kOpen + "draw 2\ncmd frmsdxx btn_zonghe\nwait 10\n", 7u);
  ASSERT_TRUE(run.ok) << run.error.message;
  const char* letters[] = {"stra", "strb", "strc", "strd"};
  for (int i = 0; i < 4; ++i) {
    auto option = LastSet(run, kMovie, letters[i]);
    ASSERT_TRUE(option.has_value());
    EXPECT_EQ(option, LastSet(run, kMovie, "txt" + std::to_string(i + 1)));
  }
}

TEST(LearningNumbers, LessonsPlayInANewPlayerAndPlayAgain) {
  MathFixture fixture;
  // The first bPlay comes before any lesson and loads no movie; the three loads are btn_shushu's
  // lesson, btn_shushu4's lesson and its replay, and none has an empty name.
  auto run = fixture.Run(kOpen + "click frmsdxx bPlay\nwait 10\ncmd frmsdxx btn_shushu\nwait 10\n" +
                         "click frmsdxx btn_shushu4\nwait 10\nclick frmsdxx bPlay\nwait 10\n" +
                         "click frmsdxx btnclose\nwait 10\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(
      run,
      {"*|frmsdxx.pnl_dh|visible|true", "*|frmsdxx.FlashPlay_Main|movie|Data/flash/比多少.swf",
       "*|frmsdxx.FlashPlay_Main|play", "*|frmsdxx.FlashPlay_Main|movie|Data/flash/大小排队.swf",
       "*|frmsdxx.FlashPlay_Main|movie|Data/flash/大小排队.swf", "*|frmsdxx|close",
       "*|frmsxly|bounds|0|*", "*|frmsdxx|free"}));
  EXPECT_EQ(Count(run, "*|frmsdxx.FlashPlay_Main|movie|*"), 3) << "nothing before the first lesson";
  EXPECT_EQ(Count(run, "*|frmsdxx.FlashPlay_Main|movie|Data/flash/.swf"), 0);
}

TEST(LearningNumbers, TheSizeLessonsStartWithRecognisingBigAndSmall) {
  MathFixture fixture;
  auto run = fixture.Run(kOpen + "cmd frmsdxx btn_daxiao\nwait 10\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frmsdxx.FlashPlay_Main|movie|Data/flash/认识大小.swf"), 1);
}

// A lesson's own commands reach the form, and a lesson replaced from inside
// its own command is not freed under its feet.
TEST(LearningNumbers, ALessonMayCloseTheFormOrChangeTheLesson) {
  MathFixture fixture;
  // Both commands go to the lesson player, as if from inside the lesson: btn_daxiao swaps in
  // another lesson while its own command runs, then btnexit closes and frees the form, and run.ok
  // shows the script went on.
  auto run = fixture.Run(kOpen + "cmd frmsdxx btn_shushu\nwait 10\n" +
                         "cmd frmsdxx.FlashPlay_Main btn_daxiao\nwait 10\n" +
                         "cmd frmsdxx.FlashPlay_Main btnexit\nwait 10\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"*|frmsdxx.FlashPlay_Main|movie|Data/flash/认识大小.swf",
                            "*|frmsdxx|close", "*|frmsdxx|free"}));
}

// Reads a question off the variables handed to the movie and tells whether
// the key handed with it is its right answer.
struct Judge {
  // Last value seen of each movie variable; a question overwrites only the ones it sets, so the
  // others stay from earlier questions.
  std::map<std::string, std::string> vars;
  // Set to "100" by the btn_lian_100 command line and cleared at each callframe; the hearing
  // practice logs no frame jumps, so the flag holds through it.
  std::string practice;  // the practice whose question comes next

  static int Number(const std::string& text) { return std::stoi(text); }
  // The option a key names: txt1..txt4 when hearing a number, else stra..strd.
  std::string Option(const std::string& key) const {
    // The key letter a..d becomes index 0..3; in the hearing practice, key c with 57 in txt3 reads
    // txt3.
    int index = key[0] - 'a';
    if (practice == "100") return vars.at("txt" + std::to_string(index + 1));
    const char* names[] = {"stra", "strb", "strc", "strd"};
    return vars.at(names[index]);
  }

  // Frames 23 and 31: the option at the key is the count the picture shows.
  ::testing::AssertionResult Counting() const {
    const std::string& picture = vars.at("str_pic_shuzi");
    // The count is the file name up to the first '_' or '.': 3 for 3_1.png, 12 for 12.png.
    std::string name = picture.substr(picture.rfind('/') + 1);
    int count = Number(name.substr(0, name.find_first_of("_.")));
    std::string option = Option(vars.at("strkey"));
    if (Number(option) == count) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << picture << " key " << vars.at("strkey") << " option " << option;
  }
  // Frame 27: the number at the key is the biggest, the smallest or between.
  ::testing::AssertionResult Compare() const {
    const std::string& text = vars.at("txt_timu");
    // Here strkey is a position 1..6 among txt1..txt6, not a letter.
    int at = Number(vars.at("strkey"));
    std::vector<int> six;
    for (int i = 1; i <= 6; ++i) six.push_back(Number(vars.at("txt" + std::to_string(i))));
    int chosen = six[static_cast<std::size_t>(at - 1)];
    int fitting = 0;
    // Exactly one of the six may fit: for the biggest, e.g. 4 9 2 7 1 5 with key 2, the chosen
    // number is 9, only 9 is at least 9, and the fit count is 1.
    for (int n : six) {
      if (text.find("最大") != std::string::npos) {
        fitting += n >= chosen ? 1 : 0;
      } else if (text.find("最小") != std::string::npos) {
        fitting += n <= chosen ? 1 : 0;
      } else {
        // "比C大，比D小的是哪个？"
        std::size_t c = text.find("比") + 3;
        int low = Number(text.substr(c));
        std::size_t d = text.find("比", c) + 3;
        int high = Number(text.substr(d));
        fitting += n > low && n < high ? 1 : 0;
        if (!(chosen > low && chosen < high))
          return ::testing::AssertionFailure() << text << " " << chosen;
      }
    }
    if (fitting == 1) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << text << " chosen " << chosen << " fits " << fitting;
  }
  // Frame 29: the option at the key fills the gap of the run, or counts the
  // numbers between 0 and 71.
  ::testing::AssertionResult Sequence() const {
    int option = Number(Option(vars.at("strkey")));
    std::vector<std::string> six;
    for (int i = 1; i <= 6; ++i) six.push_back(vars.at("txt" + std::to_string(i)));
    // For the missing-number sentence, the option fills the blank and the six must step evenly by
    // a non-zero amount: 5 ？ 15 20 25 30 with option 10 steps by 5.
    if (vars.at("txt_timu") == "下面的数字顺序中，少了哪个数字？") {
      std::vector<int> run;
      for (const auto& t : six) run.push_back(t == "？" ? option : Number(t));
      int step = run[1] - run[0];
      for (std::size_t i = 1; i < run.size(); ++i) {
        if (run[i] - run[i - 1] != step || step == 0)
          return ::testing::AssertionFailure() << "not a run with " << option;
      }
      return ::testing::AssertionSuccess();
    }
    // Any other sentence on this frame counts the shown numbers above 0 and below 71, and that
    // count must equal the option.
    int between = 0;
    for (const auto& t : six) between += Number(t) > 0 && Number(t) < 71 ? 1 : 0;
    if (between == option) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << between << " between, option " << option;
  }
  ::testing::AssertionResult Pick() const {
    if (Option(vars.at("strkey")) == vars.at("str_number")) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "number " << vars.at("str_number");
  }
};

// Over many questions of every practice, every key handed to the movie is the
// right answer of the question handed with it.
TEST(LearningNumbers, EveryKeyIsTheRightAnswerOfItsQuestion) {
  MathFixture fixture;
  std::string steps;
  // Each 1500 ms wait outlasts the delay before the next question in both practices; the hearing
  // practice takes 1500 ms, as the recognition test shows.
  for (int i = 0; i < 60; ++i) steps += "cmd frmsdxx btnright\nwait 1500\n";
  steps += "cmd frmsdxx btn_lian_100\nwait 10\n";
  for (int i = 0; i < 60; ++i) steps += "cmd frmsdxx btnright_100\nwait 1500\n";
  steps += "cmd frmsdxx btn_zonghe\nwait 10\n";
  for (int i = 0; i < 300; ++i) steps += "cmd frmsdxx btn_zonghe_right\nwait 10\n";
  auto run = fixture.Run(kOpen + "cmd frmsdxx btn_lian_xueshuzi\nwait 10\n" + steps, 2024u);
  ASSERT_TRUE(run.ok) << run.error.message;
  Judge judge;
  std::map<int, int> checked;
  for (const std::string& line : run.lines) {
    auto f = scriptcheck::SplitTabs(line);
    if (f.size() >= 4 && f[1] == kMovie && f[2] == "fscommand" && f[3] == "btn_lian_100")
      judge.practice = "100";
    if (f.size() >= 5 && f[1] == kMovie && f[2] == "set") judge.vars[f[3]] = f[4];
    if (f.size() >= 5 && f[1] == kMovie && f[2] == "callframe") {
      int frame = std::stoi(f[4]);
      // Cleared before judging, so a frame-31 counting question of the mixed practice reads
      // stra..strd rather than txt1..txt4.
      judge.practice.clear();
      ++checked[frame];
      if (frame == 23 || frame == 31) {
        EXPECT_TRUE(judge.Counting());
      } else if (frame == 27) {
        EXPECT_TRUE(judge.Compare());
      } else {
        EXPECT_EQ(frame, 29);
        EXPECT_TRUE(judge.Sequence());
      }
    }
    // Each hearing question streams its number, so these streams stand for the questions of that
    // practice.
    if (f.size() >= 5 && f[1] == "audio" && f[2] == "stream" && judge.practice == "100" &&
        f[4].find("/Number/") != std::string::npos) {
      ++checked[100];
      EXPECT_TRUE(judge.Pick());
    }
  }
  // Sixty-one in each practice: the question shown on start plus one per right answer; the mixed
  // practice makes 301 the same way, and each of its three frames must come up over 40 times.
  EXPECT_EQ(checked[23], 61);
  EXPECT_EQ(checked[100], 61);
  EXPECT_EQ(checked[27] + checked[29] + checked[31], 301);
  for (int frame : {27, 29, 31}) EXPECT_GT(checked[frame], 40) << frame;
}

}  // namespace
