/*
 * Runs the whole program headless through scripted sessions and checks the transcript those
 * sessions record of forms, audio, the shell and the settings file. Each test fills a fresh
 * TempAppDir, passes scriptcheck::Run a script of steps (start, cmd, click, var, close, wait) and
 * a start function, and then asserts on the resulting lines, by order with InOrder or by number
 * with Count. Expected lines are fields joined by "|", while the raw lines in run.lines are
 * tab-separated. The tests cover start-up in each screen mode, the main menu, saving the settings
 * form with its failure paths, and the catalogue.
 */
#include "services/Shell.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../ScriptCheck.h"
#include "../TempAppDir.h"
#include "app/Program.h"
#include "platform/Application.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "services/ActivityForm.h"
#include "services/Catalogue.h"

namespace {

using scriptcheck::InOrder;
using scriptcheck::TempAppDir;

// Points the session at the temporary folder and sets its screen size, which is 1920x1080 unless
// the caller gives another.
headless::SessionOptions On(const TempAppDir& dir, int width = 1920, int height = 1080) {
  headless::SessionOptions options;
  options.appDir = dir.Path();
  options.screenWidth = width;
  options.screenHeight = height;
  return options;
}

// Without Set.ini the start takes full screen: splash and main window both get 0|0|1920|1080, the
// profile variables are set empty, and stream 100 is opened and played from the music file written
// here.
TEST(StartUp, WithoutSettingsFileStartsFullScreenWithAnEmptyProfile) {
  TempAppDir dir;
  dir.Write("Data/sound/bguse/bg.mp3", "stand-in");
  auto run = scriptcheck::Run("start\n", app::StartProgram, On(dir));
  ASSERT_TRUE(run.ok) << run.error.message;
  // The splash progress moves 10, 20, then 45 through 100. The main window is shown before the
  // splash is hidden, so there is never a moment with no window on screen.
  EXPECT_TRUE(InOrder(run, {
                               "0|frmsplash.ProgressBar1|position|10",
                               "0|frmsplash|show",
                               "0|frmsplash|bounds|0|0|1920|1080",
                               "0|frmsplash.Flashbg|movie|Data/systxt/ST.txt",
                               "0|frmsplash.ProgressBar1|position|20",
                               "0|frmMain.Flashbg|set|str_name|",
                               "0|frmMain.Flashbg|movie|Data/DLL/DFS.dll",
                               "0|frmMain|bounds|0|0|1920|1080",
                               "0|frmMain.Flashbg|set|str_selfimg|",
                               "0|frmMain.Flashbg|set|bFullScreen|true",
                               "0|frmMain.Flashbg|set|str_name|",
                               "0|frmMain.Flashbg|set|str_age|",
                               "0|frmMain.Flashbg|set|str_love|",
                               "0|frmMain.Flashbg|callframe|_root|1",
                               "0|audio|stream|100|DATA/Sound/bguse/bg.mp3",
                               "0|audio|flags|100|4|4",
                               "0|audio|play|100|0",
                               "0|frmsplash.ProgressBar1|position|45",
                               "0|frmsplash.ProgressBar1|position|50",
                               "0|frmsplash.ProgressBar1|position|55",
                               "0|frmsplash.ProgressBar1|position|60",
                               "0|frmsplash.ProgressBar1|position|65",
                               "0|frmsplash.ProgressBar1|position|70",
                               "0|frmsplash.ProgressBar1|position|75",
                               "0|frmsplash.ProgressBar1|position|80",
                               "0|frmsplash.ProgressBar1|position|83",
                               "0|frmsplash.ProgressBar1|position|86",
                               "0|frmsplash.ProgressBar1|position|90",
                               "0|frmsplash.ProgressBar1|position|95",
                               "0|frmsplash.ProgressBar1|position|98",
                               "0|frmsplash.ProgressBar1|position|100",
                               "0|frmMain|show",
                               "0|frmsplash|hide",
                           }));
  // Run resets the application object when the session ends, so its Title is empty again
  // afterwards.
  EXPECT_EQ(platform::App().Title, "");  // the session is over: a fresh program again
}

// One screen size and the bounds that both the splash and the main window are expected to take on
// it in window mode.
struct WindowCase {
  int screenWidth, screenHeight;
  int left, top, width, height;
};

class WindowModeStart : public ::testing::TestWithParam<WindowCase> {};

// Worked for 1920x1080: height 1080*4/5 = 864; left (1920-1342)/2 = 289; top (1080-864)/2 = 108,
// less 8, gives 100. For 1366x768, 614.4 is cut to 614, left (1366-942)/2 = 212 and top
// (768-614)/2 - 8 = 69.
TEST_P(WindowModeStart, SplashAndMainAreFourFifthsHighCentredEightAbove) {
  const WindowCase& c = GetParam();
  TempAppDir dir;
  dir.Write("Data/self/Set.ini", "[UserSet]\r\nbFullScreen=0\r\n");
  auto run = scriptcheck::Run("start\n", app::StartProgram, On(dir, c.screenWidth, c.screenHeight));
  ASSERT_TRUE(run.ok) << run.error.message;
  std::string bounds = std::to_string(c.left) + "|" + std::to_string(c.top) + "|" +
                       std::to_string(c.width) + "|" + std::to_string(c.height);
  EXPECT_TRUE(InOrder(run, {"0|frmsplash|bounds|" + bounds, "0|frmMain|bounds|" + bounds,
                            "0|frmMain.Flashbg|set|bFullScreen|false", "0|frmMain|show"}));
}

// The widths 1342 and 942 are taken as expected values; only height, left and top follow the rule
// traced in the test.
INSTANTIATE_TEST_SUITE_P(Screens, WindowModeStart,
                         ::testing::Values(WindowCase{1920, 1080, 289, 100, 1342, 864},
                                           WindowCase{1366, 768, 212, 69, 942, 614}));

// The stream is created once, and each open after a close replays it. A close with the music
// already off adds no third stop.
TEST(MainMenu, MusicOffAndOnPlaysTheSameStreamWithoutRestart) {
  TempAppDir dir;
  dir.Write("Data/sound/bguse/bg.mp3", "stand-in");
  auto run = scriptcheck::Run(R"(start
cmd frmMain btnCloseMusic
cmd frmMain btnOpenMusic
cmd frmMain btnCloseMusic
close frmMain
)",
                              app::StartProgram, On(dir));
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(scriptcheck::Count(run, "*|audio|stream|100|DATA/Sound/bguse/bg.mp3"), 1);
  EXPECT_TRUE(InOrder(run, {"*|audio|play|100|0", "*|audio|stop|100", "*|audio|play|100|0",
                            "*|audio|stop|100", "*|frmMain|close", "*|Application|terminate"}));
  EXPECT_EQ(scriptcheck::Count(run, "*|audio|stop|100"), 2)
      << "closing with the music off leaves the stream alone";
}

