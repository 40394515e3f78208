// The profile and the screen mode as the child meets them: a full profile in
// window mode, checked by the last value each variable got.
#include <gtest/gtest.h>

#include "../ScriptCheck.h"
#include "../TempAppDir.h"
#include "app/Program.h"

namespace {

using scriptcheck::LastSet;
using scriptcheck::TempAppDir;

// A profile in window mode that fills every field, with CRLF line ends as in the file on disk.
const char* FullProfile =
    "[UserSet]\r\nbNormal=0\r\nbFullScreen=0\r\nUser_Name=Lily\r\nUser_Age=6\r\n"
    "User_Love=drawing\r\n";

// Prefixes "start" to the given steps and uses the default screen size.
scriptcheck::Result StartWith(const TempAppDir& dir, const std::string& steps) {
  headless::SessionOptions options;
  options.appDir = dir.Path();
  return scriptcheck::Run("start\n" + steps, app::StartProgram, options);
}

// LastSet is needed because the start sets str_name more than once, first to empty, so only the
// last value shows what the child sees.
TEST(Profile, EachFieldReachesTheMainMenuInItsOwnPlace) {
  TempAppDir dir;
  dir.Write("Data/self/Set.ini", FullProfile);
  auto run = StartWith(dir, "wait 100\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(LastSet(run, "frmMain.Flashbg", "str_name"), "Lily");
  EXPECT_EQ(LastSet(run, "frmMain.Flashbg", "str_age"), "6");
  EXPECT_EQ(LastSet(run, "frmMain.Flashbg", "str_love"), "drawing");
  EXPECT_EQ(LastSet(run, "frmMain.Flashbg", "bFullScreen"), "false");
}

// A save from window mode must not write bFullScreen=1 and must keep the profile fields. A second
// start on the saved file must open in window mode again.
TEST(Profile, SavingTheSettingsKeepsWindowModeAndTheProfile) {
  TempAppDir dir;
  dir.Write("Data/self/Set.ini", FullProfile);
  auto run = StartWith(dir, "cmd frmMain btnset\nclick frmset btnnotfull\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  std::string saved = dir.Read("Data/self/Set.ini");
  EXPECT_NE(saved.find("bFullScreen=0\r\n"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("bFullScreen=1"), std::string::npos) << saved;
  EXPECT_NE(saved.find("User_Name=Lily\r\n"), std::string::npos) << saved;
  auto again = StartWith(dir, "wait 100\n");
  EXPECT_EQ(LastSet(again, "frmMain.Flashbg", "bFullScreen"), "false");
}

}  // namespace
