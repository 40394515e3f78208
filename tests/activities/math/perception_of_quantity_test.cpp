#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../ScriptCheck.h"
#include "MathScreens.h"
#include "MathTestSupport.h"
#include "services/ContentReader.h"

namespace {

namespace fs = std::filesystem;
using mathtest::MathFixture;
using mathtest::Split;
using scriptcheck::Count;
using scriptcheck::InOrder;
using scriptcheck::LastSet;

const std::string kOpen = "cmd frmsxly btnldgz\nwait 20\n";
const std::string kStart = "cmd frmldgz btn_type\nwait 10\n";

struct Question {
  std::string topic, key, pic, a, b, c, d;
};

std::string Field(const char* name, const std::string& value) {
  return std::string(" ") + name + "=\"" + services::EncodeField(value) + "\"";
}

std::string Xml(const std::vector<Question>& questions) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>\n<note/>\n";
  for (const Question& q : questions) {
    xml += "<list" + Field("Topic", q.topic) + Field("strkey", q.key) + Field("Pic", q.pic) +
           Field("stra", q.a) + Field("strb", q.b) + Field("strc", q.c) + Field("strd", q.d) +
           "/>\n";
  }
  return xml + "</data>\n";
}

// Five questions to serve and one without a picture.
const std::vector<Question> kFive = {
    {"哪一组最多", "c", "1", "一个", "两个", "五个", "三个"},
    {"哪一条最长", "B", "2", "短绳", "长绳", "半绳", "小绳"},
    {"没有图的题", "a", "", "甲", "乙", "丙", "丁"},
    {"哪一个最重", "a", "3", "大象", "小猫", "小鸡", "老鼠"},
    {"哪一组最少", "d", "4", "四朵", "三朵", "五朵", "一朵"},
    {"哪一个最高", "a", "5", "长颈鹿", "兔子", "乌龟", "小鸡"},
};

struct QuantityFixture : MathFixture {
  explicit QuantityFixture(const std::vector<Question>& questions) {
    dir.Write("Data/XML/LDGZ_DS.xml", Xml(questions));
  }
};

std::vector<std::string> TopicsServed(const scriptcheck::Result& run) {
  std::vector<std::string> topics;
  for (const std::string& line : run.lines) {
    auto f = scriptcheck::SplitTabs(line);
    if (f.size() >= 5 && f[1] == "frmldgz.Flashbg" && f[2] == "set" && f[3] == "Topic")
      topics.push_back(f[4]);
  }
  return topics;
}

// Every question once in a shuffled order, none without a picture; at the end
// OK starts again in the same order with the counts at 0, Cancel closes.
TEST(PerceptionOfQuantity, ServesEachQuestionOnceThenOffersTheSameOrderAgain) {
  QuantityFixture fixture(kFive);
  std::string steps = kOpen + kStart;
  for (int i = 0; i < 5; ++i) steps += "cmd frmldgz btnright\nwait 2000\n";
  for (int i = 0; i < 5; ++i) {
    if (i == 4) steps += "answer cancel\n";
    steps += "cmd frmldgz btnright\nwait 2000\n";
  }
  auto run = fixture.Run("answer ok\n" + steps, 7);
  ASSERT_TRUE(run.ok) << run.error.message;
  std::vector<std::string> topics = TopicsServed(run);
  ASSERT_EQ(topics.size(), 10u);
  std::vector<std::string> first(topics.begin(), topics.begin() + 5);
  EXPECT_EQ(std::vector<std::string>(topics.begin() + 5, topics.end()), first);
  std::set<std::string> distinct(first.begin(), first.end());
  EXPECT_EQ(distinct.size(), 5u);
  EXPECT_EQ(distinct.count("没有图的题"), 0u);
  EXPECT_EQ(Count(run, "*|frmldgz|msgbox|[ 量的感知 ] 说明！|*|question|okcancel|ok"), 1);
  EXPECT_EQ(Count(run, "*|frmldgz|msgbox|[ 量的感知 ] 说明！|*|question|okcancel|cancel"), 1);
  EXPECT_TRUE(InOrder(
      run, {"*|frmldgz.Flashbg|set|txt_total|5", "*|frmldgz|msgbox|*",
            "*|frmldgz.Flashbg|set|txt_total|0", "*|frmldgz.Flashbg|goto|3", "*|frmldgz|msgbox|*",
            "*|frmldgz|close", "*|frmsxly|bounds|0|*", "*|frmldgz|free"}));
  const std::string folder = fixture.dir.Path() + "DATA/picture/LDGZ/";
  int pictures = 0;
  for (const std::string& line : run.lines) {
    auto f = scriptcheck::SplitTabs(line);
    if (f.size() >= 5 && f[1] == "frmldgz.Flashbg" && f[2] == "set" && f[3] == "Pic") {
      EXPECT_EQ(f[4].rfind(folder, 0), 0u) << f[4];
      EXPECT_TRUE(f[4].ends_with(".jpg")) << f[4];
      ++pictures;
    }
  }
  EXPECT_EQ(pictures, 10);
}

