// The photo card: saving the profile to Set.ini and the main menu at once,
// the three own photos, and what a malformed save, an unwritable file, a
// path code page 936 cannot hold and control characters must not break.
#include "activities/photocard/PhotoCard.h"

#include <gtest/gtest.h>

#include "../../ScriptCheck.h"
#include "../../TempAppDir.h"
#include "app/Program.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/TextEncoding.h"

namespace {

using scriptcheck::Count;
using scriptcheck::InOrder;
using scriptcheck::LastSet;
using scriptcheck::TempAppDir;

// Caption of every card message box; the warning and information patterns below match on it.
const std::string Caption = "大头贴说明！";
const std::string OpenCard = "cmd frmMain btnDTT\nwait 40\n";
const std::string Stored =
    "[UserSet]\r\nbFullScreen=1\r\nUser_Name=旧名\r\nUser_Picture=Data/picture/LookRec/tx02.png\r\n"
    "[XHZSet]\r\nRemChinese=5\r\n";

struct Fixture {
  TempAppDir dir;
  Fixture() {
    // The file is kept in code page 936, so the text is converted on the way in here and back in
    // Ini().
    dir.Write("Data/self/Set.ini", platform::Utf8ToGbkLossy(Stored));
    dir.Write("Data/sound/bguse/bg.mp3", "music");
  }
  // Each call starts a fresh session on the same directory, so a later Run sees whatever an
  // earlier one saved.
  scriptcheck::Result Run(const std::string& steps) const {
    headless::SessionOptions options;
    options.appDir = dir.Path();
    return scriptcheck::Run("start\n" + steps, app::StartProgram, options);
  }
  std::string Ini() const { return platform::GbkToUtf8Lossy(dir.Read("Data/self/Set.ini")); }
  std::string Key(const std::string& key) const {
    return platform::IniFile(dir.Path() + "Data/self/Set.ini").ReadString("UserSet", key, "<none>");
  }
};

TEST(PhotoCard, ShowsTheStoredProfileAndSavesANewOneToTheMainMenu) {
  Fixture fixture;
  // btnsave takes the name, age and hobby joined by "$", here 小明, 5 and 画画.
  auto run = fixture.Run(OpenCard + "cmd frmdtt btnsave 小明$5$画画\nwait 40\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  const std::string base = "file:///" + fixture.dir.Path();
  EXPECT_TRUE(InOrder(run, {
                               "*|frmdtt.Flashbg|movie|Data/systxt/DTT.res",
                               "*|frmdtt.Flashbg|set|strpath|" + base + "Data/picture/LookRec/",
                               "*|frmdtt.Flashbg|set|stra|",
                               "*|frmdtt.Flashbg|set|str_selfimg|Data/picture/LookRec/tx02.png",
                               "*|frmdtt.Flashbg|set|str_name|旧名",
                               "*|frmdtt.Flashbg|set|bNormal|false",
                               "*|frmdtt.Flashbg|callframe|_root|0",
                               "*|ini|write|UserSet|User_Name|小明",
                               "*|ini|write|UserSet|User_Age|5",
                               "*|ini|write|UserSet|User_Love|画画",
                               "*|frmMain.Flashbg|set|str_selfimg|Data/picture/LookRec/tx02.png",
                               "*|frmMain.Flashbg|set|str_name|小明",
                               "*|frmMain.Flashbg|set|str_age|5",
                               "*|frmMain.Flashbg|set|str_love|画画",
                               "*|frmMain.Flashbg|callframe|_root|1",
                               "*|frmdtt|close",
                               "*|frmMain|bounds|0|0|*",
                               "*|frmdtt|hide",
                           }));
  // The picture was not changed, so there is no picture write and the stored one stays.
  EXPECT_EQ(Count(run, "*|ini|write|UserSet|User_Picture|*"), 0);
  EXPECT_EQ(fixture.Key("User_Picture"), "Data/picture/LookRec/tx02.png");
  EXPECT_NE(fixture.Ini().find("RemChinese=5"), std::string::npos);
  // A restart shows it on the main menu.
  auto again = fixture.Run("");
  EXPECT_EQ(LastSet(again, "frmMain.Flashbg", "str_name"), "小明");
  EXPECT_EQ(LastSet(again, "frmMain.Flashbg", "str_love"), "画画");
}

TEST(PhotoCard, AChosenPictureIsSavedOnlyWithTheCard) {
  Fixture fixture;
  // Choose tx07 and leave without saving; reopen and save without choosing; reopen, choose tx09
  // and save. One picture write, of tx09, shows the abandoned tx07 never reaches the file.
  auto run = fixture.Run(
      OpenCard + "cmd frmdtt myself Data/picture/LookRec/tx07.png\n" +
      "cmd frmdtt btnexit\nwait 40\n" + OpenCard + "cmd frmdtt btnsave 小红$4$\n" + OpenCard +
      "cmd frmdtt myself Data/picture/LookRec/tx09.png\n" + "cmd frmdtt btnsave 小红$4$跳舞\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|ini|write|UserSet|User_Picture|*"), 1);
  EXPECT_EQ(fixture.Key("User_Picture"), "Data/picture/LookRec/tx09.png");
  EXPECT_EQ(LastSet(run, "frmMain.Flashbg", "str_selfimg"), "Data/picture/LookRec/tx09.png");
}

TEST(PhotoCard, AnOwnPhotoGoesToItsSlotAtOnce) {
  Fixture fixture;
  // One queued pick feeds btnself2; btnself3 finds none, the pick is cancelled and nothing more is
  // written.
  auto run = fixture.Run(OpenCard + "pick D:\\Photos\\me.png\ncmd frmdtt btnself2\n" +
                         "cmd frmdtt btnself3\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // The path holds "|", which the expected lines use between fields.
  EXPECT_TRUE(InOrder(run, {
                               "*|shell|pick|*",
                               "*|ini|write|UserSet|User_Picture_self2|*",
                               "*|frmdtt.Flashbg|set|strb|*",
                               "*|frmdtt.Flashbg|set|str_tran|2",
                               "*|frmdtt.Flashbg|callframe|film_zdy1|0",
                               "*|shell|pick|cancel",
                           }));
  // The drive colon becomes "|" and each backslash "/", both on the card and in Set.ini.
  EXPECT_EQ(LastSet(run, "frmdtt.Flashbg", "strb"), "D|/Photos/me.png");
  EXPECT_EQ(Count(run, "*|ini|write|*"), 1);
  EXPECT_EQ(fixture.Key("User_Picture_self2"), "D|/Photos/me.png");
}

TEST(PhotoCard, AStoredNameTooShortIsExplained) {
  Fixture fixture;
  // btnsavenamenone is answered with the information box about the name's length.
  auto run = fixture.Run(OpenCard + "cmd frmdtt btnsavenamenone\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(
      run, {"*|frmdtt|msgbox|" + Caption + "|宝宝的姓名，至少要2个字噢！|information|ok|ok"}));
}

// Missing fields are empty, "$" belongs to the hobby after the second one,
// and control characters and characters the file cannot hold are dropped, so
// what is saved reads back as the screen shows it.
TEST(PhotoCard, FieldsAreSplitAndCleanedSoFileAndScreenAgree) {
  struct Case {
    std::string args, name, age, hobby;
  };
  const Case cases[] = {
      {"小明", "小明", "", ""},
      {"小明$6", "小明", "6", ""},
      {"小明$6$画画$唱歌", "小明", "6", "画画$唱歌"},
      {"小\\t明$ 6 $画\\r\\n画", "小明", "6", "画画"},
      {"小明😀$6$搭积木🧱", "小明", "6", "搭积木"},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    Fixture fixture;
    // The args are quoted so that spaces and the empty case reach btnsave as one argument.
    auto run = fixture.Run(OpenCard + "cmd frmdtt btnsave \"" + c.args + "\"\n");
    ASSERT_TRUE(run.ok) << run.error.message;
    EXPECT_EQ(fixture.Key("User_Name"), c.name);
    EXPECT_EQ(fixture.Key("User_Age"), c.age);
    EXPECT_EQ(fixture.Key("User_Love"), c.hobby);
    EXPECT_EQ(LastSet(run, "frmMain.Flashbg", "str_name"), c.name);
    EXPECT_EQ(LastSet(run, "frmMain.Flashbg", "str_age"), c.age);
    EXPECT_EQ(LastSet(run, "frmMain.Flashbg", "str_love"), c.hobby);
    // None of these saves, not even the empty name, brings up a message box.
    EXPECT_EQ(Count(run, "*|frmdtt|msgbox|*"), 0);
  }
}

TEST(PhotoCard, APathTheFileCannotHoldIsRefused) {
  Fixture fixture;
  // Hangul and an emoji cannot be stored in the code page 936 file, so each pick is refused with a
  // warning and neither the slot nor the key changes.
  auto run = fixture.Run(OpenCard + "pick /home/kid/사진/me.png\ncmd frmdtt btnself1\n" +
                         "pick /home/kid/😀.png\ncmd frmdtt btnself1\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frmdtt|msgbox|" + Caption + "|*|warning|ok|ok"), 2);
  EXPECT_EQ(Count(run, "*|ini|write|*"), 0);
  EXPECT_EQ(Count(run, "*|frmdtt.Flashbg|set|str_tran|*"), 0);
  EXPECT_EQ(fixture.Key("User_Picture_self1"), "<none>");
}

