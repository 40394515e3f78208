// The data folder the data build makes: every screen can be visited, and a
// parent's junk in place of its movies changes nothing the program does.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>

#include "../TempAppDir.h"
#include "QualitySupport.h"
#include "Tour.h"
#include "platform/DataPath.h"

namespace {

namespace fs = std::filesystem;

// Copies the whole built folder into the temporary program folder as Data, so each test works on
// its own copy and may overwrite files without touching the build.
void CopyData(const std::string& data, const scriptcheck::TempAppDir& dir) {
  fs::copy(data, dir.Root() / "Data",
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

TEST(BuiltData, EveryScreenCanBeVisited) {
  std::string data = quality::BuiltDataFolder();
  QINGHE_NEED_DATA_FOLDER(data);
  scriptcheck::TempAppDir dir;
  CopyData(data, dir);
  quality::TourReport report = quality::Tour(dir.Path()).Run();
  // The message after << is only evaluated when the expectation fails, so front() is reached only
  // when problems holds an entry.
  EXPECT_TRUE(report.problems.empty()) << report.problems.front();
  EXPECT_TRUE(report.screens.count("frmMain"));
  // Beyond frmMain, at least two more screens must have been reached, so the tour went through the
  // menu.
  EXPECT_GE(report.screens.size(), 3u) << "the menu opens screens";
}

TEST(BuiltData, JunkInPlaceOfEveryMovieChangesNothingTheProgramDoes) {
  std::string data = quality::BuiltDataFolder();
  QINGHE_NEED_DATA_FOLDER(data);
  scriptcheck::TempAppDir good, junk;
  CopyData(data, good);
  CopyData(data, junk);
  // Movies go by any of these names, wherever they lie.
  const std::set<std::string> movieNames = {".dll", ".dat", ".txt", ".res", ".swf"};
  int replaced = 0;
  for (const auto& entry : fs::recursive_directory_iterator(junk.Root() / "Data")) {
    std::string extension = entry.path().extension().string();
    // Extensions are compared in lower case, so BG.SWF and bg.swf both count, and the dot stays
    // part of the extension, as the set expects.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!entry.is_regular_file() || !movieNames.count(extension)) continue;
    std::ofstream out(entry.path(), std::ios::binary | std::ios::trunc);
    // Each file becomes 4096 bytes of a fixed pattern shifted by the number of files already
    // replaced, so neighbouring files get different bytes.
    for (int i = 0; i < 4096; ++i) out.put(static_cast<char>((i * 7919 + replaced) & 0xFF));
    ++replaced;
  }
  // With nothing replaced both copies would be identical and the comparison would prove nothing.
  if (replaced == 0) GTEST_SKIP() << "the data folder holds no movies yet";
  quality::TourReport withGood = quality::Tour(good.Path()).Run();
  quality::TourReport withJunk = quality::Tour(junk.Path()).Run();
  EXPECT_TRUE(withJunk.problems.empty()) << withJunk.problems.front();
  // Equal transcripts mean the program behaved line for line the same with junk movies as with
  // real ones.
  EXPECT_EQ(withJunk.lines, withGood.lines);
}

// The categories that grew with cards drawn by Qt: each opens at least 24
// cards under its own title, and every card's picture is in the data folder.
TEST(BuiltData, PictureCategoriesShowAtLeast24CardsEachWithItsPicture) {
  std::string data = quality::BuiltDataFolder();
  QINGHE_NEED_DATA_FOLDER(data);
  scriptcheck::TempAppDir dir;
  CopyData(data, dir);
  quality::Program program(dir.Path());
  ASSERT_TRUE(program.Do("start\ncmd frmMain btnKTRW\nwait 100")) << program.Problem();
  const std::pair<const char*, const char*> categories[] = {{"btnCJSC", "常见蔬菜"},
                                                            {"btnJYDQ", "家用电器"},
                                                            {"btnMusic", "认识乐器"},
                                                            {"btnYSXZ", "颜色形状"}};
  for (const auto& [command, title] : categories) {
    ASSERT_TRUE(program.Do(std::string("cmd frmKtrw ") + command + "\nwait 100"))
        << program.Problem();
    const int cards = program.Rows("frmktrwall", "lbList");
    EXPECT_GE(cards, 24) << title;
    // Starts at 1 because the first card is already shown: with 24 cards, 23 presses of btnnext
    // visit them all.
    for (int card = 1; card < cards; ++card) {
      ASSERT_TRUE(program.Do("cmd frmktrwall btnnext\nwait 50")) << program.Problem();
    }
    ASSERT_TRUE(program.Do("cmd frmktrwall btnexit\nwait 100")) << program.Problem();
    // Across the whole transcript, at any time, the title must be set exactly once, so each
    // category opens under its own title.
    EXPECT_EQ(scriptcheck::Count(program.Transcript(),
                                 std::string("*|frmktrwall.Flashbg|set|strbiaoti|") + title),
              1)
        << title;
  }
  // Transcript lines are tab separated, and everything after this prefix, which ends in the
  // program folder, is the picture's path relative to that folder.
  const std::string shown = "\tfrmktrwall.Flashbg\tset\tstr\t" + dir.Path();
  std::set<std::string> pictures;
  for (const auto& line : program.Lines()) {
    const auto at = line.find(shown);
    if (at != std::string::npos) pictures.insert(line.substr(at + shown.size()));
  }
  // The set drops repeats, so this asks for at least 96 distinct pictures across the four
  // categories.
  EXPECT_GE(pictures.size(), 4u * 24u);
  for (const auto& picture : pictures) {
    EXPECT_TRUE(platform::FileExists(dir.Path() + picture)) << picture;
  }
}

}  // namespace