// The close comes first, so the later btnCloseMusic finds the program ended and adds no second
// stop.
TEST(MainMenu, ClosingWithMusicOnStopsItAndEndsTheProgram) {
  TempAppDir dir;
  dir.Write("Data/sound/bguse/bg.mp3", "stand-in");
  auto run = scriptcheck::Run("start\nclose frmMain\ncmd frmMain btnCloseMusic\n",
                              app::StartProgram, On(dir));
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(
      run, {"*|frmMain|close", "*|audio|stop|100", "*|frmMain|hide", "*|Application|terminate"}));
  EXPECT_EQ(scriptcheck::Count(run, "*|audio|stop|100"), 1) << "no step runs after the end";
}

// The first run is only a baseline: its lines are what a bare start produces, and they are removed
// from the second run's lines.
TEST(MainMenu, NormalWordsAndUnknownOrMiscasedWordsChangeNothing) {
  TempAppDir dir;
  auto start = scriptcheck::Run("start\n", app::StartProgram, On(dir));
  auto run = scriptcheck::Run(
      "start\ncmd frmMain btnnormal\ncmd frmMain btnnotnormal\ncmd frmMain btnexit\n"
      "cmd frmMain BTNFULL\nwait 100\n",
      app::StartProgram, On(dir));
  ASSERT_TRUE(run.ok) << run.error.message;
  // Only the commands themselves are added to the start-up transcript.
  std::vector<std::string> extra;
  // The check is by membership, so a line that repeats one already in the baseline is not counted
  // as extra.
  for (const auto& line : run.lines) {
    if (std::find(start.lines.begin(), start.lines.end(), line) == start.lines.end()) {
      extra.push_back(line);
    }
  }
  EXPECT_EQ(extra.size(), 4u) << run.Text();
  // Each of the four commands, btnexit and the upper-case BTNFULL included, shows up only as its
  // own fscommand line.
  for (const auto& line : extra) EXPECT_NE(line.find("\tfscommand\t"), std::string::npos) << line;
}

