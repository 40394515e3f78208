/*
 * Exercises the guess-the-picture form, whose questions come from Data/XML/cyc.xml, which the
 * Fixture writes from Question rows. The tests check which topic, answer key and picture paths the
 * program sends to the form's movie. Draw steps fix the question order, timed waits check when the
 * next question is served, and answer steps pick the reply to the end-of-round message. Further
 * cases feed missing, empty, broken, half-readable and path-bearing content and check that nothing
 * is served or that the offending names turn into empty picture names.
 */
#include <gtest/gtest.h>

#include "../../ScriptCheck.h"
#include "../../TempAppDir.h"
#include "app/Program.h"
#include "services/ContentReader.h"

namespace {

using scriptcheck::Count;
using scriptcheck::InOrder;
using scriptcheck::LastSet;
using scriptcheck::TempAppDir;

// One XML row: the topic text, the letter of the right picture, the large picture and the four
// choices, each stored under its own attribute by Xml.
struct Question {
  std::string topic, key, big, a, b, c, d;
};

const std::vector<Question> Three = {
    {"小猫最爱吃什么？", "a", "小猫", "鱼", "骨头", "胡萝卜", "竹子"},
    {"熊猫最爱吃什么？", "d", "熊猫", "鱼", "骨头", "胡萝卜", "竹子"},
    {"哪一个能在天上飞？", "c", "", "火车", "轮船", "飞机", "自行车"},
};

// An empty value omits the attribute entirely rather than writing it empty, so the third row of
// Three has no BigPic at all.
std::string Field(const char* name, const std::string& value) {
  return value.empty() ? "" : std::string(" ") + name + "=\"" + services::EncodeField(value) + "\"";
}

// extra is inserted raw before the closing tag, letting a test add rows or elements that
// EncodeField would not produce.
std::string Xml(const std::vector<Question>& questions, const std::string& extra = "") {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n";
  for (const Question& q : questions) {
    xml += "<list" + Field("CYCTopic", q.topic) + Field("SKey", q.key) + Field("BigPic", q.big) +
           Field("PicA", q.a) + Field("PicB", q.b) + Field("PicC", q.c) + Field("PicD", q.d) +
           "/>\n";
  }
  return xml + extra + "</data>\n";
}

struct Fixture {
  TempAppDir dir;
  explicit Fixture(const std::string& xml = Xml(Three)) {
    // An empty xml leaves cyc.xml unwritten, so the table is missing altogether rather than empty.
    if (!xml.empty()) dir.Write("Data/XML/cyc.xml", xml);
    dir.Write("Data/self/Set.ini", "[UserSet]\r\nbFullScreen=1\r\n");
  }
  scriptcheck::Result Run(const std::string& steps) const {
    headless::SessionOptions options;
    options.appDir = dir.Path();
    return scriptcheck::Run("start\ncmd frmMain btnYZXLY\nwait 20\n" + steps, app::StartProgram,
                            options);
  }
  // The path the program is expected to set for a picture name; Picture("") is what an absent or
  // rejected name turns into.
  std::string Picture(const std::string& name) const {
    return dir.Path() + "DATA/picture/Cyc/" + name + ".png";
  }
};

TEST(GuessThePicture, TheDrawsFixTheOrderAndARowWithoutABigPictureGoesToFrameFour) {
  Fixture f;
  // Entries left 3, 2, 1: rows 2, 0, 1.
  auto run = f.Run("draw 2 0 0\ncmd frmyzxly btncyc\nwait 20\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(
      run, {"*|frmcyc|show", "*|frmcyc.Flashbg|set|Topic|哪一个能在天上飞？",
            "*|frmcyc.Flashbg|set|strkey|c", "*|frmcyc.Flashbg|set|strbig|" + f.Picture(""),
            "*|frmcyc.Flashbg|set|stra|" + f.Picture("火车"),
            "*|frmcyc.Flashbg|set|strd|" + f.Picture("自行车"), "*|frmcyc.Flashbg|goto|4",
            "*|frmcyc.Flashbg|play", "*|audio|stream|*|DATA/Sound/biaoti/哪一个能在天上飞？.mp3"}))
      << run.Text();
  // Two runs either side of 2200 ms: at 2199 after a right answer the topic is still the old one,
  // and at 2200 the next row has been served.
  auto next = f.Run("draw 2 0 0\ncmd frmyzxly btncyc\nwait 20\ncmd frmcyc btnright\nwait 2199\n");
  EXPECT_EQ(LastSet(next, "frmcyc.Flashbg", "Topic"), "哪一个能在天上飞？");
  auto served = f.Run("draw 2 0 0\ncmd frmyzxly btncyc\nwait 20\ncmd frmcyc btnright\nwait 2200\n");
  EXPECT_EQ(LastSet(served, "frmcyc.Flashbg", "Topic"), "小猫最爱吃什么？");
  EXPECT_TRUE(
      InOrder(served, {"*|frmcyc.Flashbg|set|Topic|小猫最爱吃什么？", "*|frmcyc.Flashbg|goto|0"}));
}

