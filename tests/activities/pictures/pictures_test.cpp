/*
 * Drives the 看图认物 picture cards through scripted headless sessions and checks the transcript each
 * one records. A Fixture writes the animal cards as XML into a temporary app directory, and Run
 * starts the program, opens the picture menu and plays the given steps. InOrder and Count then
 * match expected lines whose fields are split by "|", with "*" standing for any time or value.
 * WriteCategory gives other categories their own XML and picture folder, "draw" lines queue the
 * numbers the practice draws, and the journal tests read the database the practice writes with
 * plain SQLite calls.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../../ScriptCheck.h"
#include "../../TempAppDir.h"
#include "app/Program.h"
#include "services/ContentReader.h"

namespace {

using scriptcheck::Count;
using scriptcheck::InOrder;
using scriptcheck::TempAppDir;

// One card, written as the attributes ChineseName, EnglishName, PingYin and JianJie.
struct Card {
  const char* chinese;
  const char* english;
  const char* pinyin;
  const char* description;
};

const std::vector<Card> FiveCards = {
    {"小狗", "dog", "xiǎo gǒu", "小狗会汪汪叫。"},
    {"小猫", "cat", "xiǎo māo", "小猫爱吃鱼。"},
    {"老虎", "tiger", "lǎo hǔ", "老虎是森林之王。"},
    {"大象", "elephant", "dà xiàng", "大象有长长的鼻子。"},
    {"熊猫", "panda", "xióng māo", "熊猫爱吃竹子。"},
};

const std::vector<Card> Vehicles = {
    {"小汽车", "car", "xiǎo qì chē", "小汽车有四个轮子。"},
    {"公共汽车", "bus", "gōng gòng qì chē", "公共汽车能坐很多人。"},
    {"出租车", "taxi", "chū zū chē", "出租车顶上有个小灯牌。"},
    {"警车", "police car", "jǐng chē", "警车上有警灯。"},
    {"火车", "train", "huǒ chē", "火车跑得又快又远。"},
};

// ChineseName goes in unencoded, the other fields through services::EncodeField, and an empty
// english leaves EnglishName out altogether.
std::string CardsXml(const std::vector<Card>& cards) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n";
  for (const Card& card : cards) {
    xml += std::string("<list ChineseName=\"") + card.chinese + "\"";
    if (*card.english) xml += " EnglishName=\"" + services::EncodeField(card.english) + "\"";
    xml += " PingYin=\"" + services::EncodeField(card.pinyin) + "\"";
    xml += " JianJie=\"" + services::EncodeField(card.description) + "\"/>\n";
  }
  return xml + "</root>\n";
}

// The animals, of which only the first has a picture.
void WriteCards(const TempAppDir& dir, const std::vector<Card>& cards) {
  // The file is named after the animal title 认识动物, which is also the strbiaoti and catalogue file
  // the tests expect.
  dir.Write("Data/XML/认识动物.xml", CardsXml(cards));
  // Only 小狗 gets a .png; the other animal pictures are expected as .jpg paths, as the picture
  // helper in PracticeDrawing shows.
  dir.Write("Data/picture/ktrw/小狗.png", "png");
}

// The cards of another category into Data/XML/<category>.xml, every picture
// into `folder` (below Data).
void WriteCategory(const TempAppDir& dir, const std::string& category, const std::string& folder,
                   const std::vector<Card>& cards) {
  dir.Write("Data/XML/" + category + ".xml", CardsXml(cards));
  // Unlike WriteCards, every card of the category gets its picture.
  for (const Card& card : cards) dir.Write("Data/" + folder + card.chinese + ".png", "png");
}

struct Fixture {
  TempAppDir dir;
  // FiveCards unless a test needs short or altered content.
  explicit Fixture(const std::vector<Card>& cards = FiveCards) { WriteCards(dir, cards); }
  headless::SessionOptions Options() const {
    headless::SessionOptions options;
    options.appDir = dir.Path();
    return options;
  }
  scriptcheck::Result Run(const std::string& steps) const {
    // Opens the picture menu and waits 20 ms, so the script clock reads 20 when the steps begin;
    // one more "wait 20" gives the 40 seen in the patterns.
    return scriptcheck::Run("start\ncmd frmMain btnKTRW\nwait 20\n" + steps, app::StartProgram,
                            Options());
  }
  std::string Url() const { return dir.Path(); }  // the URL form of a Linux directory
};

// A category whose own file is missing shows the animal cards under their
// title, as every category did when the animals were the only cards.
TEST(PictureMenu, ACategoryWithoutItsFileOpensTheAnimalCards) {
  Fixture fixture;
  // None of these commands has its own XML here, so each must show the same first animal card.
  for (const char* command : {"btnDW", "btnRW", "btnQT", "btnMusic", "btnYSXZ"}) {
    auto run = fixture.Run(std::string("cmd frmKtrw ") + command + "\nwait 20\n");
    ASSERT_TRUE(run.ok) << run.error.message;
    std::string url = fixture.Url();
    EXPECT_TRUE(
        InOrder(run,
                {
                    "*|frmktrwall|show",
                    "*|frmktrwall.Flashbg|movie|Data/DLL/SYS2.Dll",
                    "*|frmktrwall.Flashbg|set|str|" + url + "DATA/picture/ktrw/小狗.png",
                    "*|frmktrwall.Flashbg|set|str_hanzi|" + url + "Data/sound/zici/小狗.mp3",
                    "*|frmktrwall.Flashbg|set|str_yingyu|" + url + "Data/sound/word/dog.mp3",
                    "*|frmktrwall.Flashbg|set|txtpingyin|xiǎo gǒu",
                    "*|frmktrwall.Flashbg|set|txthanyu|小狗",
                    "*|frmktrwall.Flashbg|set|txtyingyu|dog",
                    "*|frmktrwall.Flashbg|set|str_jianjie|小狗会汪汪叫。",
                    "*|frmktrwall.Flashbg|set|strbiaoti|认识动物",
                    "*|frmktrwall.Flashbg|set|strpath|" + url,
                    "*|frmktrwall.Flashbg|callframe|_root|0",
                    "*|frmktrwall.Flashbg|play",
                    "40|frmKtrw|bounds|-1920|0|1920|1080",
                }))
        << command;
    // Frame 0 is for the first card shown; frame 1 comes only with a change of card.
    EXPECT_EQ(Count(run, "*|frmktrwall.Flashbg|callframe|_root|1"), 0)
        << "first card: frame 0 only";
  }
}

struct CategoryCase {
  const char* command;
  const char* category;
  const char* section;
  const char* folder;  // of its pictures, below Data
};

class CategoryCards : public ::testing::TestWithParam<CategoryCase> {};

// A child who presses 交通工具 sees vehicles: the title, the pictures, the
// spoken names, the catalogue and the practice all follow the category.
TEST_P(CategoryCards, CardsCatalogueAndPracticeFollowTheCategory) {
  const CategoryCase& c = GetParam();
  Fixture fixture;
  WriteCategory(fixture.dir, c.category, c.folder, Vehicles);
  // The catalogue picks index 3 from 0, 警车. Then draw 1 2 … makes 公共汽车 (index 1) the answer in
  // slot 2, so it lands in strc and strkey reads 2.
  auto run = fixture.Run(std::string("cmd frmKtrw ") + c.command + R"(
wait 20
cmd frmktrwall btnmulu
var frmmulu iListIndex 3
cmd frmmulu Listindex
draw 1 2 0 3 4 0 0
cmd frmktrwall btnpractice
)");
  ASSERT_TRUE(run.ok) << run.error.message;
  const std::string url = fixture.Url();
  // The category's pictures come from its own folder under "DATA/".
  const std::string pictures = url + "DATA/" + c.folder;
  const std::string cards = "*|frmktrwall.Flashbg|set|";
  const std::string practice = "*|frmktrw_lianxi.Flashbg|set|";
  EXPECT_TRUE(InOrder(
      run,
      {cards + "str|" + pictures + "小汽车.png",
       cards + "str_hanzi|" + url + "Data/sound/zici/小汽车.mp3",
       cards + "str_yingyu|" + url + "Data/sound/word/car.mp3", cards + "txthanyu|小汽车",
       cards + "strbiaoti|" + c.category,
       "*|frmmulu.Flashbg|set|strxml|file:///" + url + "Data/XML/" + c.category + ".xml",
       "*|frmmulu.Flashbg|set|strpath|file:///" + url + "Data/" + c.folder,
       cards + "str|" + pictures + "警车.png",
       cards + "str_yingyu|" + url + "Data/sound/word/police car.mp3",
       practice + "strbiaoti|(" + c.section + ")",
       practice + "str_read|" + url + "DATA/sound/zici/公共汽车.mp3", practice + "txttimu|公共汽车",
       practice + "stra|" + pictures + "警车.png", practice + "strb|" + pictures + "小汽车.png",
       practice + "strc|" + pictures + "公共汽车.png", practice + "strd|" + pictures + "火车.png",
       practice + "strkey|2"}))
      << c.command;
  // The animal file is still there, yet none of its cards may appear once the category has its own
  // file.
  for (const auto& line : run.lines) {
    EXPECT_EQ(line.find("小狗"), std::string::npos) << "an animal among the cards: " << line;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Menu, CategoryCards,
    ::testing::Values(CategoryCase{"btnJTGJ", "交通工具", "交通工具篇", "picture/ktrw/jtgj/"},
                      CategoryCase{"btnYSXZ", "颜色形状", "颜色·形状篇", "picture/ktrw/ysxz/"},
                      CategoryCase{"btnMusic", "认识乐器", "乐器篇", "picture/ktrw/music/"},
                      CategoryCase{"btnQT", "认识其它", "认识其它篇", "picture/ktrw/qt/"}));

// Whatever was open before, a category without its file gets the whole
// animal set again: title, section, pictures and catalogue.
TEST(PictureMenu, AfterACategoryWithCardsOneWithoutFallsBackToTheAnimals) {
  Fixture fixture;
  WriteCategory(fixture.dir, "交通工具", "picture/ktrw/jtgj/", Vehicles);
  // Opens 交通工具 and leaves it, then opens btnRW, which has no file, with its catalogue and
  // practice.
  auto run = fixture.Run(R"(cmd frmKtrw btnJTGJ
wait 20
cmd frmktrwall btnexit
wait 20
cmd frmKtrw btnRW
wait 20
cmd frmktrwall btnmulu
cmd frmmulu btnexit
cmd frmktrwall btnpractice
)");
  ASSERT_TRUE(run.ok) << run.error.message;
  const std::string url = fixture.Url();
  EXPECT_TRUE(InOrder(run, {"*|frmktrwall.Flashbg|set|strbiaoti|交通工具", "*|frmktrwall|hide",
                            "*|frmktrwall.Flashbg|set|str|" + url + "DATA/picture/ktrw/小狗.png",
                            "*|frmktrwall.Flashbg|set|strbiaoti|认识动物",
                            "*|frmmulu.Flashbg|set|strxml|file:///" + url + "Data/XML/认识动物.xml",
                            "*|frmmulu.Flashbg|set|strpath|file:///" + url + "Data/picture/ktrw/",
                            "*|frmktrw_lianxi.Flashbg|set|strbiaoti|(动物篇)"}));
}

TEST(PictureCards, PriorOnTheFirstCardWarnsAndStays) {
  Fixture fixture;
  auto run = fixture.Run("cmd frmKtrw btnDW\ncmd frmktrwall btnPrior\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // Prior on the first card only warns; frame 1 never runs.
  EXPECT_TRUE(InOrder(run, {"*|frmktrwall|msgbox|[ 看图认物 ] 学习说明！|已经是本类第一项！|"
                            "information|ok|ok"}));
  EXPECT_EQ(Count(run, "*|frmktrwall.Flashbg|callframe|_root|1"), 0);
}

TEST(PictureCards, StepsThroughTheCardsAndWarnsAtTheLast) {
  Fixture fixture;
  // Next, next, prior, then four nexts: 小猫, 老虎, back to 小猫, then 老虎, 大象 and 熊猫. The fourth next
  // lands on the last card and warns.
  auto run = fixture.Run(
      "cmd frmKtrw btnDW\ncmd frmktrwall btnnext\ncmd frmktrwall btnnext\ncmd frmktrwall btnPrior\n"
      "cmd frmktrwall btnnext\ncmd frmktrwall btnnext\ncmd frmktrwall btnnext\n"
      "cmd frmktrwall btnnext\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(
      run, {"*|frmktrwall.Flashbg|set|txthanyu|小猫", "*|frmktrwall.Flashbg|callframe|_root|1",
            "*|frmktrwall.Flashbg|set|txthanyu|老虎", "*|frmktrwall.Flashbg|set|txthanyu|小猫",
            "*|frmktrwall.Flashbg|set|txthanyu|老虎", "*|frmktrwall.Flashbg|set|txthanyu|大象",
            "*|frmktrwall.Flashbg|set|txthanyu|熊猫",
            "*|frmktrwall|msgbox|[ 看图认物 ] 学习说明！|已经是本类最后一项！\\r\\r"
            "您可以通过左下方的［目录］按钮进行浏览！\\r\\r"
            "也可以点击［练习］按钮进入有趣的练习模式！|information|ok|ok"}));
}

TEST(PictureCards, AutoBrowseShowsACardEveryFiveSecondsAndStopsAfterTheLast) {
  Fixture fixture;
  // Browsing starts at 40 and shows 小猫 at 5040. The manual next at 7040 shows 老虎 and restarts the
  // count, so 大象 follows at 12040 rather than 10040, then 熊猫 at 17040 and the last-card message at
  // 22040.
  auto run = fixture.Run(R"(cmd frmKtrw btnDW
wait 20
cmd frmktrwall True_autobrow
wait 5000
wait 2000
cmd frmktrwall btnnext
wait 5000
wait 5000
wait 5000
wait 20000
)");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(
      run,
      {"5040|frmktrwall.Flashbg|set|txthanyu|小猫", "7040|frmktrwall.Flashbg|set|txthanyu|老虎",
       "12040|frmktrwall.Flashbg|set|txthanyu|大象", "17040|frmktrwall.Flashbg|set|txthanyu|熊猫",
       "22040|frmktrwall|msgbox|[ 看图认物 ] 学习说明！|*"}));
  // The message comes once although 20 s more pass, so browsing stops at the last card.
  EXPECT_EQ(Count(run, "*|frmktrwall|msgbox|[ 看图认物 ] 学习说明！|*"), 1) << run.Text();
}

TEST(PictureCards, PracticePausesTheBrowseAndClosingResumesIt) {
  Fixture fixture;
  // Practice opens at 1040 and closes at 11060; the next card comes at 16060, five seconds after
  // closing.
  auto run = fixture.Run(R"(cmd frmKtrw btnDW
wait 20
cmd frmktrwall True_autobrow
wait 1000
cmd frmktrwall btnpractice
wait 20
wait 10000
cmd frmktrw_lianxi btnexit
wait 5000
)");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(
      run, {"1040|frmktrw_lianxi|show", "1040|frmktrwall.Flashbg|enabled|false",
            "1060|frmktrwall|bounds|-1920|0|1920|1080", "11060|frmktrw_lianxi|close",
            "11060|frmktrwall.Flashbg|enabled|true", "11060|frmktrwall|bounds|0|0|1920|1080",
            "16060|frmktrwall.Flashbg|set|txthanyu|小猫"}));
  EXPECT_EQ(Count(run, "*|frmktrwall.Flashbg|set|txthanyu|小猫"), 1) << "no card changed meanwhile";
}

TEST(PicturePractice, CountsAnswersAndTitlesTheSection) {
  Fixture fixture;
  auto run = fixture.Run(R"(cmd frmKtrw btnDW
cmd frmktrwall btnpractice
cmd frmktrw_lianxi btnright
cmd frmktrw_lianxi btnright
cmd frmktrw_lianxi btnwrong
)");
  ASSERT_TRUE(run.ok) << run.error.message;
  // Every counter starts at 0. A right answer raises total and right, a wrong one total and wrong.
  EXPECT_TRUE(InOrder(
      run,
      {"*|frmktrw_lianxi.Flashbg|set|strbiaoti|(动物篇)", "*|frmktrw_lianxi.Flashbg|set|txttotal|0",
       "*|frmktrw_lianxi.Flashbg|set|txtwrong|0", "*|frmktrw_lianxi.Flashbg|set|txtright|0",
       "*|frmktrw_lianxi.Flashbg|set|txttotal|1", "*|frmktrw_lianxi.Flashbg|set|txtright|1",
       "*|frmktrw_lianxi.Flashbg|set|txttotal|2", "*|frmktrw_lianxi.Flashbg|set|txtright|2",
       "*|frmktrw_lianxi.Flashbg|set|txttotal|3", "*|frmktrw_lianxi.Flashbg|set|txtwrong|1"}));
  // Four frame-1 calls: the first question and one after each of the three answers.
  EXPECT_EQ(Count(run, "*|frmktrw_lianxi.Flashbg|callframe|_root|1"), 4)
      << "a new question each time";
}

// The expected result of one queued draw: key is the slot holding the answer, ok and wrong the
// values sent as sndok and sndwrong.
struct DrawCase {
  const char* name;
  std::vector<int> draws;             // answer, slot, distractors..., sound choices
  std::vector<const char*> pictures;  // stra..strd
  const char* key;
  const char* ok;
  const char* wrong;
};

class PracticeDrawing : public ::testing::TestWithParam<DrawCase> {};

TEST_P(PracticeDrawing, FourDifferentPicturesAndTheKeyOnTheAnswer) {
  const DrawCase& c = GetParam();
  Fixture fixture;
  std::string draws = "draw";
  for (int value : c.draws) draws += " " + std::to_string(value);
  auto run = fixture.Run("cmd frmKtrw btnDW\n" + draws + "\ncmd frmktrwall btnpractice\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  std::string base = "*|frmktrw_lianxi.Flashbg|set|";
  std::string ktrw = fixture.Url() + "DATA/picture/ktrw/";
  // 小狗 is the only picture written as .png; every other picture is expected as .jpg.
  auto picture = [&](const char* name) {
    return ktrw + name + (std::string(name) == "小狗" ? ".png" : ".jpg");
  };
  EXPECT_TRUE(InOrder(
      run, {base + "str_read|*", base + "txttimu|*", base + "strpath|" + fixture.Url(),
            base + "stra|" + picture(c.pictures[0]), base + "strb|" + picture(c.pictures[1]),
            base + "strc|" + picture(c.pictures[2]), base + "strd|" + picture(c.pictures[3]),
            base + "strkey|" + c.key, base + "sndok|" + c.ok, base + "sndwrong|" + c.wrong,
            "*|frmktrw_lianxi.Flashbg|callframe|_root|1"}))
      << c.name;
}

// In "no repair, slot 3" the answer 4, 熊猫, goes to slot 3, strd, so the key is "3".
INSTANTIATE_TEST_SUITE_P(Draws, PracticeDrawing,
                         ::testing::Values(
                             // n = 5, h = 2. A = 1, slot 2; B meets A below the half: moved after
                             // it (2); C meets B at the half: moved after it (4); D = 3.
                             DrawCase{"repairs",
                                      {1, 2, 1, 0, 2, 1, 3, 0, 2},
                                      {"熊猫", "老虎", "小猫", "大象"},
                                      "2",
                                      "mysoundwell",
                                      "wrong"},
                             // A = h: the first distractor goes below the half, the others above.
                             DrawCase{"tie at h",
                                      {2, 0, 2, 1, 2, 0, 3, 0, 1, 1},
                                      {"老虎", "小猫", "大象", "小狗"},
                                      "0",
                                      "mysoundOK",
                                      "jiayou"},
                             DrawCase{"no repair, slot 3",
                                      {4, 3, 0, 1, 2, 2, 0},
                                      {"老虎", "小狗", "小猫", "熊猫"},
                                      "3",
                                      "verygood",
                                      "60down"}));

TEST(PicturePractice, FourDifferentCardsOverManySeeds) {
  Fixture fixture;
  std::string steps = "cmd frmKtrw btnDW\ncmd frmktrwall btnpractice\n";
  // 300 right answers make 301 questions: the first one and one after each answer.
  for (int i = 0; i < 300; ++i) steps += "cmd frmktrw_lianxi btnright\n";
  for (std::uint32_t seed : {1u, 7u, 12345u}) {
    auto options = fixture.Options();
    options.seed = seed;
    // Runs with its own seed instead of Fixture::Run, so the practice draws come from the seeded
    // generator.
    auto run = scriptcheck::Run("start\ncmd frmMain btnKTRW\n" + steps, app::StartProgram, options);
    ASSERT_TRUE(run.ok) << run.error.message;
    std::vector<std::string> slots;
    int questions = 0;
    for (const auto& line : run.lines) {
      for (const char* name : {"stra", "strb", "strc", "strd"}) {
        // Raw transcript lines separate fields with tabs, not with the "|" of the patterns.
        std::string marker = std::string("\tset\t") + name + "\t";
        std::size_t at = line.find(marker);
        if (at != std::string::npos) slots.push_back(line.substr(at + marker.size()));
      }
      std::string keyMarker = "\tset\tstrkey\t";
      std::size_t at = line.find(keyMarker);
      if (at == std::string::npos) continue;
      ++questions;
      // The four slot values gathered since the last key belong to this question, and they must
      // all differ.
      ASSERT_EQ(slots.size(), 4u);
      std::set<std::string> distinct(slots.begin(), slots.end());
      EXPECT_EQ(distinct.size(), 4u) << "seed " << seed;
      slots.clear();
    }
    EXPECT_EQ(questions, 301);
  }
}

TEST(PicturePractice, EnglishSwitchesThePromptAtOnce) {
  Fixture fixture;
  // The first draw makes 老虎 the answer. btnenglish turns the prompt into "tiger" straight away,
  // the next question (answer 1, 小猫) is read from the English word sound, and btnchinese turns the
  // prompt back to 小猫.
  auto run = fixture.Run(R"(cmd frmKtrw btnDW
draw 2 0 0 1 3 0 0
cmd frmktrwall btnpractice
cmd frmktrw_lianxi btnenglish
draw 1 0 0 2 3 0 0
cmd frmktrw_lianxi btnright
cmd frmktrw_lianxi btnchinese
)");
  ASSERT_TRUE(run.ok) << run.error.message;
  std::string base = "*|frmktrw_lianxi.Flashbg|set|";
  EXPECT_TRUE(InOrder(
      run, {base + "str_read|" + fixture.Url() + "DATA/sound/zici/老虎.mp3", base + "txttimu|老虎",
            base + "txttimu|tiger", base + "str_read|" + fixture.Url() + "DATA/sound/word/cat.mp3",
            base + "txttimu|cat", base + "txttimu|小猫"}));
}

TEST(PicturePractice, AMissingEnglishNameGivesOneSpace) {
  auto cards = FiveCards;
  // 老虎 loses its English name, so CardsXml writes no EnglishName for it.
  cards[2].english = "";
  Fixture fixture(cards);
  auto run = fixture.Run(
      "cmd frmKtrw btnDW\ndraw 2 0 0 1 3 0 0\ncmd frmktrwall btnpractice\n"
      "cmd frmktrw_lianxi btnenglish\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(
      run, {"*|frmktrwall.Flashbg|set|str_yingyu|" + fixture.Url() + "Data/sound/word/dog.mp3",
            "*|frmktrw_lianxi.Flashbg|set|txttimu| "}));
}

TEST(PicturePractice, FewerThanFourCardsExplainsAndStillLeaves) {
  // With three cards there are not four pictures to offer: the practice explains this, still
  // counts answers, never sends a key and closes as usual.
  Fixture fixture({FiveCards[0], FiveCards[1], FiveCards[2]});
  auto run = fixture.Run(R"(cmd frmKtrw btnDW
cmd frmktrwall btnpractice
cmd frmktrw_lianxi btnright
cmd frmktrw_lianxi btnenglish
cmd frmktrw_lianxi btnexit
)");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"*|frmktrw_lianxi|msgbox|[ 看图认物 ] 练习说明！|*",
                            "*|frmktrw_lianxi.Flashbg|set|txttotal|1", "*|frmktrw_lianxi|close",
                            "*|frmktrwall.Flashbg|enabled|true"}));
  EXPECT_EQ(Count(run, "*|frmktrw_lianxi.Flashbg|set|strkey|*"), 0);
}

TEST(PictureCards, AMissingContentFileLeavesAnEmptyListAndNoCrash) {
  // There is no XML at all, yet every step must run without any card being set.
  TempAppDir dir;
  headless::SessionOptions options;
  options.appDir = dir.Path();
  auto run = scriptcheck::Run(
      "start\ncmd frmMain btnKTRW\ncmd frmKtrw btnDW\ncmd frmktrwall btnnext\n"
      "cmd frmktrwall btnPrior\ncmd frmktrwall btnpractice\ncmd frmktrw_lianxi btnright\n",
      app::StartProgram, options);
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frmktrwall.Flashbg|set|txthanyu|*"), 0);
  EXPECT_TRUE(InOrder(run, {"*|frmktrwall|show", "*|frmktrw_lianxi|show"}));
}

TEST(PictureCards, TheCatalogueShowsTheChosenCard) {
  Fixture fixture;
  auto run = fixture.Run(
      "cmd frmKtrw btnDW\ncmd frmktrwall btnmulu\nvar frmmulu iListIndex 3\ncmd frmmulu "
      "Listindex\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  std::string base = "file:///" + fixture.Url();
  EXPECT_TRUE(
      InOrder(run, {"*|frmmulu.Flashbg|set|strxml|" + base + "Data/XML/认识动物.xml",
                    "*|frmmulu.Flashbg|set|strpath|" + base + "Data/picture/ktrw/",
                    "*|frmktrwall.Flashbg|set|txthanyu|大象",
                    "*|frmktrwall.Flashbg|callframe|_root|1", "*|frmmulu|close", "*|frmbg|free"}));
}

TEST(GuessingGame, NextGameInAnyCasePlaysPraiseOnItsOwnChannelAndClosingReturns) {
  Fixture fixture;
  // The praise sounds right_1 to right_5; draw 0 picks the first and draw 4 the fifth.
  for (int i = 1; i <= 5; ++i)
    fixture.dir.Write("Data/sound/bguse/right_" + std::to_string(i) + ".mp3", "x");
  auto run = fixture.Run(R"(cmd frmKtrw btncyc
wait 20
draw 0
cmd frm_PubForm NextGame
draw 4
cmd frm_PubForm NEXTGAME
cmd frm_PubForm nextgame
cmd frm_PubForm BtnExit
)");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(
      run, {"*|frm_PubForm|show", "*|frmKtrw|bounds|-1920|0|1920|1080",
            "*|audio|stream|*|Data/sound/bguse/right_1.mp3", "*|audio|play|*", "*|audio|free|*",
            "*|audio|stream|*|Data/sound/bguse/right_5.mp3", "*|audio|free|*", "*|audio|stream|*|*",
            "*|frm_PubForm|close", "*|frmKtrw|bounds|0|0|1920|1080", "*|frm_PubForm|free"}));
}

// One number from the journal, read with plain SQLite.
std::int64_t JournalQuery(const TempAppDir& dir, const std::string& sql) {
  sqlite3* db = nullptr;
  std::int64_t value = -1;
  std::string path = (dir.Root() / "Data/self/journal.db").string();
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      value = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return value;
}

// The draw is the one in "no repair, slot 3", with 熊猫 as the answer. The wrong answer comes after
// 1500 ms and the right one 700 ms later, so the practice closes at 2200.
const char* const PracticeTwoAnswers = R"(cmd frmKtrw btnDW
draw 4 3 0 1 2 2 0
cmd frmktrwall btnpractice
wait 1500
cmd frmktrw_lianxi btnwrong
wait 700
cmd frmktrw_lianxi btnright
cmd frmktrw_lianxi btnexit
)";

TEST(PracticeJournal, AnswersOfThePracticeAreInTheJournal) {
  Fixture fixture;
  auto run = fixture.Run(PracticeTwoAnswers);
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(
      run, {"*|frmktrw_lianxi|journal|open|看图认物|看图认物练习",
            "*|frmktrw_lianxi|journal|answer|看图认物|看图认物练习|熊猫|wrong|1500",
            "*|frmktrw_lianxi.Flashbg|set|txttotal|1", "*|frmktrw_lianxi.Flashbg|set|txtwrong|1",
            "*|frmktrw_lianxi|journal|answer|看图认物|看图认物练习|*|right|700",
            "*|frmktrw_lianxi.Flashbg|set|txttotal|2", "*|frmktrw_lianxi.Flashbg|set|txtright|1",
            "*|frmktrw_lianxi|journal|close|看图认物|看图认物练习|2200"}));
  EXPECT_EQ(JournalQuery(fixture.dir, "SELECT count(*) FROM answer"), 2);
  // Joins the answer to its item and activity to find the wrong 熊猫 answer with its 1500 ms.
  EXPECT_EQ(JournalQuery(fixture.dir,
                         "SELECT a.ms FROM answer a JOIN item i ON i.id = a.item"
                         " JOIN activity t ON t.id = a.activity WHERE i.text = '熊猫'"
                         " AND a.right = 0 AND t.form = 'frmktrw_lianxi' AND t.area = '看图认物'"
                         " AND t.title = '看图认物练习'"),
            1500);
  // The visit row with event 0 holds the 2200 ms that the close line reports.
  EXPECT_EQ(JournalQuery(fixture.dir, "SELECT ms FROM visit WHERE event = 0"), 2200);
  EXPECT_EQ(JournalQuery(fixture.dir, "SELECT count(*) FROM visit WHERE event = 1"), 1);
}

TEST(PracticeJournal, GuessingRoundsAreRecordedAsWon) {
  Fixture fixture;
  auto run = fixture.Run(
      "cmd frmKtrw btncyc\nwait 3000\ncmd frm_PubForm nextgame\n"
      "wait 4000\ncmd frm_PubForm nextgame\ncmd frm_PubForm btnexit\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"*|frm_PubForm|journal|open|看图认物|猜一猜",
                            "*|frm_PubForm|journal|answer|看图认物|猜一猜|一轮猜谜|right|3000",
                            "*|frm_PubForm|journal|answer|看图认物|猜一猜|一轮猜谜|right|4000",
                            "*|frm_PubForm|journal|close|看图认物|猜一猜|7000"}));
  EXPECT_EQ(JournalQuery(fixture.dir, "SELECT count(*) FROM answer WHERE right = 1"), 2);
}

// Root writes into any folder, so the run that needs a read-only one drops
// to an ordinary user in a child process first.
TEST(PracticeJournal, AReadOnlyFolderLeavesThePracticeRunning) {
  Fixture fixture;
  auto folder = fixture.dir.Root() / "Data" / "self";
  // Read and execute only, for everyone, so no journal can be created in the folder.
  ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
  // The child runs the session and reports through exit codes, since a gtest assertion there would
  // not reach the parent. _exit also stops the child from running destructors such as the
  // TempAppDir's on the shared folder.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group is set before the user, because once the user id is dropped setgid is no longer
    // allowed.
    if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
    // The probe shows that the folder refuses writes for this user before the real run.
    int probe = open((folder / "probe").c_str(), O_CREAT | O_WRONLY, 0644);
    if (probe >= 0) _exit(11);
    auto run = fixture.Run(PracticeTwoAnswers);
    if (!run.ok) _exit(12);
    if (!InOrder(run, {"*|frmktrw_lianxi|journal|answer|*|*|熊猫|wrong|1500",
                       "*|frmktrw_lianxi.Flashbg|set|txtwrong|1",
                       "*|frmktrw_lianxi.Flashbg|set|txtright|1", "*|frmktrw_lianxi|close"}))
      _exit(13);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10: no user to drop to, 11: folder still writable, "
                                       "12: the script stopped, 13: the transcript differs";
  // Back in the parent, the read-only folder must hold no journal file even though the child's
  // practice ran through.
  EXPECT_FALSE(fixture.dir.Exists("Data/self/journal.db"));
}

}  // namespace
