// The text reader, the Three-Character Classic, the poems with their
// practice, the idioms and the tongue twisters.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../../ScriptCheck.h"
#include "../../TempAppDir.h"
#include "activities/chinese/TextReader.h"
#include "app/Program.h"
#include "platform/Application.h"
#include "services/ActivityForm.h"
#include "services/ContentReader.h"

namespace {

using scriptcheck::Count;
using scriptcheck::InOrder;
using scriptcheck::LastSet;
using scriptcheck::TempAppDir;

// Rows are placed into the attribute as they are, unlike the bank text, which goes through
// EncodeField. A row must therefore not hold a double quote. extra is appended after the
// ChineseName attribute of every row.
std::string ListXml(const std::vector<std::string>& rows, const std::string& extra = "") {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n";
  for (const std::string& row : rows) {
    xml += "<list ChineseName=\"" + row + "\"" + extra + "/>\n";
  }
  return xml + "</data>\n";
}

// Rows("童话", 3) gives 童话1, 童话2 and 童话3, the titles the tale tests look for.
std::vector<std::string> Rows(const std::string& stem, int count) {
  std::vector<std::string> rows;
  for (int i = 1; i <= count; ++i) rows.push_back(stem + std::to_string(i));
  return rows;
}

// A practice bank: question n is "题n" with the right choice "b".
std::string BankXml(int count) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n";
  for (int i = 1; i <= count; ++i) {
    auto field = [](const std::string& text) { return services::EncodeField(text); };
    xml += "<list Topic=\"" + field("题" + std::to_string(i)) + "\" strkey=\"" + field("b") +
           "\" stra=\"" + field("甲" + std::to_string(i)) + "\" strb=\"" +
           field("乙" + std::to_string(i)) + "\" strc=\"" + field("丙") + "\" strd=\"" +
           field("丁") + "\"/>\n<note Topic=\"" + field("不是题") + "\"/>\n";
  }
  return xml + "</data>\n";
}

// Idioms of 10, 5 and no seconds; the last one without details.
std::string IdiomXml() {
  auto field = [](const std::string& text) { return services::EncodeField(text); };
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n"
         "<list ChineseName=\"一心一意\" jieshi=\"" +
         field("专心") + "\" liju=\"" + field("他一心一意地画画。") + "\" kjframe=\"" +
         field("10") +
         "\"/>\n"
         "<list ChineseName=\"五颜六色\" jieshi=\"" +
         field("颜色多") + "\" liju=\"" + field("花园里五颜六色。") + "\" kjframe=\"" + field("5") +
         "\"/>\n"
         "<list ChineseName=\"七上八下\"/>\n</data>\n";
}

// How many item movies of the folder the form's player was given.
int ItemsPlayed(const scriptcheck::Result& run, const std::string& form,
                const std::string& folder) {
  // A line counts when it has exactly four tab fields, names the form's FlashPlay_Main, is a movie
  // load, and has a path starting with Data/RES/ plus folder (rfind at 0 is a prefix test). With
  // folder empty, every item movie counts, but not Data/systxt/key.swf, which the player gets on
  // exit.
  int count = 0;
  for (const std::string& line : run.lines) {
    auto fields = scriptcheck::SplitTabs(line);
    count += fields.size() == 4 && fields[1] == form + ".FlashPlay_Main" && fields[2] == "movie" &&
             fields[3].rfind("Data/RES/" + folder, 0) == 0;
  }
  return count;
}

struct Fixture {
  TempAppDir dir;
  // questions sets how many rows the poem practice bank holds, and 0 leaves the file out. 寓言故事 has
  // no list file here, which the category-change test relies on.
  explicit Fixture(int questions = 3) {
    dir.Write("Data/XML/童话故事.xml", ListXml(Rows("童话", 3)));
    dir.Write("Data/XML/数学讲堂.xml", ListXml(Rows("讲堂", 2)));
    dir.Write("Data/XML/学古诗.xml", ListXml({"咏鹅", "静夜思", "春晓"}));
    dir.Write("Data/XML/绕口令.xml", ListXml({"吃葡萄", "四和十"}));
    dir.Write("Data/XML/学成语.xml", IdiomXml());
    if (questions > 0) dir.Write("Data/XML/学古诗练习.xml", BankXml(questions));
    dir.Write("Data/sound/bguse/bg.mp3", "music");
  }
  headless::SessionOptions Options() const {
    headless::SessionOptions options;
    options.appDir = dir.Path();
    return options;
  }
  // Starts the program and opens the Chinese menu.
  scriptcheck::Result Chinese(const std::string& steps) const {
    return scriptcheck::Run("start\ncmd frmMain btnYWTD\nwait 40\n" + steps, app::StartProgram,
                            Options());
  }
  // Starts the program and opens the reader on a category as another menu
  // would (those menus are not all there yet).
  scriptcheck::Result Reader(const std::string& category, const std::string& hint,
                             const std::string& steps) const {
    // Instead of a menu, the start function opens frmdzg directly. After StartProgram it sets the
    // category, then the hint naming the form to return to, and only then shows the form. The
    // dynamic_cast to a reference throws std::bad_cast if frmdzg is not a CategoryScreen.
    return scriptcheck::Run(
        "start\n" + steps,
        [category, hint] {
          app::StartProgram();
          platform::Form* reader = platform::App().FindForm("frmdzg");
          ASSERT_NE(reader, nullptr);
          dynamic_cast<services::CategoryScreen&>(*reader).SetCategory(category);
          reader->SetHint(hint);
          reader->Show();
        },
        Options());
  }
};

