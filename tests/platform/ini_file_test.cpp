/*
 * Tests IniFile, which reads and writes settings files the way the Windows profile functions do.
 * Section and key names ignore letter case, and values are kept as code page 936 bytes on disk
 * while callers use UTF-8. Saves go through a temporary file that then replaces Set.ini, with a
 * static commit hook called just before the rename. The crash and full-disk tests use that hook to
 * stop a save partway. The fixture points the application at a temporary folder, and TearDown
 * clears the hook and the trace sink so they cannot reach later tests.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "../TempAppDir.h"
#include "platform/Application.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/Trace.h"

namespace {

namespace fs = std::filesystem;

class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::App().SetAppDir(dir.Path()); }
  void TearDown() override {
    // The hook is static, so one set by a test would otherwise stay active for every later test.
    platform::IniFile::SetCommitHook(nullptr);
    platform::SetTraceSink(nullptr);
    platform::App().SetAppDir("./");
  }
  // The program builds this path with backslashes and its own letter case.
  std::string SetIni() const { return dir.Path() + "\\Data\\self\\Set.ini"; }
  // Anything beside Set.ini in Data/self is left over from a save; failed writes must leave
  // nothing there.
  std::vector<std::string> TempFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.Root() / "Data" / "self")) {
      std::string name = entry.path().filename().string();
      if (name != "Set.ini") names.push_back(name);
    }
    return names;
  }
  scriptcheck::TempAppDir dir;
};

TEST_F(IniFileTest, ReadsAsWindowsDoes) {
  // Covers trimming, quotes, empty values, hex and non-numeric text, and a second section whose
  // name differs only in case.
  dir.Write("Data/self/Set.ini",
            "; profile\r\n"
            "[UserSet]\r\n"
            "User_Name = \xD0\xA1\xB9\xB7 \r\n"  // 小狗, blanks around
            "User_Age=\"5\"\r\n"
            "bFullScreen=0\r\n"
            "bNormal=2\r\n"
            "Empty=\r\n"
            "[XHZSet]\r\n"
            "RemChinese=-1\r\n"
            "ibooksel=abc\r\n"
            "hex=0x1F\r\n"
            "[userset]\r\n"
            "User_Name=second section\r\n");
  platform::IniFile ini(SetIni());
  struct Text {
    const char* section;
    const char* key;
    const char* expected;
  };
  // Values come back trimmed, unquoted and converted to UTF-8. An empty value gives "" and not the
  // default, and a key from another section gives the default. The later [userset] does not
  // override [UserSet]: the first section of that name is read.
  const Text texts[] = {
      {"UserSet", "User_Name", "小狗"},  {"USERSET", "user_name", "小狗"},
      {"UserSet", "User_Age", "5"},      {"UserSet", "Empty", ""},
      {"UserSet", "RemChinese", "dflt"}, {"JZW", "icur", "dflt"},
  };
  for (const Text& t : texts) {
    EXPECT_EQ(ini.ReadString(t.section, t.key, "dflt"), t.expected) << t.section << "/" << t.key;
  }
  struct Number {
    const char* section;
    const char* key;
    int fallback;
    int expected;
  };
  // ReadInteger accepts a sign, a 0x prefix (0x1F is 31) and a quoted number; text or an empty
  // value gives the fallback.
  const Number numbers[] = {
      {"XHZSet", "RemChinese", 0, -1}, {"XHZSet", "ibooksel", 7, 7},  // not a number
      {"XHZSet", "hex", 0, 31},        {"XHZSet", "missing", 9, 9},
      {"UserSet", "Empty", 3, 3},      {"UserSet", "User_Age", 0, 5},
  };
  for (const Number& n : numbers) {
    EXPECT_EQ(ini.ReadInteger(n.section, n.key, n.fallback), n.expected) << n.key;
  }
  EXPECT_FALSE(ini.ReadBool("UserSet", "bFullScreen", true));
  // 2 reads as true, as any non-zero value does.
  EXPECT_TRUE(ini.ReadBool("UserSet", "bNormal", false));  // any non-zero value
  EXPECT_TRUE(ini.ReadBool("UserSet", "missing", true));
  EXPECT_FALSE(ini.ReadBool("XHZSet", "ibooksel", false));
}

TEST_F(IniFileTest, AMissingFileGivesTheDefaults) {
  // A missing file is no error: every read yields its default.
  platform::IniFile ini(SetIni());
  EXPECT_EQ(ini.ReadString("UserSet", "User_Name", ""), "");
  EXPECT_TRUE(ini.ReadBool("UserSet", "bFullScreen", true));
  EXPECT_EQ(ini.ReadInteger("JZW", "icur", 0), 0);
}

TEST_F(IniFileTest, WritesCreateTheFileAndASecondReaderSeesThem) {
  platform::IniFile writer(SetIni());
  writer.WriteString("UserSet", "User_Name", "小狗");
  writer.WriteBool("UserSet", "bFullScreen", false);
  writer.WriteInteger("XHZSet", "RemChinese", -1);
  writer.WriteInteger("JZW", "icur", 12);
  // Replaces RemChinese in place; the section header keeps its spelling, but the key takes the new
  // one.
  writer.WriteInteger("xhzset", "REMCHINESE", 7);  // same key, other letter case

  // A new file gets CRLF line ends, sections in the order they were first written, and Chinese
  // text as code page 936 bytes.
  EXPECT_EQ(dir.Read("Data/self/Set.ini"),
            "[UserSet]\r\nUser_Name=\xD0\xA1\xB9\xB7\r\nbFullScreen=0\r\n"
            "[XHZSet]\r\nREMCHINESE=7\r\n[JZW]\r\nicur=12\r\n");
  // A path in another letter case still opens the same file.
  platform::IniFile reader(dir.Path() + "data/SELF/set.INI");
  EXPECT_EQ(reader.ReadString("UserSet", "User_Name", ""), "小狗");
  EXPECT_FALSE(reader.ReadBool("UserSet", "bFullScreen", true));
  EXPECT_EQ(reader.ReadInteger("XHZSet", "RemChinese", 0), 7);
  EXPECT_EQ(reader.ReadInteger("JZW", "icur", 0), 12);
}

TEST_F(IniFileTest, AWriteChangesOneLineAndKeepsEveryOtherAsItWas) {
  // LF line ends, a comment, a line without "=", blank lines and a missing final line break check
  // that untouched lines survive byte for byte.
  const std::string before =
      "; kept comment\n"
      "[UserSet]\n"
      "User_Name=\xD0\xA1\xB9\xB7\n"
      "  odd line without equals\n"
      "\n"
      "[XHZSet]\n"
      "RemChinese = 3\n"
      "\n"
      "[CMY]\n"
      "icur=4";  // no line break at the end
  dir.Write("Data/self/Set.ini", before);
  platform::IniFile ini(SetIni());
  // The whole line "RemChinese = 3" is replaced, spaces included, using the written key's
  // spelling.
  ini.WriteString("xhzset", "remchinese", "0");
  // A new key goes after the section's last non-blank line, so the blank line before [XHZSet]
  // stays where it is.
  ini.WriteString("UserSet", "User_Age", "6");
  ini.WriteString("CMY", "other", "x");
  // A section that is not in the file is appended at the end.
  ini.WriteString("JZW", "icur", "1");
  // The file's own LF line ends are kept, and the last line gains the break it lacked.
  EXPECT_EQ(dir.Read("Data/self/Set.ini"),
            "; kept comment\n"
            "[UserSet]\n"
            "User_Name=\xD0\xA1\xB9\xB7\n"
            "  odd line without equals\n"
            "User_Age=6\n"
            "\n"
            "[XHZSet]\n"
            "remchinese=0\n"
            "\n"
            "[CMY]\n"
            "icur=4\n"
            "other=x\n"
            "[JZW]\n"
            "icur=1\n");
}

TEST_F(IniFileTest, ChineseTextIsStoredAsCodePage936Bytes) {
  platform::IniFile ini(SetIni());
  ini.WriteString("UserSet", "User_Love", "画画和唱歌");
  std::string bytes = dir.Read("Data/self/Set.ini");
  // Each Chinese character takes two bytes in the file.
  EXPECT_NE(bytes.find("User_Love=\xBB\xAD\xBB\xAD\xBA\xCD\xB3\xAA\xB8\xE8"), std::string::npos);
  EXPECT_EQ(ini.ReadString("UserSet", "User_Love", ""), "画画和唱歌");
  // A character code page 936 lacks is written as "?", as the system's conversion does.
  ini.WriteString("UserSet", "User_Name", "乐乐🐼");
  // The panda is outside code page 936 and comes back as one question mark.
  EXPECT_EQ(ini.ReadString("UserSet", "User_Name", ""), "乐乐?");
}

TEST_F(IniFileTest, AFileSavedAsUtf8WithAByteOrderMarkReadsAndIsRewrittenInCodePage936) {
  // Starts with the UTF-8 byte order mark and holds UTF-8 text.
  dir.Write("Data/self/Set.ini", "\xEF\xBB\xBF[UserSet]\r\nUser_Name=小明\r\nbFullScreen=0\r\n");
  platform::IniFile ini(SetIni());
  EXPECT_EQ(ini.ReadString("UserSet", "User_Name", ""), "小明");
  EXPECT_FALSE(ini.ReadBool("UserSet", "bFullScreen", true));
  ini.WriteString("UserSet", "User_Age", "5");
  // The byte order mark is dropped and the name is rewritten as code page 936 bytes; the CRLF line
  // ends stay.
  EXPECT_EQ(dir.Read("Data/self/Set.ini"),
            "[UserSet]\r\nUser_Name=\xD0\xA1\xC3\xF7\r\nbFullScreen=0\r\nUser_Age=5\r\n");
}

TEST_F(IniFileTest, ACrashBeforeTheRenameLeavesTheOldFile) {
  platform::IniFile ini(SetIni());
  ini.WriteInteger("JZW", "icur", 1);
  const std::string old = dir.Read("Data/self/Set.ini");
  // Set before fork so the child inherits it; _exit ends the child at the hook without running
  // gtest's or the fixture's cleanup.
  platform::IniFile::SetCommitHook([](const std::string&) { _exit(0); });
  pid_t child = fork();
  ASSERT_NE(child, -1);
  // Only the child writes; an exit status of 0 shows the write got as far as the hook.
  if (child == 0) {
    ini.WriteInteger("JZW", "icur", 2);
    _exit(1);  // not reached: the hook ends the process first
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write did not reach the point before the rename";
  platform::IniFile::SetCommitHook(nullptr);

  // The file still holds icur=1, so the hook runs before the rename.
  EXPECT_EQ(dir.Read("Data/self/Set.ini"), old);
  // The parent's object never saw the child's write, because fork gave the child its own memory.
  EXPECT_EQ(ini.ReadInteger("JZW", "icur", 0), 1);
  // The crash's leftover does not disturb the next save.
  ini.WriteInteger("JZW", "icur", 3);
  // A fresh IniFile reads the file again, which shows that 3 reached the disk.
  EXPECT_EQ(platform::IniFile(SetIni()).ReadInteger("JZW", "icur", 0), 3);
}

TEST_F(IniFileTest, AFullDiskFailsTheWriteAndKeepsTheOldFile) {
  platform::IniFile ini(SetIni());
  ini.WriteInteger("JZW", "icur", 1);
  // A hook that throws makes the save fail at its last step, as a full disk would.
  platform::IniFile::SetCommitHook(
      [](const std::string&) { throw platform::Failure("No space left on device"); });
  EXPECT_THROW(ini.WriteInteger("JZW", "icur", 2), platform::Failure);
  // The failed write does not change what the object reads.
  EXPECT_EQ(ini.ReadInteger("JZW", "icur", 0), 1);
  // The temporary file is removed when a save fails.
  EXPECT_TRUE(TempFiles().empty());
}

TEST_F(IniFileTest, WritesFailOnAReadOnlyFileOrAMissingFolder) {
  dir.Write("Data/self/Set.ini", "[JZW]\r\nicur=1\r\n");
  // 0444 makes Set.ini read-only.
  chmod((dir.Root() / "Data/self/Set.ini").c_str(), 0444);
  platform::IniFile ini(SetIni());
  EXPECT_THROW(ini.WriteInteger("JZW", "icur", 2), platform::Failure);
  EXPECT_EQ(dir.Read("Data/self/Set.ini"), "[JZW]\r\nicur=1\r\n");
  EXPECT_TRUE(TempFiles().empty());

  // Data/nofolder does not exist; the write must fail without creating it.
  platform::IniFile elsewhere(dir.Path() + "Data\\nofolder\\Set.ini");
  EXPECT_THROW(elsewhere.WriteBool("UserSet", "bNormal", true), platform::Failure);
  EXPECT_FALSE(dir.Exists("Data/nofolder"));
  // A caller's guarded block skips the failed write and the program goes on.
  EXPECT_FALSE(platform::guarded([&] { ini.WriteInteger("JZW", "icur", 3); }));
}

TEST_F(IniFileTest, EachWriteGoesToTheTranscript) {
  std::vector<std::string> lines;
  platform::SetTraceSink([&](std::string_view subject, std::string_view event,
                             const std::vector<std::string>& fields) {
    std::string line = std::string(subject) + "|" + std::string(event);
    for (const auto& field : fields) line += "|" + field;
    lines.push_back(line);
  });
  platform::IniFile ini(SetIni());
  ini.WriteBool("UserSet", "bNormal", true);
  ini.WriteString("UserSet", "User_Name", "乐乐");
  // A bool is traced as 1, and text is traced in UTF-8 as the caller gave it.
  EXPECT_EQ(lines, (std::vector<std::string>{"ini|write|UserSet|bNormal|1",
                                             "ini|write|UserSet|User_Name|乐乐"}));
}

}  // namespace