// Worked: for the frameless height the window is 1388x893; left (1920-1388)/2 = 266 and top
// (1080-893)/2 = 93, less 8, gives 85. That is 29 taller than the 864 used at start-up.
TEST(MainMenu, FullScreenAndWindowModeSwitchOnlyTheMainWindow) {
  TempAppDir dir;
  auto run = scriptcheck::Run("start\ncmd frmMain btnNotFull\ncmd frmMain btnFull\n",
                              app::StartProgram, On(dir));
  ASSERT_TRUE(run.ok) << run.error.message;
  // From full screen the window-mode size is figured from the frameless
  // height, so the window comes out one frame taller than at start-up.
  EXPECT_TRUE(
      InOrder(run, {"*|frmMain.Flashbg|fscommand|btnNotFull|", "*|frmMain|bounds|266|85|1388|893",
                    "*|frmMain.Flashbg|fscommand|btnFull|", "*|frmMain|bounds|0|0|1920|1080"}));
  // The splash never takes the window-mode size here, so the switch moves only frmMain.
  EXPECT_EQ(scriptcheck::Count(run, "*|frmsplash|bounds|289|100|1342|864"), 0);
}

// btnBQ and btntaobao open the same page. The base joins dir.Path() straight to "Data/web", with
// no separator added.
TEST(MainMenu, WebLinksOpenTheProgramsOwnPages) {
  TempAppDir dir;
  auto run =
      scriptcheck::Run("start\ncmd frmMain btnWeb\ncmd frmMain btnBQ\ncmd frmMain btntaobao\n",
                       app::StartProgram, On(dir));
  ASSERT_TRUE(run.ok) << run.error.message;
  std::string base = "file:///" + dir.Path();
  EXPECT_TRUE(InOrder(run, {"*|shell|open|" + base + "Data/web/index.html",
                            "*|shell|open|" + base + "Data/web/more.html",
                            "*|shell|open|" + base + "Data/web/more.html"}));
}

// One case of the settings form's RemChinese check box: the value stored before, whether it is
// clicked, and the value expected to be written.
struct RemChineseCase {
  const char* stored;   // XHZSet RemChinese before, "" for none
  bool toggle;          // click the check box before saving
  const char* written;  // the value written, "" for none
};

class SettingsForm : public ::testing::TestWithParam<RemChineseCase> {};

// Saving through btnnotfull always writes bNormal=0 and bFullScreen=1 and then closes and hides
// the form. RemChinese is written only when the box was clicked.
TEST_P(SettingsForm, SavingRemChinese) {
  const RemChineseCase& c = GetParam();
  TempAppDir dir;
  std::string ini = "[UserSet]\r\nbFullScreen=1\r\n";
  if (*c.stored) ini += std::string("[XHZSet]\r\nRemChinese=") + c.stored + "\r\n";
  dir.Write("Data/self/Set.ini", ini);
  std::string script = "start\ncmd frmMain btnset\n";
  if (c.toggle) script += "click frmset CheckBox3\n";
  script += "click frmset btnnotfull\n";
  auto run = scriptcheck::Run(script, app::StartProgram, On(dir));
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(
      InOrder(run, {"*|frmset|show", "*|ini|write|UserSet|bNormal|0",
                    "*|ini|write|UserSet|bFullScreen|1", "*|frmset|close", "*|frmset|hide"}));
  // For a case that writes nothing, the pattern ends in an empty value and must match no line at
  // all.
  int writes = scriptcheck::Count(run, std::string("*|ini|write|XHZSet|RemChinese|") + c.written);
  EXPECT_EQ(writes, *c.written ? 1 : 0);
  // The main window must not be moved off screen, to x = -1920, while the form is open.
  EXPECT_EQ(scriptcheck::Count(run, "*|frmMain|bounds|-1920|0|1920|1080"), 0)
      << "the main menu is not parked for the settings";
}