// This is the message box title used for the tales category.
const std::string TalesTitle = "[ 童话故事 ] 说明！";

TEST(TextReader, OpensACategoryFromTheChineseMenuAndGivesItBack) {
  Fixture fixture;
  // btnthgs opens the tales. btnprev on the first item triggers the first-item warning, and
  // btnexit closes the reader.
  auto run = fixture.Chinese(
      "cmd frmywtd btnthgs\nwait 40\ncmd frmdzg btnprev\ncmd frmdzg btnexit\nwait 40\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // On exit the background music resumes, the menu comes back to 0,0, the player is given key.swf
  // and the form is hidden.
  EXPECT_TRUE(
      InOrder(run, {
                       "*|frmdzg.Flashbg|movie|Data/systxt/DHTY.txt",
                       "*|frmdzg|show",
                       "*|frmdzg|caption|童话故事",
                       "*|audio|stop|*",
                       "*|frmdzg.FlashPlay_Main|movie|Data/RES/tonghua/1.dat",
                       "*|frmdzg.Flashbg|set|str_biaoti|童话1",
                       "*|frmdzg.Flashbg|set|str_type|tonghua",
                       "*|frmdzg.Flashbg|callframe|_root|0",
                       "*|frmywtd|bounds|-1920|*",
                       "*|frmdzg|msgbox|" + TalesTitle + "|已经是第一个学习内容！|warning|ok|ok",
                       "*|frmdzg|close",
                       "*|audio|play|*",
                       "*|frmywtd|bounds|0|0|*",
                       "*|frmdzg.FlashPlay_Main|movie|Data/systxt/key.swf",
                       "*|frmdzg|hide",
                   }));
  // frmdzg is only hidden and is kept, unlike the poem and idiom forms, which are freed on exit.
  EXPECT_EQ(Count(run, "*|frmdzg|free"), 0);
}

TEST(TextReader, StepsToTheEndsAndTakesTheCataloguesChoice) {
  Fixture fixture;
  // The player's own btnnext steps like the form's. Catalogue index 1 is zero-based, so it picks
  // the second item. The double click switches to full screen before btnplay.
  auto run = fixture.Chinese(
      "cmd frmywtd btnthgs\nwait 40\ncmd frmdzg btnnext\ncmd frmdzg.FlashPlay_Main btnnext\n"
      "cmd frmdzg.FlashPlay_Main btnnext\ncmd frmdzg btnmulu\nvar frmmulu iListIndex 1\n"
      "cmd frmmulu Listindex\n"
      "mouse frmdzg FlashPlay_Main dblclick 10 10\ncmd frmdzg btnplay\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(
      run, {
               "*|frmdzg.FlashPlay_Main|movie|Data/RES/tonghua/2.dat",
               "*|frmdzg.Flashbg|set|str_biaoti|童话2",
               "*|frmdzg.Flashbg|callframe|_root|0",
               "*|frmdzg.FlashPlay_Main|movie|Data/RES/tonghua/3.dat",
               "*|frmdzg|msgbox|" + TalesTitle +
                   "|已经是最后一个学习内容！\\r\\r您可以通过右上方的［目录］按钮进行浏览学习！|"
                   "warning|ok|ok",
               "*|frmmulu|show",
               "*|frmdzg.FlashPlay_Main|movie|Data/RES/tonghua/2.dat",
               "*|frmdzg.Flashbg|set|str_biaoti|童话2",
               "*|frmdzg.btnnotfull|visible|true",
               // The item played again is enlarged as well.
               "*|frmdzg.FlashPlay_Main|bounds|0|0|1920|1080",
               "*|frmdzg.FlashPlay_Main|movie|Data/RES/tonghua/2.dat",
           }));
  // There are five loads: items 1, 2 and 3, the catalogue's item 2, and the full-screen replay of
  // 2. The end warning loads nothing.
  EXPECT_EQ(Count(run, "*|frmdzg.FlashPlay_Main|movie|*"), 5);
}

