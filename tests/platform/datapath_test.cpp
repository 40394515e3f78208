/*
 * Tests the path helpers that map a path written in any letter case, with backslashes, onto the
 * real file under the application directory. Each test builds a folder tree named after the
 * process id, points the application at its "app" folder and keeps secret.txt one level above it,
 * so escapes through ".." can be checked. The last test covers UrlForm, which rewrites paths into
 * the form movies take.
 */
#include "platform/DataPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Application.h"

namespace {

namespace fs = std::filesystem;

class DataPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs that happen at the same time out of each other's folders;
    // remove_all clears anything an earlier run left.
    root = fs::temp_directory_path() / ("qinghe-datapath-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "app/Data/sound/BGuse");
    fs::create_directories(root / "app/Data/XML");
    std::ofstream(root / "app/Data/sound/BGuse/BG.mp3") << "x";
    // A Chinese file name checks that matching also works on non-ASCII names.
    std::ofstream(root / "app/Data/XML/认识动物.xml") << "x";
    // Lies outside app, so no path given relative to app may reach it.
    std::ofstream(root / "secret.txt") << "x";
    // The trailing slash lets every test build full paths by plain concatenation.
    platform::App().SetAppDir((root / "app").string() + "/");
  }
  void TearDown() override {
    platform::App().SetAppDir("./");
    fs::remove_all(root);
  }
  std::string AppDir() const { return (root / "app").string() + "/"; }
  fs::path root;
};

TEST_F(DataPathTest, FindsFilesWhateverTheLetterCaseAndSeparator) {
  const char* spellings[] = {"DATA\\Sound\\bguse\\bg.mp3", "\\Data\\sound\\BGuse\\BG.mp3",
                             "Data//sound//bguse//Bg.MP3", "data/SOUND/bguse/bg.mp3",
                             "Data\\XML\\认识动物.xml"};
  for (const char* spelling : spellings) {
    // Leading, doubled and back slashes and any letter case must all reach the same single file.
    EXPECT_TRUE(platform::FileExists(AppDir() + spelling)) << spelling;
  }
  // ResolvePath returns the spelling found on disk, not the one asked for.
  EXPECT_EQ(platform::ResolvePath(AppDir() + "DATA\\Sound\\bguse\\bg.mp3"),
            AppDir() + "Data/sound/BGuse/BG.mp3");
  // DataPath takes a path relative to the application directory and returns the full on-disk
  // spelling.
  EXPECT_EQ(platform::DataPath("data\\sound\\bguse\\bg.mp3"), AppDir() + "Data/sound/BGuse/BG.mp3");
}

TEST_F(DataPathTest, MissingFilesAreMissing) {
  EXPECT_FALSE(platform::FileExists(AppDir() + "Data\\sound\\bguse\\none.mp3"));
  // A folder whose name matches still counts as missing.
  EXPECT_FALSE(platform::FileExists(AppDir() + "Data\\sound\\bguse"));  // a folder is no file
}

TEST_F(DataPathTest, DotDotCannotClimbOutOfTheApplicationDirectory) {
  EXPECT_FALSE(platform::FileExists(AppDir() + "..\\secret.txt"));
  EXPECT_FALSE(platform::FileExists(AppDir() + "Data\\..\\..\\secret.txt"));
  // A path that escapes resolves to an empty string.
  EXPECT_EQ(platform::ResolvePath(AppDir() + "Data/../../secret.txt"), "");
  // ".." is allowed while it stays inside: Data/XML/.. is Data.
  EXPECT_TRUE(platform::FileExists(AppDir() + "Data\\XML\\..\\sound\\bguse\\bg.mp3"));
}

TEST_F(DataPathTest, TranscriptPathsAreRelativeWithSlashes) {
  // The caller's letter case stays; only the separators change, and a leading separator is
  // dropped.
  EXPECT_EQ(platform::RelativeToAppDir(AppDir() + "Data\\DLL\\SYS1.Dll"), "Data/DLL/SYS1.Dll");
  EXPECT_EQ(platform::RelativeToAppDir(AppDir() + "\\Data\\self\\Set.ini"), "Data/self/Set.ini");
}

// Movies take paths the way a browser took file names: the drive's ":\"
// is "|/" and every backslash a slash; a colon elsewhere stays.
TEST(UrlFormTest, DriveColonsAndBackslashesBecomeTheMovieForm) {
  struct Case {
    const char* path;
    const char* url;
  };
  // Only the drive colon of "C:\" becomes "|"; a bare "D:" or a colon inside a name stays, and
  // Unix paths pass through unchanged.
  const Case cases[] = {
      {"C:\\qinghe\\Data\\self\\a.png", "C|/qinghe/Data/self/a.png"},
      {"/home/child/Data/self/a.png", "/home/child/Data/self/a.png"},
      {"Data\\picture\\ktrw\\1.jpg", "Data/picture/ktrw/1.jpg"},
      {"a:b\\c", "a:b/c"},
      {"D:", "D:"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::UrlForm(c.path), c.url) << c.path;
}

}  // namespace
