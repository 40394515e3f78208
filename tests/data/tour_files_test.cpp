// Every file the tours make the program hand to a movie or to the audio
// library must be in the built data folder: a movie, a picture, a sound.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "../ScriptCheck.h"
#include "../TempAppDir.h"
#include "app/Program.h"
#include "platform/Application.h"
#include "platform/DataPath.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The file a transcript line names, or "" when it names none.
std::string NamedFile(const std::vector<std::string>& fields, const std::string& appDir) {
  if (fields.size() >= 4 && fields[2] == "movie") return appDir + fields[3];
  if (fields.size() >= 5 && fields[1] == "audio" && fields[2] == "stream") {
    return appDir + fields[4];
  }
  if (fields.size() >= 5 && fields[2] == "set") {
    std::string value = fields[4];
    if (value.rfind("file:///", 0) == 0) value = value.substr(8);
    if (value.rfind(appDir, 0) == 0 && value.back() != '/') return value;
  }
  return {};
}

TEST(TourFiles, EveryFileATourHandsOverExists) {
  fs::path built = fs::path(QINGHE_BINARY_DIR) / "Data";
  if (!fs::exists(built / "XML")) {
    GTEST_SKIP() << "no data folder in " << built << " (built with QINGHE_DATA=OFF)";
  }
  // The tours save settings: they run on a copy, never on the built folder.
  scriptcheck::TempAppDir copy;
  fs::copy(built, copy.Root() / "Data", fs::copy_options::recursive);
  std::string base = copy.Path();
  int tours = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(QINGHE_SOURCE_DIR) / "data" / "tour")) {
    if (entry.path().extension() != ".txt") continue;
    ++tours;
    headless::SessionOptions options;
    options.appDir = base;
    std::set<std::string> missing;
    int named = 0;
    auto run = scriptcheck::Run(ReadText(entry.path()), app::StartProgram, options);
    ASSERT_TRUE(run.ok) << entry.path() << ":" << run.error.line << ": " << run.error.message;
    platform::App().SetAppDir(base);
    for (const auto& line : run.lines) {
      std::string file = NamedFile(scriptcheck::SplitTabs(line), base);
      if (file.empty()) continue;
      ++named;
      if (!platform::FileExists(file)) missing.insert(line);
    }
    platform::App().SetAppDir("./");
    EXPECT_GT(named, 0) << entry.path();
    std::string list;
    for (const auto& line : missing) list += "  " + line + "\n";
    EXPECT_TRUE(missing.empty()) << entry.path().filename() << " hands over missing files:\n"
                                 << list;
  }
  EXPECT_GT(tours, 0);
}

}  // namespace