// A stored "7" reads as unchecked: left alone it writes nothing, and one click writes "-1". This
// is the same result as when nothing is stored.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsForm,
                         ::testing::Values(RemChineseCase{"", true, "-1"},
                                           RemChineseCase{"-1", true, "0"},
                                           RemChineseCase{"7", false, ""},
                                           RemChineseCase{"7", true, "-1"}));

// Toggling two boxes and leaving by BitBtn1 must close the form without a single ini event, and
// the file's bytes must stay the same.
TEST(SettingsFormExit, LeavesTheFileUntouched) {
  TempAppDir dir;
  dir.Write("Data/self/Set.ini", "[UserSet]\r\nbFullScreen=1\r\n");
  auto run = scriptcheck::Run(
      "start\ncmd frmMain btnset\nclick frmset CheckBox1\nclick frmset CheckBox3\n"
      "click frmset BitBtn1\n",
      app::StartProgram, On(dir));
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"*|frmset.CheckBox1|checked|false", "*|frmset|hide"}));
  EXPECT_EQ(scriptcheck::Count(run, "*|frmset|close"), 1);
  for (const auto& line : run.lines) EXPECT_EQ(line.find("\tini\t"), std::string::npos) << line;
  EXPECT_EQ(dir.Read("Data/self/Set.ini"), "[UserSet]\r\nbFullScreen=1\r\n");
}

// Every commit throws Failure. The form must still close and hide, and the file must keep its old
// bytes.
TEST(SettingsFormExit, ASettingsFileThatCannotBeWrittenStillClosesTheForm) {
  TempAppDir dir;
  dir.Write("Data/self/Set.ini", "[UserSet]\r\nbFullScreen=1\r\n");
  // Stands in for a read-only file, which root could still write.
  platform::IniFile::SetCommitHook(
      [](const std::string&) { throw platform::Failure("read-only"); });
  auto run = scriptcheck::Run(
      "start\ncmd frmMain btnset\nclick frmset CheckBox2\n"
      "click frmset btnnotfull\n",
      app::StartProgram, On(dir));
  // The hook is removed before the assertion, so a failed run cannot leave it in place for later
  // tests.
  platform::IniFile::SetCommitHook(nullptr);
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"*|frmset|close", "*|frmset|hide"}));
  EXPECT_EQ(dir.Read("Data/self/Set.ini"), "[UserSet]\r\nbFullScreen=1\r\n");
}

// With Data/self removed, saving fails but the form still closes, and the save does not recreate
// the folder or the file.
TEST(SettingsFormExit, AMissingSelfFolderStillClosesTheForm) {
  TempAppDir dir;
  std::filesystem::remove_all(dir.Root() / "Data/self");
  auto run = scriptcheck::Run("start\ncmd frmMain btnset\nclick frmset btnnotfull\n",
                              app::StartProgram, On(dir));
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"*|frmset|close", "*|frmset|hide"}));
  EXPECT_FALSE(dir.Exists("Data/self/Set.ini"));
}

// A list activity standing in for the picture cards until they exist.
class TestCards : public services::ActivityForm, public services::CatalogueReceiver {
 public:
  // btnmulu opens the catalogue with this form as its receiver, so the choice made there comes
  // back through the overrides below.
  TestCards() : ActivityForm("frmktrwall") {
    Table().On("btnmulu", [this](const std::string&) {
      services::OpenCatalogue(*this, "认识动物", "看图认物");
    });
  }
  // Five items, so the only valid choices are indexes 0 to 4.
  int ItemCount() override { return 5; }
  void SetItemIndex(int value) override { index = value; }
  // Echoes the key and the last index given into the movie variable "shown", so the transcript
  // shows which choice came back and in what order. Choosing 4 gives "iListIndex:4".
  void Getrec(const std::string& key) override {
    Flashbg.SetVariable("shown", key + ":" + std::to_string(index));
  }
  int index = 0;
};