// The key "B" in capitals: the box shows the text of option B at once (1 ms),
// then the next question follows with the counts.
TEST(PerceptionOfQuantity, AWrongAnswerShowsTheRightOptionsText) {
  QuantityFixture fixture({kFive[1], kFive[2], kFive[0]});
  // The order: row 0 first (the key "B"), then the others.
  auto run = fixture.Run(kOpen + "draw 0 0 0\n" + kStart +
                         "cmd frmldgz btn_wrong\nwait 1\nclose frminfo\nwait 10\n"
                         "cmd frmldgz btnright\nwait 1999\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(
      run, {"*|frmldgz.Flashbg|set|Topic|哪一条最长", "*|frmldgz.Flashbg|set|strkey|B",
            "*|frmldgz.Flashbg|set|strb|长绳", "*|frmldgz.Flashbg|set|bautoread|1",
            "*|frmldgz.Flashbg|goto|3", "*|audio|stream|*|DATA/Sound/biaoti/哪一条最长.mp3",
            "*|frmldgz.Flashbg|fscommand|btn_wrong|", "*|frminfo.lblkey|caption|长绳",
            "*|frminfo|modal|1", "*|frmldgz.Flashbg|set|txt_total|1",
            "*|frmldgz.Flashbg|set|txt_wrong|1", "*|frmldgz.Flashbg|set|Topic|哪一组最多"}));
  // The right answer's question comes 2 s later, not yet at 1999 ms.
  EXPECT_EQ(LastSet(run, "frmldgz.Flashbg", "txt_right"), "0");
  EXPECT_EQ(TopicsServed(run).size(), 2u);
}

// Nothing to serve: a missing file, one that is not XML, no questions, or none
// with a picture. One short notice, no question, no endless end question.
TEST(PerceptionOfQuantity, NothingToServeGivesOneNoticeAndServesNothing) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"missing", ""},
      {"not xml", "<data><list"},
      {"empty", "<?xml version=\"1.0\"?><data/>"},
      {"no picture", Xml({kFive[2], {"空名", "a", "", "甲", "乙", "丙", "丁"}})},
      {"unsafe picture", Xml({{"外面", "a", "../../x", "甲", "乙", "丙", "丁"}})},
  };
  for (const auto& [name, text] : cases) {
    MathFixture fixture;
    if (name != "missing") fixture.dir.Write("Data/XML/LDGZ_DS.xml", text);
    auto run = fixture.Run(kOpen + kStart + "cmd frmldgz btnright\nwait 2100\n" +
                           "cmd frmldgz btn_wrong\nwait 2100\n" + kStart);
    ASSERT_TRUE(run.ok) << name << ": " << run.error.message;
    EXPECT_EQ(Count(run, "*|frmldgz|msgbox|[ 量的感知 ] 说明！|*|information|ok|ok"), 2) << name;
    EXPECT_EQ(Count(run, "*|frmldgz|msgbox|*|question|*"), 0) << name;
    EXPECT_EQ(Count(run, "*|frmldgz.Flashbg|set|Topic|*"), 0) << name;
    EXPECT_EQ(Count(run, "*|frminfo|show"), 0) << name;
    EXPECT_EQ(Count(run, "*|frmldgz|journal|answer|*"), 0) << name;
  }
}

// Reading aloud off: the next questions are silent, the speaker still reads.
TEST(PerceptionOfQuantity, ReadingAloudCanBeSwitchedOff) {
  QuantityFixture fixture({kFive[0], kFive[1]});
  auto run = fixture.Run(kOpen + "draw 0 0\n" + kStart +
                         "cmd frmldgz btnautoread 0\ncmd frmldgz btnright\nwait 2000\n"
                         "cmd frmldgz btntopic\nwait 10\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|audio|stream|*|DATA/Sound/biaoti/哪一组最多.mp3"), 1);
  EXPECT_EQ(Count(run, "*|audio|stream|*|DATA/Sound/biaoti/哪一条最长.mp3"), 1);
  EXPECT_TRUE(
      InOrder(run, {"*|frmldgz.Flashbg|set|bautoread|0", "*|frmldgz.Flashbg|fscommand|btntopic|",
                    "*|audio|stream|*|DATA/Sound/biaoti/哪一条最长.mp3"}));
}