// Opening again with a category whose list is missing: the title of the old
// one does not stay, and no item movie of it plays.
TEST(TextReader, AnotherCategoryReplacesListCaptionAndFolder) {
  Fixture fixture;
  // 寓言故事 has no list file in the fixture, so the reader opens it with no rows.
  auto run = fixture.Chinese(
      "cmd frmywtd btnthgs\nwait 40\ncmd frmdzg btnnext\ncmd frmdzg btnexit\nwait 40\n"
      "cmd frmywtd btnyygs\nwait 40\ncmd frmdzg btnnext\ncmd frmdzg btnplay\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(
      run, {"*|frmdzg|caption|寓言故事", "*|frmdzg.Flashbg|set|str_biaoti|",
            "*|frmdzg.Flashbg|set|str_type|cstory", "*|frmdzg|msgbox|[ 寓言故事 ] 说明！|*"}));
  // The trailing slash in cstory/ limits the check to that folder's item movies.
  EXPECT_EQ(ItemsPlayed(run, "frmdzg", "cstory/"), 0);
  EXPECT_EQ(LastSet(run, "frmdzg.Flashbg", "str_biaoti"), "");
}

TEST(TextReader, OtherMenusCategoriesAndUnknownOnes) {
  Fixture fixture;
  struct Case {
    std::string category;
    std::string hint;
    std::string folder;
    int items;
  };
  // 数学讲堂 has two rows, but only one item plays because the reader is left right after opening. 七巧板
  // has no list file, so the folder is named but nothing plays. An unknown name and a path-like
  // name both leave str_type empty.
  const Case cases[] = {
      {"数学讲堂", "frmsxly", "sxjt", 1},
      {"七巧板", "", "qqb", 0},
      {"没有的类别", "frmywtd", "", 0},
      {"../Set", "frmywtd", "", 0},
  };
  for (const Case& c : cases) {
    auto run = fixture.Reader(c.category, c.hint,
                              "cmd frmMain btnYWTD\nwait 40\ncmd frmdzg btnexit\nwait 40\n");
    ASSERT_TRUE(run.ok) << run.error.message;
    // str_type carries the folder that item movies are loaded from, so an empty value matches zero
    // items played.
    EXPECT_EQ(LastSet(run, "frmdzg.Flashbg", "str_type"), c.folder) << c.category;
    EXPECT_EQ(ItemsPlayed(run, "frmdzg", ""), c.items) << c.category;
    if (c.items > 0) {
      EXPECT_EQ(Count(run, "*|frmdzg.FlashPlay_Main|movie|Data/RES/" + c.folder + "/1.dat"), 1);
    }
  }
}

// The maths menu's categories: the reader names each and brings that menu
// back, not the Chinese one.
TEST(TextReader, TheMathsMenuOpensItsCategoriesAndComesBack) {
  Fixture fixture;
  struct Case {
    std::string command;
    std::string category;
    std::string folder;
  };
  // Each maths menu command maps to a category and to the RES folder its items come from.
  const Case cases[] = {{"btnsxjt", "数学讲堂", "sxjt"},
                        {"btntxtd", "图形天地", "txtd"},
                        {"btnkjyfw", "空间与方位", "kjyfw"},
                        {"btnsxyx", "数学游戏", "sxyx"}};
  for (const Case& c : cases) {
    auto run = scriptcheck::Run("start\ncmd frmMain btnSXLY\nwait 40\ncmd frmsxly " + c.command +
                                    "\nwait 40\ncmd frmdzg btnexit\nwait 40\n",
                                app::StartProgram, fixture.Options());
    ASSERT_TRUE(run.ok) << run.error.message;
    // frmsxly is the form parked at -1920 and brought back. The Chinese menu frmywtd never shows.
    EXPECT_TRUE(
        InOrder(run, {"*|frmdzg|show", "*|frmdzg|caption|" + c.category,
                      "*|frmdzg.Flashbg|set|str_type|" + c.folder, "*|frmsxly|bounds|-1920|*",
                      "*|frmdzg|close", "*|frmsxly|bounds|0|0|*", "*|frmdzg|hide"}))
        << c.command;
    EXPECT_EQ(Count(run, "*|frmywtd|show"), 0) << c.command;
  }
}