// Creates and shows the cards after the normal start, so that frmktrwall exists for the script's
// cmd steps.
void StartWithCards() {
  app::StartProgram();
  platform::App().CreateForm<TestCards>()->Show();
}

// The cover frmbg opens full screen before frmmulu. The list file is named after the first
// argument given to OpenCatalogue. Once the choice is passed back, both forms close and are freed.
TEST(Catalogue, HandsTheListAndPicturesAndPassesTheChoiceBack) {
  TempAppDir dir;
  auto run = scriptcheck::Run(
      "start\ncmd frmktrwall btnmulu\nvar frmmulu iListIndex 4\ncmd frmmulu Listindex\nwait 10\n",
      StartWithCards, On(dir));
  ASSERT_TRUE(run.ok) << run.error.message;
  std::string base = "file:///" + dir.Path();
  EXPECT_TRUE(
      InOrder(run, {"*|frmbg|show", "*|frmbg|bounds|0|0|1920|1080", "*|frmmulu|show",
                    "*|frmmulu|bounds|9|5|1900|1069", "*|frmmulu.Flashbg|movie|Data/systxt/ML.txt",
                    "*|frmmulu.Flashbg|set|strxml|" + base + "Data/XML/认识动物.xml",
                    "*|frmmulu.Flashbg|set|strpath|" + base + "Data/picture/ktrw/",
                    "*|frmmulu.Flashbg|callframe|_root|0", "*|frmmulu.Flashbg|get|iListIndex|4",
                    "*|frmktrwall.Flashbg|set|shown|iListIndex:4", "*|frmmulu|close",
                    "*|frmbg|close", "*|frmbg|free", "*|frmmulu|free"}));
}

// None of these values is a row of the five: not a number, empty, one past the last index,
// negative, trailing text, too large for an int. Each must be reported, pass nothing back, and
// leave the catalogue open.
TEST(Catalogue, AChoiceThatIsNoRowIsReportedAndTheCatalogueStays) {
  TempAppDir dir;
  for (const char* value : {"abc", "", "5", "-1", "4x", "99999999999"}) {
    auto run =
        scriptcheck::Run(std::string("start\ncmd frmktrwall btnmulu\nvar frmmulu iListIndex \"") +
                             value + "\"\ncmd frmmulu Listindex\ncmd frmmulu btnexit\n",
                         StartWithCards, On(dir));
    ASSERT_TRUE(run.ok) << run.error.message;
    EXPECT_TRUE(InOrder(run, {"*|frmmulu.Flashbg|get|iListIndex|" + std::string(value)})) << value;
    bool reported = false;
    // Any message box line counts as the report.
    for (const auto& line : run.lines)
      reported = reported || line.find("\tmsgbox\t") != std::string::npos;
    EXPECT_TRUE(reported) << value;
    EXPECT_EQ(
        scriptcheck::Count(run, "*|frmktrwall.Flashbg|set|shown|iListIndex:" + std::string(value)),
        0);
    EXPECT_TRUE(InOrder(run, {"*|Application|msgbox|*", "*|frmmulu.Flashbg|fscommand|btnexit|",
                              "*|frmmulu|close", "*|frmbg|free"}))
        << "still open until btnexit: " << value;
  }
}

// The opener is given the window-mode bounds for 1920x1080, and the cover must copy them instead
// of filling the screen.
TEST(Catalogue, InWindowModeTheCoverLiesOverTheOpener) {
  TempAppDir dir;
  dir.Write("Data/self/Set.ini", "[UserSet]\r\nbFullScreen=0\r\n");
  auto run = scriptcheck::Run(
      "start\ncmd frmktrwall btnmulu\n",
      [] {
        app::StartProgram();
        auto* cards = platform::App().CreateForm<TestCards>();
        cards->SetBounds(289, 100, 1342, 864);
        cards->Show();
      },
      On(dir));
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"*|frmbg|show", "*|frmbg|bounds|289|100|1342|864"}));
}

}  // namespace
