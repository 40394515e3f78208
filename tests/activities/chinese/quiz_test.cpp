// The comprehensive quiz (frmzhlx).
#include <gtest/gtest.h>

#include "../../ScriptCheck.h"
#include "../../TempAppDir.h"
#include "app/Program.h"
#include "platform/Form.h"
#include "services/ContentReader.h"
#include "services/Screens.h"

namespace {

using scriptcheck::Count;
using scriptcheck::InOrder;
using scriptcheck::LastSet;
using scriptcheck::TempAppDir;

// One row of a question bank. BankXml writes the fields in declaration order as the attributes
// Topic, strkey, Pic, stra to strd, speak and sndpath, so the brace lists below must keep that
// order.
struct Question {
  std::string topic, key, pic, a, b, c, d, speak, sndpath;
};

// Each value goes through services::EncodeField before it is quoted. A note element comes before
// the rows, yet the tests still count eight questions for Eight(), so the quiz does not take it as
// a question.
std::string BankXml(const std::vector<Question>& bank) {
  auto field = [](const char* name, const std::string& value) {
    return std::string(" ") + name + "=\"" + services::EncodeField(value) + "\"";
  };
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n<note x=\"1\"/>\n";
  for (const Question& q : bank) {
    xml += "<list" + field("Topic", q.topic) + field("strkey", q.key) + field("Pic", q.pic) +
           field("stra", q.a) + field("strb", q.b) + field("strc", q.c) + field("strd", q.d) +
           field("speak", q.speak) + field("sndpath", q.sndpath) + "/>\n";
  }
  return xml + "</data>\n";
}

// Eight questions with keys a, b, c, d, a, b, c, d.
std::vector<Question> Eight() {
  std::vector<Question> bank;
  const char* keys[] = {"a", "b", "c", "d"};
  for (int i = 1; i <= 8; ++i) {
    std::string n = std::to_string(i);
    // keys[(i - 1) % 4] gives question 1 the key a and question 5 the key a again. Only question 1
    // has a picture and the sound folder zhlx. Only questions 1 and 2 have something to speak. The
    // first test relies on this: q1 plays from DATA/Sound/zhlx and q2 from DATA/Sound itself.
    bank.push_back({"问题" + n, keys[(i - 1) % 4], i == 1 ? "苹果" : "", "甲" + n, "乙" + n,
                    "丙" + n, "丁" + n, i <= 2 ? "q" + n : "", i == 1 ? "zhlx" : ""});
  }
  return bank;
}

struct Fixture {
  TempAppDir dir;
  // Only categories 0 and 2 get a bank file, so choosing category 3 in the list is how a missing
  // file is tested. The second bank's keys are c and a.
  explicit Fixture(const std::vector<Question>& all = Eight()) {
    dir.Write("Data/XML/zhlx/语文0.xml", BankXml(all));
    dir.Write("Data/XML/zhlx/语文2.xml",
              BankXml({{"识字一", "c", "", "日", "月", "水", "火", "", ""},
                       {"识字二", "a", "", "山", "石", "田", "土", "", ""}}));
    dir.Write("Data/self/Set.ini", "[UserSet]\r\nbFullScreen=0\r\n");
    dir.Write("Data/sound/bguse/bg.mp3", "music");
  }
  headless::SessionOptions Options() const {
    headless::SessionOptions options;
    options.appDir = dir.Path();
    return options;
  }
  // Opens the quiz from the Chinese menu, the questions in file order.
  scriptcheck::Result Quiz(const std::string& steps, int questions = 8) const {
    // The scripted draw takes one number per question, and a zero at each step keeps the file
    // order. For example, questions = 3 writes "draw 0 0 0". With no questions, no draw line is
    // written at all.
    std::string identity = questions > 0 ? "draw" : "";
    for (int i = 0; i < questions; ++i) identity += " 0";
    return scriptcheck::Run("start\ncmd frmMain btnYWTD\nwait 40\n" + identity +
                                "\ncmd frmywtd btnzhlx\nwait 40\n" + steps,
                            app::StartProgram, Options());
  }
};

// An 'r' answers right and waits out the one-second pause before the next question. Any other
// letter answers wrong and clicks Button5 on the frminfo dialog that shows the key. For example,
// "rw" adds five script lines.
std::string Answers(const std::string& pattern) {
  std::string steps;
  for (char c : pattern) {
    steps += c == 'r' ? "cmd frmzhlx btnright\nwait 1000\n"
                      : "cmd frmzhlx btn_wrong\nwait 1\nclick frminfo Button5\n";
  }
  return steps;
}

// Sound files opened whose path holds `part`.
int Streams(const scriptcheck::Result& run, const std::string& part) {
  // Trace lines are tab-separated. A line counts when its second and third fields are audio and
  // stream and its fifth field, the path, contains part.
  int count = 0;
  for (const std::string& line : run.lines) {
    auto f = scriptcheck::SplitTabs(line);
    if (f.size() >= 5 && f[1] == "audio" && f[2] == "stream" &&
        f[4].find(part) != std::string::npos)
      ++count;
  }
  return count;
}

// Line breaks are written as the two characters backslash and r, the way the trace logs them, so
// this matches the end-of-bank prompt as recorded.
const std::string Restart =
    "小朋友，你已经完成本类型的练习了。\\r\\r是否继续练习呢？\\r\\r点击[确定]，可重新练习，"
    "点击[取消]，将退出本练习！";

TEST(ComprehensiveQuiz, OpensOnAllCategoriesWithTheFirstQuestionSpoken) {
  Fixture fixture;
  auto run = fixture.Quiz("");
  ASSERT_TRUE(run.ok) << run.error.message;
  // The menu moving to x = -1631 is the last entry, so it happens after the first question has
  // been set and spoken.
  EXPECT_TRUE(InOrder(
      run, {"*|frmzhlx.Flashbg|movie|Data/DLL/BAS5.dll", "*|frmzhlx.Flashbg|set|strtype|语文",
            "*|frmzhlx.Flashbg|set|bmyshow|0", "*|frmzhlx.Flashbg|set|txt_total|0",
            "*|frmzhlx.cmblist|index|0", "*|frmzhlx.cmblist|visible|true",
            "*|frmzhlx.Flashbg|set|Topic|问题1", "*|frmzhlx.Flashbg|set|strkey|a",
            "*|frmzhlx.Flashbg|set|Pic|" + fixture.dir.Path() + "DATA/picture/zhlx/苹果.jpg",
            "*|frmzhlx.Flashbg|set|stra|甲1", "*|frmzhlx.Flashbg|set|strd|丁1",
            "*|frmzhlx.Flashbg|set|speak|q1", "*|frmzhlx.Flashbg|callframe|_root|0",
            "*|frmzhlx.Flashbg|play", "*|audio|stream|*|DATA/Sound/zhlx/q1.mp3",
            "*|frmywtd|bounds|-1631|*"}))
      << run.Text();
  // The second question has no picture and speaks from the sound folder itself.
  auto second = fixture.Quiz("cmd frmzhlx btnright\nwait 1000\ncmd frmzhlx speak\n");
  EXPECT_EQ(LastSet(second, "frmzhlx.Flashbg", "Pic"), "");
  // There are two streams of q2: one when the question comes up and one for the speak command.
  EXPECT_EQ(Count(second, "*|audio|stream|*|DATA/Sound/q2.mp3"), 2) << second.Text();
  // A question without a sound says nothing when asked to.
  auto third = fixture.Quiz(Answers("rr") + "cmd frmzhlx speak\n");
  EXPECT_EQ(LastSet(third, "frmzhlx.Flashbg", "Topic"), "问题3");
  // "/q" matches only q1 and q2. Question 3 has no speak value, so its speak command opens no
  // file.
  EXPECT_EQ(Streams(third, "/q"), 2);
}

TEST(ComprehensiveQuiz, AWrongAnswerShowsTheKeyOfTheQuestionAnswered) {
  Fixture fixture;
  // The draws also pick the feedback sound: draw 0 before the right answer gives right_0.mp3, and
  // draw 3 before the wrong one gives wrong_3.mp3.
  auto run = fixture.Quiz(
      "draw 0\ncmd frmzhlx btnright\nwait 999\nwait 1\n"
      "draw 3\ncmd frmzhlx btn_wrong\nwait 1\nclick frminfo Button5\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // Question 2 (key b) was answered wrong while question 3 (key c) is next.
  EXPECT_TRUE(InOrder(
      run, {"*|frmzhlx.Flashbg|set|Topic|问题2", "*|audio|stream|*|DATA/Sound/bguse/wrong_3.mp3",
            "*|frmzhlx.Flashbg|set|txt_total|2", "*|frmzhlx.Flashbg|set|txt_right|1",
            "*|frmzhlx.Flashbg|set|txt_wrong|1", "*|frminfo.lblkey|caption|B", "*|frminfo|show",
            "*|frminfo|close", "*|frmzhlx.Flashbg|set|Topic|问题3"}))
      << run.Text();
  // The dialog shows B, the key of question 2, and no line shows question 3's key C, even though
  // question 3 is next.
  EXPECT_EQ(Count(run, "*|frminfo.lblkey|caption|C"), 0);
  // A right answer waits a second before the next question.
  EXPECT_TRUE(InOrder(run, {"*|frmzhlx.Flashbg|fscommand|btnright|*",
                            "*|audio|stream|*|DATA/Sound/bguse/right_0.mp3",
                            "1080|frmzhlx.Flashbg|set|Topic|问题2"}));
}

TEST(ComprehensiveQuiz, AtTheEndOkStartsTheSameOrderAgainWithCountsAtZero) {
  Fixture fixture;
  // The pattern rrwrrwrr gives six right and two wrong answers over the eight questions. answer ok
  // is the reply taken by the end prompt.
  auto run = fixture.Quiz(Answers("rrwrrwrr") + "answer ok\n" + "wait 1000\n" + Answers("r"));
  ASSERT_TRUE(run.ok) << run.error.message;
  // After OK, all three counts return to zero and question 1 follows without a new draw line, so
  // the same order is walked again.
  EXPECT_TRUE(
      InOrder(run, {"*|frmzhlx.Flashbg|set|txt_total|8", "*|frmzhlx.Flashbg|set|txt_right|6",
                    "*|frmzhlx.Flashbg|set|txt_wrong|2",
                    "*|frmzhlx|msgbox|[ 综合练习 ] 说明！|" + Restart + "|question|okcancel|ok",
                    "*|frmzhlx.Flashbg|set|txt_total|0", "*|frmzhlx.Flashbg|set|txt_right|0",
                    "*|frmzhlx.Flashbg|set|txt_wrong|0", "*|frmzhlx.Flashbg|set|Topic|问题1",
                    "*|frmzhlx.Flashbg|set|txt_total|1", "*|frmzhlx.Flashbg|set|txt_right|1",
                    "*|frmzhlx.Flashbg|set|txt_wrong|0", "*|frmzhlx.Flashbg|set|Topic|问题2"}))
      << run.Text();
  // Cancel closes the quiz and brings the Chinese menu back.
  auto cancel = fixture.Quiz(Answers("rrrrrrr") + "answer cancel\n" + Answers("r"));
  ASSERT_TRUE(cancel.ok) << cancel.error.message;
  EXPECT_TRUE(InOrder(cancel, {"*|frmzhlx|msgbox|*|*|*|*|cancel", "*|frmzhlx|close",
                               "*|frmywtd|bounds|289|100|*"}));
}

TEST(ComprehensiveQuiz, ACategoryChangeLoadsItsFileKeepsTheCountsAndCancelsThePause) {
  Fixture fixture;
  // The wrong answer on question 2 is left without the dialog click, so its pause is still running
  // when category 2 is chosen. draw 1 0 takes index 1 first, so 识字二 comes before 识字一.
  auto run = fixture.Quiz(
      "cmd frmzhlx btnright\nwait 1000\ncmd frmzhlx btn_wrong\n"
      "draw 1 0\nclick frmzhlx cmblist 2\nwait 2000\n"
      // one answer per question: the second click is not counted
      "cmd frmzhlx btnright\ncmd frmzhlx btnright\nwait 1000\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // A total of 3 is the two answers given before the change plus the first answer on 识字二. The
  // second btnright adds nothing, so txt_right ends at 2.
  EXPECT_TRUE(
      InOrder(run, {"*|frmzhlx.Flashbg|set|Topic|问题2", "*|frmzhlx.cmblist|index|2",
                    "*|frmzhlx.Flashbg|set|txt_wrong|1", "*|frmzhlx.Flashbg|set|Topic|识字二",
                    "*|frmzhlx.Flashbg|set|txt_total|3", "*|frmzhlx.Flashbg|set|Topic|识字一"}))
      << run.Text();
  // The cancelled pause showed neither the dialog nor a question of the old file.
  EXPECT_EQ(Count(run, "*|frminfo|show"), 0);
  EXPECT_EQ(Count(run, "*|frmzhlx.Flashbg|set|Topic|问题3"), 0);
  EXPECT_EQ(LastSet(run, "frmzhlx.Flashbg", "txt_right"), "2");
}

TEST(ComprehensiveQuiz, AnEmptyBankSaysSoOnceAndCloses) {
  // The empty vector replaces the default Eight(), and 0 questions means no draw line is written.
  Fixture fixture(std::vector<Question>{});
  auto run = fixture.Quiz("answer ok\nwait 2000\n", 0);
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frmzhlx|msgbox|*"), 1) << run.Text();
  // The one message shown is not the restart prompt.
  EXPECT_EQ(Count(run, "*|frmzhlx|msgbox|*|" + Restart + "|*"), 0);
  // It closed before the menu parked: the menu stays on the screen.
  EXPECT_EQ(Count(run, "*|frmzhlx|close"), 1);
  EXPECT_EQ(Count(run, "*|frmywtd|bounds|-1631|*"), 0);
  // A category whose file is missing does the same.
  Fixture missing;
  // The default banks are in place, but category 3 has no file.
  auto other = missing.Quiz("click frmzhlx cmblist 3\n");
  EXPECT_EQ(Count(other, "*|frmzhlx|msgbox|*"), 1);
  EXPECT_EQ(Count(other, "*|frmzhlx|close"), 1);
}

TEST(ComprehensiveQuiz, ThePauseNeverEndsOnAClosedQuiz) {
  Fixture fixture;
  // The first quiz closes during the pause after a right answer, and the reopened one during the
  // pause after a wrong answer. Each 3000 ms wait outlasts its pause.
  auto run = fixture.Quiz(
      "cmd frmzhlx btnright\nclose frmzhlx\nwait 3000\n"
      "cmd frmywtd btnzhlx\nwait 40\ncmd frmzhlx btn_wrong\nclose frmzhlx\n"
      "wait 3000\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frmzhlx.Flashbg|set|Topic|问题2"), 0) << run.Text();
  EXPECT_EQ(Count(run, "*|frminfo|show"), 0);
  EXPECT_EQ(Count(run, "*|frmzhlx|close"), 2);
}

TEST(ComprehensiveQuiz, PicturesAndSoundsNamedOutsideTheirFoldersAreMissing) {
  // Pic and sndpath name paths with .. or a drive letter. The second row's speak value also climbs
  // out with ..\bg.
  Fixture fixture({{"一", "a", "../../self/Set", "1", "2", "3", "4", "q1", "../self"},
                   {"二", "b", "C:\\x", "1", "2", "3", "4", "..\\bg", ""}});
  // There are two questions, so the draw line has two zeros.
  auto run = fixture.Quiz("cmd frmzhlx speak\ncmd frmzhlx btnright\nwait 1000\n", 2);
  ASSERT_TRUE(run.ok) << run.error.message;
  // Both questions get an empty Pic.
  EXPECT_TRUE(InOrder(run, {"*|frmzhlx.Flashbg|set|Pic|", "*|frmzhlx.Flashbg|set|Topic|二",
                            "*|frmzhlx.Flashbg|set|Pic|"}))
      << run.Text();
  EXPECT_EQ(Streams(run, "self"), 0);
  EXPECT_EQ(Streams(run, ".."), 0);
  // q1 sits under ../self, so even the explicit speak command opens nothing for it.
  EXPECT_EQ(Streams(run, "q1"), 0);
}

// Each opener gets its own menu back.
TEST(ComprehensiveQuiz, TheHintChoosesTheMenuToComeBackTo) {
  Fixture fixture;
  // Each case opens the quiz from a different form. The quiz parks that form at x = -1631 and
  // moves it back to 289,100 on exit.
  struct Case {
    std::string open, opener;
  } cases[] = {
      {"cmd frmMain btnzhlx\n", "frmMain"},
      {"cmd frmMain btnYYGJ\nwait 40\ncmd frmyygj btnzhlx\n", "frmyygj"},
      {"cmd frmMain btnSXLY\nwait 40\ncmd frmsxly btnzhlx\n", "frmsxly"},
  };
  for (const Case& c : cases) {
    auto run = scriptcheck::Run("start\n" + c.open + "wait 40\ncmd frmzhlx btnexit\nwait 40\n",
                                app::StartProgram, fixture.Options());
    ASSERT_TRUE(run.ok) << run.error.message;
    EXPECT_TRUE(InOrder(run, {"*|" + c.opener + "|bounds|-1631|*", "*|frmzhlx|close",
                              "*|" + c.opener + "|bounds|289|100|*"}))
        << c.open << run.Text();
    // The subject stays 语文 whichever menu opened the quiz.
    EXPECT_EQ(LastSet(run, "frmzhlx.Flashbg", "strtype"), "语文");
  }
}

}  // namespace