// Each key is written on its own: the one that fails does not stop the
// others, the main menu shows the card, and the child hears of it once.
TEST(PhotoCard, AFileThatCannotBeWrittenStillShowsTheCardAndSaysSoOnce) {
  Fixture fixture;
  int writes = 0;
  // Counts commits and fails the second; the results below show that to be User_Age, and the keys
  // after it must still be written.
  platform::IniFile::SetCommitHook([&writes](const std::string&) {
    if (++writes == 2) throw platform::Failure("disk full");
  });
  auto run = fixture.Run(OpenCard + "cmd frmdtt myself Data/picture/LookRec/tx05.png\n" +
                         "cmd frmdtt btnsave 小明$5$画画\n");
  // Cleared right after the run so that no later test inherits a failing hook.
  platform::IniFile::SetCommitHook(nullptr);
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(fixture.Key("User_Name"), "小明");
  EXPECT_EQ(fixture.Key("User_Age"), "<none>");
  EXPECT_EQ(fixture.Key("User_Love"), "画画");
  EXPECT_EQ(fixture.Key("User_Picture"), "Data/picture/LookRec/tx05.png");
  // The menu shows the age as typed even though it was not stored.
  EXPECT_EQ(LastSet(run, "frmMain.Flashbg", "str_age"), "5");
  EXPECT_EQ(Count(run, "*|frmdtt|msgbox|" + Caption + "|*|warning|ok|ok"), 1);
  // The single warning comes after the menu is updated and before the card hides.
  EXPECT_TRUE(
      InOrder(run, {"*|frmMain.Flashbg|set|str_name|小明", "*|frmdtt|msgbox|*", "*|frmdtt|hide"}));

  // Now every commit fails; the chosen photo must still appear in slot 1, with one warning.
  platform::IniFile::SetCommitHook(
      [](const std::string&) { throw platform::Failure("read-only"); });
  auto photo = fixture.Run(OpenCard + "pick /home/kid/me.png\ncmd frmdtt btnself1\n");
  platform::IniFile::SetCommitHook(nullptr);
  ASSERT_TRUE(photo.ok) << photo.error.message;
  EXPECT_EQ(LastSet(photo, "frmdtt.Flashbg", "stra"), "/home/kid/me.png");
  EXPECT_EQ(Count(photo, "*|frmdtt|msgbox|" + Caption + "|*|warning|ok|ok"), 1);
}

