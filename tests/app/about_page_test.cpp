/*
 * Tests the about page opened from the settings form. OpenAbout runs the program headless, presses
 * settings and then about, and appends each test's own steps. The tests pin that the about page
 * hides settings while shown and shows them again when closed, that Data/CREDITS.md reaches the
 * page, and that a missing credits file gives a notice that names the path.
 */
#include <gtest/gtest.h>

#include "../ScriptCheck.h"
#include "../TempAppDir.h"
#include "app/Program.h"

namespace {

using scriptcheck::InOrder;
using scriptcheck::LastSet;
using scriptcheck::TempAppDir;

scriptcheck::Result OpenAbout(const TempAppDir& dir, const std::string& steps) {
  headless::SessionOptions options;
  options.appDir = dir.Path();
  return scriptcheck::Run("start\ncmd frmMain btnset\nclick frmset btnabout\nwait 20\n" + steps,
                          app::StartProgram, options);
}

TEST(AboutPage, ShowsTheVersionAndTheShippedCreditsAndGivesTheSettingsBack) {
  TempAppDir dir;
  dir.Write("Data/CREDITS.md", "# Credits\n\n| Noto Color Emoji | OFL-1.1 |\n");
  auto run = OpenAbout(dir, "cmd frmabout btnexit\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"*|frmabout.Flashbg|movie|Data/DLL/ABOUT.dll", "*|frmset|hide",
                            "*|frmabout|show", "*|frmabout.Flashbg|callframe|_root|1",
                            "*|frmabout|close", "*|frmset|show", "*|frmabout|free"}))
      << run.Text();
  // Newlines in the credits reach the page as the two characters backslash and n.
  EXPECT_EQ(LastSet(run, "frmabout.Flashbg", "str_credits"),
            "# Credits\\n\\n| Noto Color Emoji | OFL-1.1 |\\n");
  EXPECT_EQ(LastSet(run, "frmabout.Flashbg", "str_version"), QINGHE_VERSION);
}

TEST(AboutPage, MissingCreditsAreSaidSo) {
  TempAppDir dir;
  auto run = OpenAbout(dir, "close frmabout\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // Closing the form directly, rather than through its exit button, still gives the settings back.
  EXPECT_EQ(LastSet(run, "frmabout.Flashbg", "str_credits"), "没有找到致谢文件 Data/CREDITS.md。");
  EXPECT_TRUE(InOrder(run, {"*|frmabout|close", "*|frmset|show"}));
}

}  // namespace