TEST(GuessThePicture, WrongAnswersOnlyAskToThinkAgain) {
  Fixture f;
  auto run = f.Run(
      "cmd frmyzxly btncyc\nwait 20\ncmd frmcyc btn_wrong\ncmd frmcyc btn_wrong\n"
      "cmd frmcyc btn_wrong\nwait 5000\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  int thinks = 0;
  for (const auto& line : run.lines) {
    if (line.find("\taudio\tstream\t") != std::string::npos &&
        line.find("bguse/think") != std::string::npos)
      ++thinks;
  }
  EXPECT_EQ(thinks, 3) << run.Text();
  // Only the first question's topic was ever set, so wrong answers never move on.
  EXPECT_EQ(Count(run, "*|frmcyc.Flashbg|set|Topic|*"), 1);
  EXPECT_EQ(Count(run, "*|frmcyc|journal|answer|益智训练营|猜一猜|*|wrong|*"), 3);
}

TEST(GuessThePicture, TheEndQuestionReplaysTheSameOrderOrCloses) {
  Fixture f;
  std::string all = "draw 1 1 0\ncmd frmyzxly btncyc\nwait 20\n";
  // Each right answer plus the 2200 ms wait serves the next row; the third one ends the round and
  // raises the end message.
  for (int i = 0; i < 3; ++i) all += "cmd frmcyc btnright\nwait 2200\n";
  auto again = f.Run(all);
  ASSERT_TRUE(again.ok) << again.error.message;
  // Order: rows 1, 2, 0; then OK starts with row 1 again.
  EXPECT_TRUE(InOrder(
      again, {"*|frmcyc.Flashbg|set|Topic|熊猫最爱吃什么？",
              "*|frmcyc.Flashbg|set|Topic|哪一个能在天上飞？",
              "*|frmcyc.Flashbg|set|Topic|小猫最爱吃什么？",
              "*|frmcyc|msgbox|[ 猜一猜 ] 说明！|小朋友，你已经完成了本类型的练习了。"
              "\\r\\r是否继续游戏呢？\\r\\r点击[确定]，可重新游戏，点击[取消]，将退出游戏！|"
              "question|okcancel|ok",
              "*|frmcyc.Flashbg|set|Topic|熊猫最爱吃什么？"}))
      << again.Text();
  // Dropping the last wait and putting answer cancel before it makes the end message get cancel
  // instead of the ok it gets when no answer step precedes it.
  auto closes = f.Run(all.substr(0, all.rfind("wait")) + "answer cancel\nwait 2200\n");
  EXPECT_TRUE(InOrder(closes, {"*|frmcyc|msgbox|[ 猜一猜 ] 说明！|*|*|*|cancel", "*|frmcyc|close",
                               "*|frmyzxly|bounds|*", "*|frmcyc|free"}))
      << closes.Text();
}

TEST(GuessThePicture, NoQuestionsServeNothingAndAskNothing) {
  // Covers a missing file, a root with no rows, and text that is not XML.
  for (const std::string& xml : {std::string(), std::string("<data/>"), std::string("not xml")}) {
    Fixture f(xml);
    auto run = f.Run(
        "cmd frmyzxly btncyc\nwait 20\ncmd frmcyc btnright\nwait 3000\n"
        "cmd frmcyc btntype 1\ncmd frmcyc btnspeek\ncmd frmcyc btnexit\n");
    ASSERT_TRUE(run.ok) << run.error.message;
    EXPECT_EQ(Count(run, "*|frmcyc|msgbox|*"), 0) << run.Text();
    EXPECT_EQ(Count(run, "*|frmcyc.Flashbg|set|Topic|*"), 0) << run.Text();
    EXPECT_TRUE(InOrder(run, {"*|frmcyc|close", "*|frmcyc|free"})) << run.Text();
  }
}

TEST(GuessThePicture, HalfReadRowsCarryEveryFieldEmpty) {
  // The PicA bytes are written without EncodeField, and the other element is not a list row; only
  // the topic comes through, every other field falls back to empty, and the other element is never
  // served.
  Fixture f(Xml({}, "<list CYCTopic=\"" + services::EncodeField("谁会喵喵叫？") +
                        "\" PicA=\"\xE4\xB8\x80\"/>\n<other CYCTopic=\"x\"/>\n"));
  auto run = f.Run("cmd frmyzxly btncyc\nwait 20\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(LastSet(run, "frmcyc.Flashbg", "Topic"), "谁会喵喵叫？");
  EXPECT_EQ(LastSet(run, "frmcyc.Flashbg", "strkey"), "");
  EXPECT_EQ(LastSet(run, "frmcyc.Flashbg", "stra"), f.Picture(""));
  EXPECT_EQ(LastSet(run, "frmcyc.Flashbg", "strd"), f.Picture(""));
  EXPECT_EQ(Count(run, "*|frmcyc.Flashbg|set|Topic|*"), 1);
}

TEST(GuessThePicture, ContentNamesStayInsideTheDataFolder) {
  // Every name carries a path part (.., / or \) except "ok"; even e..f turns into the empty name,
  // so only strc keeps its picture.
  Fixture f(Xml({{"../../../tmp/x", "a", "../../etc/passwd", "a/b", "c\\d", "ok", "e..f"}}));
  auto run = f.Run("cmd frmyzxly btncyc\nwait 20\ncmd frmcyc btnspeek\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // The topic's sound path must not be built from the climbing name either.
  for (const auto& line : run.lines) EXPECT_EQ(line.find("tmp/x.mp3"), std::string::npos) << line;
  EXPECT_EQ(LastSet(run, "frmcyc.Flashbg", "strbig"), f.Picture(""));
  EXPECT_EQ(LastSet(run, "frmcyc.Flashbg", "stra"), f.Picture(""));
  EXPECT_EQ(LastSet(run, "frmcyc.Flashbg", "strb"), f.Picture(""));
  EXPECT_EQ(LastSet(run, "frmcyc.Flashbg", "strc"), f.Picture("ok"));
  EXPECT_EQ(LastSet(run, "frmcyc.Flashbg", "strd"), f.Picture(""));
}

TEST(GuessThePicture, APendingQuestionDiesWithTheFormOrWithARestart) {
  Fixture f;
  auto closed =
      f.Run("cmd frmyzxly btncyc\nwait 20\ncmd frmcyc btnright\nclose frmcyc\nwait 3000\n");
  ASSERT_TRUE(closed.ok) << closed.error.message;
  EXPECT_EQ(Count(closed, "*|frmcyc.Flashbg|set|Topic|*"), 1) << closed.Text();
  // draw 0 0 0 puts row 0 first both times; btntype 1 restarts while the next question after the
  // right answer is still pending, so the cat topic is set twice and nothing else is, meaning the
  // pending one never arrives.
  auto restarted = f.Run(
      "draw 0 0 0\ncmd frmyzxly btncyc\nwait 20\ncmd frmcyc btnright\n"
      "cmd frmcyc btntype 1\nwait 3000\n");
  ASSERT_TRUE(restarted.ok) << restarted.error.message;
  EXPECT_EQ(Count(restarted, "*|frmcyc.Flashbg|set|Topic|小猫最爱吃什么？"), 2) << restarted.Text();
  EXPECT_EQ(Count(restarted, "*|frmcyc.Flashbg|set|Topic|*"), 2) << restarted.Text();
}

}  // namespace
