// The data folder the build made beside the program, found through the paths
// the forms build (any separator, any letter case).
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "platform/Application.h"
#include "platform/DataPath.h"

namespace {

namespace fs = std::filesystem;

class BuiltDataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(kBuild / "Data/XML")) GTEST_SKIP() << "the data folder is not built";
    platform::App().SetAppDir(kBuild.string() + "/");
    platform::ForgetDirectoryCache();
  }
  void TearDown() override { platform::App().SetAppDir("./"); }
  const fs::path kBuild = QINGHE_BINARY_DIR;
};

// No other entry beside Data may match it without regard to case, or the
// program, which matches folders that way, may take that one instead.
TEST_F(BuiltDataFolderTest, NothingBesideDataShadowsIt) {
  for (const auto& entry : fs::directory_iterator(kBuild)) {
    auto name = entry.path().filename().string();
    for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(name != "data" || entry.path().filename() == "Data")
        << entry.path() << " shadows Data: give the build folder of data/ another name "
        << "(add_subdirectory(data data-build))";
  }
}

TEST_F(BuiltDataFolderTest, FilesTheFormsNameAreThere) {
  const std::string app = kBuild.string() + "/";
  for (const char* path :
       {"DATA\\Sound\\bguse\\bg.mp3", "Data\\XML\\认识动物.xml", "DATA/picture/ktrw/小狗.png",
        "Data/sound/zici/小狗.mp3", "DATA/sound/word/dog.mp3", "Data\\sound\\bguse\\right_5.mp3",
        "DATA\\Sound\\bguse\\think6.mp3", "DATA\\Sound\\bguse\\wrong_4.mp3",
        "DATA\\Sound\\bguse\\guoguan.mp3", "DATA\\Sound\\bguse\\ding.mp3",
        "DATA\\Sound\\bguse\\wrong.mp3", "DATA\\Sound\\Number\\57.mp3",
        "DATA\\Sound\\biaoti\\zbt.mp3"}) {
    EXPECT_TRUE(platform::FileExists(app + path)) << path;
  }
}

}  // namespace