// Closing while the box is up: the menu comes back and the form goes once the box closes.
TEST(PerceptionOfQuantity, ClosingUnderTheBoxBringsTheMenuBack) {
  QuantityFixture fixture(kFive);
  auto run = fixture.Run(
      kOpen + kStart + "cmd frmldgz btn_wrong\nclose frmldgz\nwait 5\nclose frminfo\nwait 2500\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"*|frmldgz|close", "*|frmsxly|bounds|0|*", "*|frmldgz|free"}));
  EXPECT_EQ(TopicsServed(run).size(), 1u);
  EXPECT_EQ(mathtest::Parks(run, "frmsxly"), 1);
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The shipped questions: at least 30, every field Base64, a key a to d, and a
// real JPEG picture; over every question and the wrong answer the box shows
// the option at the key.
TEST(PerceptionOfQuantity, TheShippedQuestionsAgreeWithTheirPicturesAndKeys) {
  fs::path built = fs::path(QINGHE_BINARY_DIR) / "Data";
  if (!fs::exists(built / "XML" / "LDGZ_DS.xml")) GTEST_SKIP() << "built with QINGHE_DATA=OFF";
  services::XmlDocument document;
  ASSERT_TRUE(document.LoadFile((built / "XML" / "LDGZ_DS.xml").string()));
  int rows = 0;
  for (pugi::xml_node node : document.Root().children("list")) {
    ++rows;
    for (const char* name : {"Topic", "strkey", "Pic", "stra", "strb", "strc", "strd"}) {
      std::string raw = node.attribute(name).value();
      ASSERT_FALSE(raw.empty()) << name;
      EXPECT_EQ(services::EncodeBase64(services::DecodeBase64(raw)), raw) << name;
    }
    std::string key = services::DecodeField(node.attribute("strkey").value());
    EXPECT_NE(std::string("abcdABCD").find(key), std::string::npos);
    EXPECT_EQ(key.size(), 1u);
    std::string jpeg = ReadText(built / "picture" / "LDGZ" /
                                (services::DecodeField(node.attribute("Pic").value()) + ".jpg"));
    ASSERT_GT(jpeg.size(), 3u);
    EXPECT_EQ(jpeg.substr(0, 3), "\xFF\xD8\xFF");
  }
  EXPECT_GE(rows, 30);

  MathFixture fixture;
  fixture.dir.Write("Data/XML/LDGZ_DS.xml", ReadText(built / "XML" / "LDGZ_DS.xml"));
  std::string steps = kOpen + kStart;
  for (int i = 0; i < rows; ++i) steps += "cmd frmldgz btn_wrong\nwait 1\nclose frminfo\nwait 5\n";
  auto run = fixture.Run("answer cancel\n" + steps, 3);
  ASSERT_TRUE(run.ok) << run.error.message;
  std::map<std::string, std::string> vars;
  std::set<std::string> topics;
  int boxes = 0;
  for (const std::string& line : run.lines) {
    auto f = scriptcheck::SplitTabs(line);
    if (f.size() >= 5 && f[1] == "frmldgz.Flashbg" && f[2] == "set") vars[f[3]] = f[4];
    if (f.size() >= 4 && f[1] == "frminfo.lblkey" && f[2] == "caption") {
      std::string key = vars["strkey"];
      ASSERT_EQ(key.size(), 1u);
      char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
      EXPECT_EQ(f[3], vars[std::string("str") + letter]) << vars["Topic"];
      topics.insert(vars["Topic"]);
      ++boxes;
    }
  }
  // A caption equal to the one before leaves no line, so count the questions instead.
  EXPECT_EQ(static_cast<int>(TopicsServed(run).size()), rows);
  EXPECT_GE(boxes, rows / 2);
}

// Where the question asks for the most or least of one kind of thing, the
// key's panel of the recipe holds strictly the most or the least.
TEST(PerceptionOfQuantity, CountingKeysAgreeWithThePictureRecipes) {
  int checked = 0;
  for (const auto& cells : mathtest::ReadTableRows("data/content/LDGZ_DS.tsv", 8)) {
    const std::string& topic = cells[0];
    bool most = topic.find("最多") != std::string::npos || topic.find("最长") != std::string::npos;
    bool least = topic.find("最少") != std::string::npos || topic.find("最短") != std::string::npos;
    auto panels = Split(cells[7], '|');
    ASSERT_EQ(panels.size(), 4u) << topic;
    std::vector<std::size_t> counts;
    std::set<std::string> kinds;
    for (const std::string& panel : panels) {
      auto things = Split(panel, ' ');
      counts.push_back(things.size());
      kinds.insert(things.begin() + (things.size() > 1 && topic.find("火车") != std::string::npos),
                   things.end());
    }
    if (!(most || least) || kinds.size() != 1) continue;
    std::size_t key = static_cast<std::size_t>(std::tolower(cells[1][0]) - 'a');
    ASSERT_LT(key, 4u) << topic;
    for (std::size_t i = 0; i < 4; ++i) {
      if (i == key) continue;
      EXPECT_TRUE(most ? counts[i] < counts[key] : counts[i] > counts[key]) << topic;
    }
    ++checked;
  }
  EXPECT_GE(checked, 10);
}

}  // namespace