TEST(TextReader, ClosingTakesTheHookOut) {
  Fixture fixture;
  // The right press on the reader's movie happens while the reader is open. The second press goes
  // to the menu's movie after exit.
  auto run = fixture.Chinese(
      "cmd frmywtd btnthgs\nwait 40\nmouse frmdzg Flashbg rdown 5 5\ncmd frmdzg btnexit\nwait 40\n"
      "mouse frmywtd Flashbg rdown 6 6\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // While the reader is open, no rdown reaches its movie. After closing, the menu's movie logs one
  // rup at 6,6.
  EXPECT_EQ(Count(run, "*|frmdzg.Flashbg|mouse|rdown|5|5"), 0);
  EXPECT_EQ(Count(run, "*|frmywtd.Flashbg|mouse|rup|6|6"), 1) << run.Text();
}

const std::string PoemTitle = "[ 学古诗 ] 说明！";
const std::string PracticeTitle = "[ 古诗练习 ] 说明！";
// The poem screen opens from the Chinese menu's btnxgs.
const std::string OpenPoems = "cmd frmywtd btnxgs\nwait 40\n";
// The practice opens from the poem screen's btnexcise, so it always has a poem form behind it.
const std::string OpenPractice = "cmd frmxgs btnexcise\nwait 40\n";

TEST(Poems, OpenFromTheMenuAndStepToTheLastPoem) {
  Fixture fixture;
  // The steps are: prev for the first-item warning, next, the player's own next, next again for
  // the last-item warning, then exit.
  auto run = fixture.Chinese(OpenPoems + "cmd frmxgs btnprev\ncmd frmxgs btnnext\n" +
                             "cmd frmxgs.FlashPlay_Main btnnext\ncmd frmxgs btnnext\n" +
                             "cmd frmxgs btnexit\nwait 40\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // This warning adds a practice hint to the last-item text. The close is followed by free,
  // because this form is not kept.
  EXPECT_TRUE(InOrder(
      run, {
               "*|frmxgs.Flashbg|movie|Data/DLL/SYS7.dll",
               "*|frmxgs|show",
               "*|frmxgs.FlashPlay_Main|movie|Data/RES/gushi/1.dat",
               "*|frmxgs.Flashbg|set|str_biaoti|咏鹅",
               "*|frmxgs.Flashbg|callframe|_root|0",
               "*|frmywtd|bounds|-1920|*",
               "*|frmxgs|msgbox|" + PoemTitle + "|已经是第一个学习内容！|warning|ok|ok",
               "*|frmxgs.FlashPlay_Main|movie|Data/RES/gushi/2.dat",
               "*|frmxgs.Flashbg|set|str_biaoti|静夜思",
               "*|frmxgs.FlashPlay_Main|movie|Data/RES/gushi/3.dat",
               "*|frmxgs|msgbox|" + PoemTitle +
                   "|已经是最后一个学习内容！\\r\\r您可以通过右上方的［目录］按钮进行浏览学习！"
                   "\\r\\r也可以点击［练习］按钮进入练习模式！|warning|ok|ok",
               "*|frmxgs|close",
               "*|frmywtd|bounds|0|0|*",
               "*|audio|play|*",
               "*|frmxgs|free",
           }));
}

// Three questions drawn in the order 3, 1, 2; a wrong choice first, a second
// right answer while the next question is on its way, then the end and the
// question whether to start again, answered OK.
TEST(PoemPractice, WalksThePermutationOnceAndStartsAgainInTheSameOrder) {
  Fixture fixture;
  // draw 2 0 0 is given before the practice opens. From 1, 2, 3, index 2 takes 3; from 1, 2, index
  // 0 takes 1; then 2 remains. That gives the order 3, 1, 2.
  auto run = fixture.Chinese(OpenPoems + "cmd frmxgs btnnext\ndraw 2 0 0\n" + OpenPractice +
                             "cmd frmXGS_Prac btnprev\n"
                             "cmd frmXGS_Prac btn_wrong\ncmd frmXGS_Prac btnright\n"
                             "cmd frmXGS_Prac btnright\ncmd frmXGS_Prac btn_wrong\nwait 999\n"
                             "wait 1\ncmd frmXGS_Prac btnright\nwait 1000\n"
                             "cmd frmXGS_Prac btnright\nwait 1000\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // While the practice is open, the poem player holds key.swf and the poem form is parked at -1920
  // behind it.
  EXPECT_TRUE(InOrder(
      run, {
               "*|frmxgs.FlashPlay_Main|movie|Data/systxt/key.swf",
               "*|frmXGS_Prac|show",
               "*|frmXGS_Prac.Flashbg|set|Topic|题3",
               "*|frmXGS_Prac.Flashbg|set|strkey|b",
               "*|frmXGS_Prac.Flashbg|set|txt_total|3",
               "*|frmXGS_Prac.Flashbg|set|txt_cur|1",
               "*|frmXGS_Prac.Flashbg|set|stra|甲3",
               "*|frmXGS_Prac.Flashbg|set|strb|乙3",
               "*|frmXGS_Prac.Flashbg|set|strc|丙",
               "*|frmXGS_Prac.Flashbg|set|strd|丁",
               "*|frmXGS_Prac.Flashbg|callframe|_root|0",
               "*|frmXGS_Prac.Flashbg|play",
               "*|frmxgs|bounds|-1920|*",
               "*|frmXGS_Prac|msgbox|" + PracticeTitle + "|当前已经是第一题！|warning|ok|ok",
               "*|frmXGS_Prac.Flashbg|set|Topic|题1",
               "*|frmXGS_Prac.Flashbg|set|txt_cur|2",
               "*|frmXGS_Prac.Flashbg|set|Topic|题2",
               "*|frmXGS_Prac.Flashbg|set|txt_cur|3",
               "*|frmXGS_Prac|msgbox|" + PracticeTitle + "|*|question|*",
               "*|frmXGS_Prac.Flashbg|set|Topic|题3",
               "*|frmXGS_Prac.Flashbg|set|txt_cur|1",
           }));
  // The second right answer and the wrong one after it came while the next
  // question was on its way: nothing counted, nothing skipped.
  EXPECT_EQ(Count(run, "*|frmXGS_Prac.Flashbg|set|Topic|*"), 4);
  EXPECT_EQ(Count(run, "*|frmXGS_Prac|journal|answer|*|*|*|wrong|*"), 1);
  EXPECT_EQ(Count(run, "*|frmXGS_Prac|journal|answer|*|*|*|right|*"), 2);
  // There are two boxes: the first-question warning and the end question.
  EXPECT_EQ(Count(run, "*|frmXGS_Prac|msgbox|*"), 2);
}

TEST(PoemPractice, CancelClosesAndThePoemPlaysAgain) {
  // With a bank of one question, the first question is also the last one.
  Fixture fixture(1);
  // The cancel reply is queued ahead of the end prompt it answers.
  auto run = fixture.Chinese(OpenPoems + "cmd frmxgs btnnext\n" + OpenPractice +
                             "answer cancel\ncmd frmXGS_Prac btnnext\nwait 40\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // After cancel the practice closes, the poem form returns, and poem 2 plays again, since that
  // was the poem open before the practice.
  EXPECT_TRUE(InOrder(run, {
                               "*|frmxgs.FlashPlay_Main|movie|Data/systxt/key.swf",
                               "*|frmXGS_Prac.Flashbg|set|Topic|题1",
                               "*|frmxgs|bounds|-1920|*",
                               "*|frmXGS_Prac|msgbox|" + PracticeTitle + "|*|question|*|cancel",
                               "*|frmXGS_Prac|close",
                               "*|frmxgs|bounds|0|0|*",
                               "*|frmxgs.FlashPlay_Main|movie|Data/RES/gushi/2.dat",
                               "*|frmXGS_Prac|free",
                           }));
}

// A missing bank: one message, the practice closes, no question variables.
TEST(PoemPractice, AnEmptyBankSaysSoOnceAndCloses) {
  Fixture fixture(0);
  // Fixture(0) writes no practice bank file.
  auto run = fixture.Chinese(OpenPoems + OpenPractice + "wait 1000\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frmXGS_Prac|msgbox|*"), 1) << run.Text();
  EXPECT_EQ(Count(run, "*|frmXGS_Prac.Flashbg|set|*"), 0);
  EXPECT_TRUE(
      InOrder(run, {"*|frmXGS_Prac|close", "*|frmxgs.FlashPlay_Main|movie|Data/RES/gushi/1.dat"}));
  // The practice closed before the poem form was parked, so the poem form never left the screen.
  EXPECT_EQ(Count(run, "*|frmxgs|bounds|-1920|*"), 0);
}

// The window's close box while the next question is on its way: the timer
// dies with the form.
TEST(PoemPractice, TheCloseBoxStopsTheQuestionTimer) {
  Fixture fixture;
  // The right answer starts the pause, and the form is closed within it.
  auto run = fixture.Chinese(OpenPoems + OpenPractice +
                             "cmd frmXGS_Prac btnright\nclose frmXGS_Prac\nwait 3000\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // Only the first question was ever set; the 3000 ms wait brings no second one.
  EXPECT_EQ(Count(run, "*|frmXGS_Prac.Flashbg|set|Topic|*"), 1);
  EXPECT_TRUE(InOrder(run, {"*|frmXGS_Prac|close", "*|frmxgs|bounds|0|0|*", "*|frmXGS_Prac|free"}));
}

TEST(ThreeCharacterClassic, OpensFromTheMenuAndGivesItBack) {
  Fixture fixture;
  // The Classic is closed and then opened again from the same menu.
  auto run = fixture.Chinese(
      "cmd frmywtd btnszj\nwait 40\ncmd frmszj btnnext\ncmd frmszj btnexit\nwait 40\n"
      "cmd frmywtd btnszj\nwait 40\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {
                               "*|frmszj|show",
                               "*|frmszj.Flashbg|movie|Data/systxt/SZJ.dat",
                               "*|audio|stop|*",
                               "*|frmywtd|bounds|-1920|*",
                               "*|frmszj|close",
                               "*|frmszj.Flashbg|movie|Data/systxt/key.swf",
                               "*|audio|play|*",
                               "*|frmywtd|bounds|0|0|*",
                               "*|frmszj|hide",
                               "*|frmszj|show",
                               "*|frmszj.Flashbg|movie|Data/systxt/SZJ.dat",
                           }));
  // The form is hidden, not freed, and reopening it loads SZJ.dat again.
  EXPECT_EQ(Count(run, "*|frmszj|free"), 0);
}

const std::string OpenIdioms = "cmd frmywtd btnxcy\nwait 40\n";

TEST(Idioms, OpenWithTheFirstIdiomItsExplanationAndExample) {
  Fixture fixture;
  // The steps are: prev for the warning, next to 2, the player's own next to 3, and next for the
  // last-item warning.
  auto run = fixture.Chinese(OpenIdioms + "cmd frmxcy btnprev\ncmd frmxcy btnnext\n" +
                             "cmd frmxcy.FlashPlay_Main btnnext\ncmd frmxcy btnnext\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // The title is wrapped in 【】. The third idiom, which has no details, gets a single space for
  // both.
  EXPECT_TRUE(
      InOrder(run, {
                       "*|frmxcy.Flashbg|movie|Data/DLL/SYS6.dll",
                       "*|frmxcy|show",
                       "*|frmxcy.FlashPlay_Main|movie|Data/RES/cy/1.dat",
                       "*|frmxcy.Flashbg|set|str_biaoti|【一心一意】",
                       "*|frmxcy.Flashbg|set|str_jieshi|专心",
                       "*|frmxcy.Flashbg|set|str_liju|他一心一意地画画。",
                       "*|frmxcy.Flashbg|callframe|_root|0",
                       "*|frmxcy|msgbox|青禾书童___提示！|当前已经是第一个学习内容了！|"
                       "warning|ok|ok",
                       "*|frmxcy.FlashPlay_Main|movie|Data/RES/cy/2.dat",
                       "*|frmxcy.FlashPlay_Main|movie|Data/RES/cy/3.dat",
                       "*|frmxcy.Flashbg|set|str_jieshi| ",
                       "*|frmxcy.Flashbg|set|str_liju| ",
                       "*|frmxcy|msgbox|青禾书童___提示！|已经是最后一个学习内容，你可以通过"
                       "［目录］按钮进行内容之间的快速浏览与学习！|warning|ok|ok",
                   }));
}

// The first idiom (10 seconds) chosen at show moves on at the 9th tick; the
// second (5 seconds) reached by auto-play at its 3rd; the third (no length)
// at every tick, and after the last comes the first.
TEST(Idioms, AutoPlayMovesOnWhenTheIdiomIsDone) {
  Fixture fixture;
  // Auto-play ticks each second. The first idiom moves on at 9000 ms, not at 8999. The second
  // moves at 9000 + 3000 = 12000, so 11999 shows no 3.dat. The third moves on at the next tick,
  // 13000, back to 1, so 14000 loads 3.dat only once.
  auto run = fixture.Chinese(OpenIdioms + "cmd frmxcy chkAuto\nwait 8999\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frmxcy.FlashPlay_Main|movie|Data/RES/cy/2.dat"), 0);
  auto moved = fixture.Chinese(OpenIdioms + "cmd frmxcy chkAuto\nwait 9000\n");
  EXPECT_EQ(Count(moved, "*|frmxcy.FlashPlay_Main|movie|Data/RES/cy/2.dat"), 1);
  auto twice = fixture.Chinese(OpenIdioms + "cmd frmxcy chkAuto\nwait 11999\n");
  EXPECT_EQ(Count(twice, "*|frmxcy.FlashPlay_Main|movie|Data/RES/cy/3.dat"), 0);
  auto round = fixture.Chinese(OpenIdioms + "cmd frmxcy chkAuto\nwait 14000\n");
  EXPECT_TRUE(InOrder(round, {"*|frmxcy.FlashPlay_Main|movie|Data/RES/cy/2.dat",
                              "*|frmxcy.FlashPlay_Main|movie|Data/RES/cy/3.dat",
                              "*|frmxcy.FlashPlay_Main|movie|Data/RES/cy/1.dat"}));
  EXPECT_EQ(Count(round, "*|frmxcy.FlashPlay_Main|movie|Data/RES/cy/3.dat"), 1);
}

// Switched off, auto-play stops at once; the window's close box stops it too.
TEST(Idioms, AutoPlayStopsWhenSwitchedOffAndOnClose) {
  Fixture fixture;
  // Auto-play runs 5 s, is off for 20 s, then is on for 8999 ms. 5000 + 8999 exceeds the 9000 the
  // first idiom needs, yet nothing moves. So time before switching off does not carry over, and
  // only the opening movie is loaded.
  auto off = fixture.Chinese(OpenIdioms + "cmd frmxcy chkAuto\nwait 5000\n" +
                             "cmd frmxcy chkNotAuto\nwait 20000\ncmd frmxcy chkAuto\nwait 8999\n");
  ASSERT_TRUE(off.ok) << off.error.message;
  EXPECT_EQ(Count(off, "*|frmxcy.FlashPlay_Main|movie|*"), 1);
  // The close box comes 5 s into auto-play, and 20 s later there is still only the opening movie.
  auto closed = fixture.Chinese(OpenIdioms + "cmd frmxcy chkAuto\nwait 5000\nclose frmxcy\n" +
                                "wait 20000\n");
  ASSERT_TRUE(closed.ok) << closed.error.message;
  EXPECT_EQ(Count(closed, "*|frmxcy.FlashPlay_Main|movie|*"), 1);
  EXPECT_TRUE(InOrder(closed, {"*|frmxcy|close", "*|frmywtd|bounds|0|0|*", "*|frmxcy|free"}));
}

TEST(TongueTwisters, TitlesAndMoviesThatCannotCommand) {
  Fixture fixture;
  // The player's btnnext comes first. The movie count of 3 (items 1, 2, 1) shows that it loads
  // nothing here. lbList 0 picks the first row.
  auto run = fixture.Chinese(
      "cmd frmywtd btnrkl\nwait 40\ncmd frmrkl.FlashPlay_Main btnnext\ncmd frmrkl btnnext\n"
      "click frmrkl lbList 0\ncmd frmrkl btnprev\ncmd frmrkl btnexit\nwait 40\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // Each item sets str_biaoti twice, first plain and then inside 【 】.
  EXPECT_TRUE(
      InOrder(run, {
                       "*|frmrkl.Flashbg|movie|Data/systxt/RKL.txt",
                       "*|frmrkl.FlashPlay_Main|movie|Data/RES/rkl/1.dat",
                       "*|frmrkl.Flashbg|set|str_biaoti|吃葡萄",
                       "*|frmrkl.Flashbg|set|str_biaoti|【 吃葡萄 】",
                       "*|frmrkl.FlashPlay_Main|movie|Data/RES/rkl/2.dat",
                       "*|frmrkl.Flashbg|set|str_biaoti|四和十",
                       "*|frmrkl.Flashbg|set|str_biaoti|【 四和十 】",
                       "*|frmrkl.FlashPlay_Main|movie|Data/RES/rkl/1.dat",
                       "*|frmrkl.Flashbg|set|str_biaoti|吃葡萄",
                       "*|frmrkl|msgbox|[ 绕口令 ] 说明！|已经是第一个学习内容！|warning|ok|ok",
                       "*|frmrkl|free",
                   }));
  EXPECT_EQ(Count(run, "*|frmrkl.FlashPlay_Main|movie|*"), 3);
}

// The built tables through the reader and the other screens: each list row
// plays its own movie, and there is no movie without a row. Categories whose
// menu is not there are opened as that menu would.
TEST(ReadingContent, BuiltListsAndItemMoviesMatchRowForRow) {
  namespace fs = std::filesystem;
  // The check runs on the data folder of the build tree and is skipped when that folder has no
  // 学古诗.xml.
  const fs::path built = fs::path(QINGHE_BINARY_DIR) / "Data";
  if (!fs::exists(built / "XML" / "学古诗.xml")) GTEST_SKIP() << "no built data folder";
  // menu holds the main menu's command, a wait and the menu form's command prefix. With open
  // btndzg, the step reads "cmd frmMain btnYWTD", "wait 40", "cmd frmywtd btndzg". least is the
  // fewest rows the built list must have.
  struct Screen {
    std::string menu;  // the main menu's command and the menu's own
    std::string open;
    std::string form;
    std::string list;
    std::string folder;
    int least;
  };
  const std::string chinese = "btnYWTD\nwait 40\ncmd frmywtd";
  const std::string maths = "btnSXLY\nwait 40\ncmd frmsxly";
  const std::string english = "btnYYGJ\nwait 40\ncmd frmyygj";
  // Rows with an empty menu are shown through the start function with the hint frmwsqqs.
  const Screen screens[] = {
      {chinese, "btndzg", "frmdzg", "弟子规", "dzg", 24},
      {chinese, "btnthgs", "frmdzg", "童话故事", "tonghua", 10},
      {chinese, "btnyygs", "frmdzg", "寓言故事", "cstory", 10},
      {chinese, "btnywyx", "frmdzg", "语文游戏", "ywyx", 5},
      {chinese, "btnxgs", "frmxgs", "学古诗", "gushi", 40},
      {chinese, "btnxcy", "frmxcy", "学成语", "cy", 40},
      {chinese, "btnrkl", "frmrkl", "绕口令", "rkl", 12},
      {maths, "btnsxjt", "frmdzg", "数学讲堂", "sxjt", 5},
      {maths, "btnsxyx", "frmdzg", "数学游戏", "sxyx", 5},
      {maths, "btntxtd", "frmdzg", "图形天地", "txtd", 5},
      {maths, "btnkjyfw", "frmdzg", "空间与方位", "kjyfw", 5},
      {english, "btngsxs", "frmdzg", "英语故事", "estory", 5},
      {english, "btnqssky", "frmdzg", "轻松说口语", "qssky", 5},
      {english, "btnqwyx", "frmdzg", "趣味游戏", "qwyx", 5},
      {"", "", "frmdzg", "快乐连线", "kllx", 5},
      {"", "", "frmdzg", "布置与装扮", "bzyzb", 5},
      {"", "", "frmdzg", "趣味填色", "qwts", 5},
      {"", "", "frmdzg", "跟我学折纸", "gwxzz", 5},
      {"", "", "frmdzg", "七巧板", "qqb", 5},
  };
  // The copy holds XML and systxt once, plus each screen's RES folder as it comes. The folders
  // pile up over the loop, and frmdzg's screens each use a folder of their own.
  TempAppDir copy;
  fs::create_directories(copy.Root() / "Data" / "RES");
  fs::copy(built / "XML", copy.Root() / "Data" / "XML", fs::copy_options::recursive);
  fs::copy(built / "systxt", copy.Root() / "Data" / "systxt", fs::copy_options::recursive);
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.list);
    fs::copy(built / "RES" / screen.folder, copy.Root() / "Data" / "RES" / screen.folder,
             fs::copy_options::recursive);
    // These are the ChineseName values of the list elements, in file order.
    auto rows = services::LoadPlainList(copy.Path() + "Data/XML/" + screen.list + ".xml", "list",
                                        "ChineseName");
    ASSERT_GE(static_cast<int>(rows.size()), screen.least);
    std::string steps = "start\n";
    if (!screen.menu.empty()) steps += "cmd frmMain " + screen.menu + " " + screen.open + "\n";
    steps += "wait 40\n";
    // There is one btnnext per row. With n rows, the first item shows on open, n - 1 presses reach
    // item n, and the last press hits the end warning. So exactly n item movies are expected.
    for (std::size_t i = 0; i < rows.size(); ++i) steps += "cmd " + screen.form + " btnnext\n";
    headless::SessionOptions options;
    options.appDir = copy.Path();
    // The category is set only for screens without a menu. For the others, the start function just
    // starts the program.
    const std::string category = screen.menu.empty() ? screen.list : "";
    auto run = scriptcheck::Run(
        steps,
        [category] {
          app::StartProgram();
          if (category.empty()) return;
          platform::Form* reader = platform::App().FindForm("frmdzg");
          ASSERT_NE(reader, nullptr);
          dynamic_cast<services::CategoryScreen&>(*reader).SetCategory(category);
          reader->SetHint("frmwsqqs");
          reader->Show();
        },
        options);
    ASSERT_TRUE(run.ok) << run.error.message;
    int played = 0;
    // Each item movie must be numbered by its position, must exist in the copy, and must contain
    // its own row as "ChineseName":"row".
    for (const std::string& line : run.lines) {
      auto fields = scriptcheck::SplitTabs(line);
      if (fields.size() != 4 || fields[1] != screen.form + ".FlashPlay_Main" ||
          fields[2] != "movie") {
        continue;
      }
      ++played;
      EXPECT_EQ(fields[3], "Data/RES/" + screen.folder + "/" + std::to_string(played) + ".dat");
      EXPECT_TRUE(fs::exists(copy.Root() / fields[3])) << fields[3];
      // The movie holds its own row.
      std::ifstream in(copy.Root() / fields[3]);
      std::string movie((std::istreambuf_iterator<char>(in)), {});
      EXPECT_NE(movie.find("\"ChineseName\":\"" + rows[played - 1] + "\""), std::string::npos)
          << fields[3];
    }
    EXPECT_EQ(played, static_cast<int>(rows.size()));
    // The folder must hold exactly as many .dat files as the list has rows, so no movie is left
    // without a row.
    int movies = 0;
    for (const auto& entry : fs::directory_iterator(copy.Root() / "Data" / "RES" / screen.folder)) {
      movies += entry.path().extension() == ".dat";
    }
    EXPECT_EQ(movies, static_cast<int>(rows.size()));
  }
}

}  // namespace
