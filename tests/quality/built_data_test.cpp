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

namespace {

namespace fs = std::filesystem;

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
  EXPECT_TRUE(report.problems.empty()) << report.problems.front();
  EXPECT_TRUE(report.screens.count("frmMain"));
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
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!entry.is_regular_file() || !movieNames.count(extension)) continue;
    std::ofstream out(entry.path(), std::ios::binary | std::ios::trunc);
    for (int i = 0; i < 4096; ++i) out.put(static_cast<char>((i * 7919 + replaced) & 0xFF));
    ++replaced;
  }
  if (replaced == 0) GTEST_SKIP() << "the data folder holds no movies yet";
  quality::TourReport withGood = quality::Tour(good.Path()).Run();
  quality::TourReport withJunk = quality::Tour(junk.Path()).Run();
  EXPECT_TRUE(withJunk.problems.empty()) << withJunk.problems.front();
  EXPECT_EQ(withJunk.lines, withGood.lines);
}

}  // namespace