TEST(PhotoCardFields, SplitProfile) {
  struct Case {
    std::string args, name, age, hobby;
  };
  // Any "$" after the second one stays in the hobby and inner spaces are kept; trimming is left to
  // Storable.
  const Case cases[] = {
      {"a$b$c", "a", "b", "c"}, {"a$$", "a", "", ""},
      {"$$c$d", "", "", "c$d"}, {"a b$1 0$c d", "a b", "1 0", "c d"},
      {"a", "a", "", ""},
  };
  for (const Case& c : cases) {
    auto profile = photocard::SplitProfile(c.args);
    EXPECT_EQ(profile.name, c.name) << c.args;
    EXPECT_EQ(profile.age, c.age) << c.args;
    EXPECT_EQ(profile.hobby, c.hobby) << c.args;
  }
}

TEST(PhotoCardFields, Storable) {
  // Control characters, 0x7f included, emoji and Hangul are dropped and outer spaces trimmed,
  // while "Tom·é" passes unchanged.
  const std::pair<std::string, std::string> cases[] = {
      {"小\x01明\x7f", "小明"}, {"  a b  ", "a b"}, {"😀", ""}, {"한국", ""},
      {"Tom·é", "Tom·é"},       {"\t\r\n", ""},
  };
  for (const auto& [field, kept] : cases) EXPECT_EQ(photocard::Storable(field), kept) << field;
}

}  // namespace
