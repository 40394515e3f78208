/*
 * Tests the handicraft guide frmyqzsg, which reads crafts from Data/XML/一起做手工.xml and drives the
 * HandAll movie by setting txtbiaoti, str_pic and txtneirong. Most tests write kCrafts through the
 * fixture and open the guide with kOpen. They then press buttons and read the last values set
 * through Picture and Text. The last test instead checks the crafts in the built data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CraftsFixture.h"

namespace {

namespace fs = std::filesystem;
using craftstest::Craft;
using craftstest::CraftsFixture;
using scriptcheck::Count;
using scriptcheck::InOrder;
using scriptcheck::LastSet;

const std::string kOpen = "cmd frmwsqqs yqzsg\nwait 40\n";
const std::string kCaption = "[ 一起做手工 ] 学习说明！";
const std::string kFirst = "这已经是本手工的第一步了！";
// The \\r pairs are a literal backslash and r, so the msgbox entry is matched on those characters.
const std::string kLast = "这已经是本手工的最后一步了！\\r\\r点击目录，可以学习其它手工的制作！";

// Row 0 has five steps and row 1 three. Row 2 ends after its first step and row 3 has none;
// ACraftEndsAtItsFirstMissingStep walks these rows.
const std::vector<Craft> kCrafts = {
    {"纸飞机",
     {"第一步折纸", "第二步对折", "第三步折角", "第四步翅膀", "第五步飞"},
     {"f1", "f2", "f3", "f4", "f5"}},
    {"红灯笼", {"剪开彩纸", "卷成圆筒", "粘上提手"}, {"d1", "d2", "d3"}},
    // A one-character step counts as missing: the craft stops before it.
    {"小鱼", {"画一条鱼", "剪", "不会读到"}, {"y1", "y2", "y3"}},
    {"空手工", {}, {}},
};

std::string Set(const std::string& name, const std::string& value) {
  return "*|frmyqzsg.Flashbg|set|" + name + "|" + value;
}

// Falls back to <unset> so a value never set shows plainly in failure output.
std::string Picture(const scriptcheck::Result& run) {
  return LastSet(run, "frmyqzsg.Flashbg", "str_pic").value_or("<unset>");
}

std::string Text(const scriptcheck::Result& run) {
  return LastSet(run, "frmyqzsg.Flashbg", "txtneirong").value_or("<unset>");
}

std::string Repeat(const std::string& step, int times) {
  std::string steps;
  for (int i = 0; i < times; ++i) steps += step;
  return steps;
}

TEST(HandicraftGuide, ShowsTheFirstCraftFromItsFirstStep) {
  CraftsFixture fixture(kCrafts);
  auto run = fixture.Run(kOpen);
  ASSERT_TRUE(run.ok) << run.error.message;
  std::string url = Picture(run);
  // Caption, movie load, title, picture, then text, and only after those does _root go to frame 1.
  EXPECT_TRUE(InOrder(
      run, {"*|frmyqzsg|caption|一起做手工", "*|frmyqzsg.Flashbg|movie|Data/DLL/HandAll.dll",
            Set("txtbiaoti", "纸飞机"), "*|frmyqzsg.Flashbg|set|str_pic|*",
            Set("txtneirong", "第一步折纸"), "*|frmyqzsg.Flashbg|callframe|_root|1"}));
  EXPECT_NE(url.find("DATA/picture/yqzsg/f1.jpg"), std::string::npos) << url;
}

// Five steps: four "next" reach the fifth, the fifth "next" warns and stays;
// "prior" at the first step warns and stays.
TEST(HandicraftGuide, StepsWithinTheCraftAndWarnsAtEitherEnd) {
  CraftsFixture fixture(kCrafts);
  // btnprev on step one warns, then four nexts go from step one to step five without a further
  // warning.
  auto run = fixture.Run(kOpen + "cmd frmyqzsg btnprev\n" + Repeat("cmd frmyqzsg btnnext\n", 4));
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"*|frmyqzsg|msgbox|" + kCaption + "|" + kFirst + "|warning|*",
                            Set("txtneirong", "第二步对折"), Set("txtneirong", "第五步飞")}));
  EXPECT_EQ(Text(run), "第五步飞");
  EXPECT_EQ(Count(run, "*|frmyqzsg|msgbox|*"), 1);

  // Four nexts reach step five and the fifth warns. btnprev then lands on step four with picture
  // f4.
  auto past = fixture.Run(kOpen + Repeat("cmd frmyqzsg btnnext\n", 5) + "cmd frmyqzsg btnprev\n");
  ASSERT_TRUE(past.ok) << past.error.message;
  EXPECT_EQ(Count(past, "*|frmyqzsg|msgbox|" + kCaption + "|" + kLast + "|warning|*"), 1);
  EXPECT_EQ(Text(past), "第四步翅膀");
  EXPECT_NE(Picture(past).find("/f4.jpg"), std::string::npos) << Picture(past);
}

TEST(HandicraftGuide, StartAgainGoesBackToTheFirstStepWithoutAMessage) {
  CraftsFixture fixture(kCrafts);
  // Three nexts reach step four; btnplay must return to step one.
  auto run = fixture.Run(kOpen + Repeat("cmd frmyqzsg btnnext\n", 3) + "cmd frmyqzsg btnplay\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Text(run), "第一步折纸");
  EXPECT_EQ(Count(run, "*|frmyqzsg|msgbox|*"), 0);
}

TEST(HandicraftGuide, TheCatalogueIsTheMoviesOwn) {
  CraftsFixture fixture(kCrafts);
  auto run = fixture.Run(kOpen + "cmd frmyqzsg btnmulu\ncmd frmyqzsg muluclose\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // btnmulu hands the movie the XML file URL and the picture folder and sends it to frame 2.
  // muluclose calls frame 3 on _root.
  EXPECT_TRUE(InOrder(run, {Set("strxml", "*"), Set("strpath", "*"), "*|frmyqzsg.Flashbg|goto|2",
                            "*|frmyqzsg.Flashbg|callframe|_root|3"}));
  std::string xml = LastSet(run, "frmyqzsg.Flashbg", "strxml").value_or("");
  std::string path = LastSet(run, "frmyqzsg.Flashbg", "strpath").value_or("");
  EXPECT_EQ(xml.rfind("file:///", 0), 0u) << xml;
  EXPECT_NE(xml.find("Data/XML/一起做手工.xml"), std::string::npos) << xml;
  EXPECT_NE(path.find("Data/picture/yqzsg/"), std::string::npos) << path;
  EXPECT_EQ(Count(run, "*|frmmulu|show"), 0) << "no catalogue form over the guide";
}

// The chosen craft starts at its first step and the movie goes back to frame 1;
// a row outside the list, or no number, keeps the craft on show.
TEST(HandicraftGuide, ChoosingACraftShowsItFromItsFirstStep) {
  CraftsFixture fixture(kCrafts);
  // One next first moves to step two, so the chosen craft showing 剪开彩纸 proves the step is reset.
  auto run = fixture.Run(kOpen +
                         "cmd frmyqzsg btnnext\ncmd frmyqzsg btnmulu\n"
                         "var frmyqzsg iListIndex 1\ncmd frmyqzsg Listindex\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // The row is read back from the movie's iListIndex and put into lbList before the craft is
  // shown.
  EXPECT_TRUE(InOrder(run, {"*|frmyqzsg.Flashbg|get|iListIndex|1", "*|frmyqzsg.lbList|index|1",
                            Set("txtbiaoti", "红灯笼"), Set("txtneirong", "剪开彩纸"),
                            "*|frmyqzsg.Flashbg|goto|1"}));
  EXPECT_NE(Picture(run).find("/d1.jpg"), std::string::npos);

  // 4 is one past the last row of kCrafts; the others are negative, far out, not a number, or
  // empty.
  for (const char* bad : {"4", "-1", "99", "abc", ""}) {
    // One next, the refused choice, then one more next must reach step three of the first craft.
    // Only the opening's title set may appear.
    auto kept = fixture.Run(kOpen + "cmd frmyqzsg btnnext\nvar frmyqzsg iListIndex " +
                            (std::string(bad).empty() ? "\"\"" : std::string(bad)) +
                            "\ncmd frmyqzsg Listindex\ncmd frmyqzsg btnnext\n");
    ASSERT_TRUE(kept.ok) << kept.error.message;
    EXPECT_EQ(Count(kept, Set("txtbiaoti", "*")), 1) << bad;
    EXPECT_EQ(Text(kept), "第三步折角") << bad << ": the craft and its step stay";
    EXPECT_EQ(Count(kept, "*|frmyqzsg.Flashbg|goto|1"), 1) << bad;
  }
}

// Steps stop at the first missing or one-character instruction.
TEST(HandicraftGuide, ACraftEndsAtItsFirstMissingStep) {
  CraftsFixture fixture(kCrafts);
  struct Case {
    int row;
    int nexts;
    std::string text;
    int warnings;
  };
  const Case cases[] = {
      {1, 2, "粘上提手", 0}, {1, 3, "粘上提手", 1}, {2, 1, "画一条鱼", 1}, {3, 1, " ", 1}};
  for (const Case& c : cases) {
    auto run =
        fixture.Run(kOpen + "var frmyqzsg iListIndex " + std::to_string(c.row) +
                    "\ncmd frmyqzsg Listindex\n" + Repeat("cmd frmyqzsg btnnext\n", c.nexts));
    ASSERT_TRUE(run.ok) << run.error.message;
    EXPECT_EQ(Text(run), c.text) << c.row << "/" << c.nexts;
    EXPECT_EQ(Count(run, "*|frmyqzsg|msgbox|*|" + kLast + "|*"), c.warnings) << c.row;
  }
}

TEST(HandicraftGuide, TwelveStepsAtMost) {
  Craft longest{"长长的手工", {}, {}};
  // Thirteen steps are written. Eleven nexts reach step 12 and the twelfth warns, so 步骤13 is never
  // set.
  for (int i = 1; i <= 13; ++i) longest.steps.push_back("步骤" + std::to_string(i));
  CraftsFixture fixture({longest});
  auto run = fixture.Run(kOpen + Repeat("cmd frmyqzsg btnnext\n", 12));
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Text(run), "步骤12");
  EXPECT_EQ(Count(run, "*|frmyqzsg|msgbox|*|" + kLast + "|*"), 1);
  EXPECT_EQ(Count(run, Set("txtneirong", "步骤13")), 0);
}

TEST(HandicraftGuide, WithoutTheContentFileShowsNoCraftAndStillCloses) {
  CraftsFixture fixture;
  // With no content file, every button and a row choice run against an empty list. None sets a
  // title, yet btnexit still restores the menu and frees the guide.
  auto run = fixture.Run(kOpen +
                         "cmd frmyqzsg btnnext\ncmd frmyqzsg btnprev\n"
                         "var frmyqzsg iListIndex 0\ncmd frmyqzsg Listindex\n"
                         "cmd frmyqzsg btnexit\nwait 40\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, Set("txtbiaoti", "*")), 0);
  EXPECT_TRUE(InOrder(run, {"*|frmyqzsg|close", "*|frmwsqqs|bounds|0|0|*", "*|frmyqzsg|free"}));
}

// A picture name that is no plain file name never becomes a path.
TEST(HandicraftGuide, APictureNameThatIsNoFileNameNamesNoPicture) {
  CraftsFixture fixture(
      {{"怪名字", {"第一步", "第二步", "第三步"}, {"../../../etc/x", "a/b", "ok"}}});
  auto run = fixture.Run(kOpen + "cmd frmyqzsg btnnext\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // The first two names contain slashes, so both steps shown get an empty str_pic.
  EXPECT_TRUE(InOrder(run, {Set("str_pic", ""), Set("str_pic", "")}));
  EXPECT_EQ(Count(run, "*|frmyqzsg.Flashbg|set|str_pic|*etc*"), 0);
}

// The shipped crafts: at least five, each of 4 to 12 steps, every step with a
// JPEG picture in the built data folder.
TEST(HandicraftGuide, TheShippedCraftsHaveTheirStepsAndPictures) {
  const fs::path built = fs::path(QINGHE_BINARY_DIR) / "Data";
  const std::string file = (built / "XML" / "一起做手工.xml").string();
  // Skips when the build folder holds no copied content file.
  if (!fs::exists(file)) GTEST_SKIP() << "no built data folder";
  services::XmlDocument document;
  ASSERT_TRUE(document.LoadFile(file));
  auto names = services::LoadPlainList(file, "list", "ChineseName");
  ASSERT_GE(names.size(), 5u);
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Record paths count from 1, so names[0] is read as list[1].
    std::string record = "list[" + std::to_string(i + 1) + "]";
    int steps = 0;
    for (int n = 1; n <= 12; ++n) {
      std::string text =
          services::ReadNodeAttribute(document, record, "buzhou" + std::to_string(n));
      // size() counts UTF-8 bytes, so a single CJK character (three bytes) or an empty text ends
      // the craft. This matches the 小鱼 craft in kCrafts.
      if (text.size() < 4) break;
      ++steps;
      std::string pic =
          services::ReadNodeAttribute(document, record, "buzhou" + std::to_string(n) + "_pic");
      fs::path jpg = built / "picture" / "yqzsg" / (pic + ".jpg");
      ASSERT_TRUE(fs::exists(jpg)) << names[i] << " step " << n << ": " << jpg;
      std::ifstream in(jpg, std::ios::binary);
      std::string head(3, '\0');
      in.read(head.data(), 3);
      // JPEG files begin with the bytes FF D8 FF.
      EXPECT_EQ(head, "\xFF\xD8\xFF") << jpg << " is no JPEG";
    }
    // Each shipped craft needs at least four steps; reading stops at twelve.
    EXPECT_GE(steps, 4) << names[i];
  }
}

}  // namespace
