// Odd files in the data folder: start-up and a visit of every screen against
// missing, empty, cut, wrongly encoded, huge and junk files. Nothing may
// crash, each screen does what it does with a bad file, and the settings file
// keeps everything the program did not overwrite.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "../ScriptCheck.h"
#include "../TempAppDir.h"
#include "QualitySupport.h"
#include "Tour.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/TextEncoding.h"
#include "services/ContentReader.h"

namespace {

namespace fs = std::filesystem;
using scriptcheck::TempAppDir;

// A failed conversion marks the running test as failed, but the test goes on with whatever bytes
// were produced.
std::string Gbk(const std::string& utf8) {
  std::string bytes;
  EXPECT_TRUE(platform::Utf8ToGbk(utf8, bytes));
  return bytes;
}

// Bytes that are neither text nor any file format, the same every run.
std::string Junk(std::size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  for (char& c : bytes) {
    // A linear congruential step, so a given seed always gives the same bytes; bits 16 to 23 of
    // each state become the byte.
    seed = seed * 1103515245u + 12345u;
    c = static_cast<char>((seed >> 16) & 0xFF);
    if (c == '[' || c == '<') c = 'x';  // nothing that could open a section or an element
  }
  return bytes;
}

const char* const kSettingsFile = "Data/self/Set.ini";
const char* const kCardsFile = "Data/XML/认识动物.xml";

// Values are GBK bytes with CRLF line ends. Entries reads back each key written here.
std::string Settings() {
  return "[UserSet]\r\nUser_Name=" + Gbk("小明") + "\r\nUser_Age=6\r\nUser_Love=" + Gbk("画画") +
         "\r\nbFullScreen=1\r\n[XHZSet]\r\nRemChinese=7\r\n[JZW]\r\nicur=3\r\n";
}

struct Card {
  const char* name;
  const char* english;
  const char* pinyin;
};
const Card kCards[] = {
    {"小狗", "dog", "xiǎo gǒu"}, {"小猫", "cat", "xiǎo māo"}, {"小兔", "rabbit", "xiǎo tù"}};

// The cards file as the data build writes it: GB2312 declared, plain names,
// every other field Base64.
std::string CardsXml(const std::string& declaration = "gb2312") {
  // The declaration changes only the header. The text stays UTF-8 until a caller converts it, so
  // CardsXml("utf-8") passed through Gbk gives GBK bytes that declare UTF-8.
  std::string xml = "<?xml version=\"1.0\" encoding=\"" + declaration + "\"?>\r\n<data>\r\n";
  for (const Card& card : kCards) {
    xml += std::string("  <list ChineseName=\"") + card.name + "\" EnglishName=\"" +
           services::EncodeField(card.english) + "\" PingYin=\"" +
           services::EncodeField(card.pinyin) + "\" JianJie=\"" +
           services::EncodeField(std::string(card.name) + "是我们的好朋友。") + "\"/>\r\n";
  }
  return xml + "</data>\r\n";
}

const char* const kMovies[] = {"Data/DLL/DFS.dll",   "Data/systxt/ST.txt", "Data/DLL/SYS1.Dll",
                               "Data/DLL/SYS2.Dll",  "Data/DLL/SYS4.Dll",  "Data/DLL/KTRWCYC.dll",
                               "Data/systxt/ML.txt", "Data/systxt/key.swf"};

// A small data folder of the layout the program reads.
void LayOut(const TempAppDir& dir) {
  dir.Write(kSettingsFile, Settings());
  std::string cards;
  platform::Utf8ToGbk(CardsXml(), cards);
  dir.Write(kCardsFile, cards);
  // Every movie path gets the smallest QtQuick document, an empty Item.
  for (const char* movie : kMovies) dir.Write(movie, "import QtQuick\nItem {}\n");
  dir.Write("Data/sound/bguse/bg.mp3", "stand-in");
  for (const Card& card : kCards)
    dir.Write(std::string("Data/sound/zici/") + card.name + ".mp3", "stand-in");
}

void Replace(const TempAppDir& dir, const std::string& relative, const std::string& bytes) {
  // remove_all first lets a path that MakeFolder turned into a folder become a file again.
  fs::remove_all(dir.Root() / relative);
  dir.Write(relative, bytes);
}

// The bytes of a file; empty for anything that is not one.
std::string ReadFile(const TempAppDir& dir, const std::string& relative) {
  // A missing file and a folder both give an empty string, so for SettingsMissing and
  // SettingsIsAFolder the saved "before" is empty.
  return fs::is_regular_file(dir.Root() / relative) ? dir.Read(relative) : std::string();
}

void MakeFolder(const TempAppDir& dir, const std::string& relative) {
  fs::remove_all(dir.Root() / relative);
  // The folder is not empty, so the file's path holds something that cannot be opened as a file or
  // removed by a plain fs::remove.
  fs::create_directories(dir.Root() / relative / "inside");
}

struct Damage {
  const char* name;
  std::function<void(const TempAppDir&)> apply;
  const char* profileName;  // what the main movie gets as "str_name"; null: any
  int cards;                // rows of the picture cards
  // This is true only for junk and cut settings files, which hold bytes that a save may add to but
  // must not change.
  bool keepsBytes;          // the settings file still starts with the bytes it had
};

std::vector<Damage> Damages() {
  return {
      {"Intact", [](const TempAppDir&) {}, "小明", 3, false},
      {"SettingsMissing", [](const TempAppDir& d) { fs::remove(d.Root() / kSettingsFile); }, "", 3,
       false},
      {"SettingsEmpty", [](const TempAppDir& d) { Replace(d, kSettingsFile, ""); }, "", 3, false},
      {"SettingsJunk", [](const TempAppDir& d) { Replace(d, kSettingsFile, Junk(4096, 1)); }, "", 3,
       true},
      {"SettingsCutInsideACharacter",
       [](const TempAppDir& d) {
         std::string settings = Settings();
         // The cut ends one byte before the CRLF ahead of User_Age, so the last byte of the
         // two-byte GBK name is dropped and half a character is left. If that CRLF starts at
         // offset p, p - 1 bytes are kept.
         Replace(d, kSettingsFile, settings.substr(0, settings.find("\r\nUser_Age") - 1));
       },
       nullptr, 3, true},
      {"SettingsInUtf8WithByteOrderMark",
       [](const TempAppDir& d) {
         // The literal is UTF-8 in this source, behind the UTF-8 byte order mark EF BB BF.
         Replace(d, kSettingsFile, "\xEF\xBB\xBF[UserSet]\r\nUser_Name=小明\r\nbFullScreen=1\r\n");
       },
       // Read as UTF-8; a save rewrites the file in code page 936.
       "小明", 3, false},
      {"SettingsIsAFolder", [](const TempAppDir& d) { MakeFolder(d, kSettingsFile); }, "", 3,
       false},
      {"SelfFolderMissing", [](const TempAppDir& d) { fs::remove_all(d.Root() / "Data/self"); }, "",
       3, false},
      {"CardsMissing", [](const TempAppDir& d) { fs::remove(d.Root() / kCardsFile); }, "小明", 0,
       false},
      {"CardsEmpty", [](const TempAppDir& d) { Replace(d, kCardsFile, ""); }, "小明", 0, false},
      {"CardsCut",
       [](const TempAppDir& d) {
         std::string cards = Gbk(CardsXml());
         // Two thirds of the file loses the closing tags, and 0 cards are expected: a damaged file
         // loads nothing rather than some records.
         Replace(d, kCardsFile, cards.substr(0, cards.size() * 2 / 3));
       },
       "小明", 0, false},
      {"CardsDeclareUtf8ButHoldGbk",
       [](const TempAppDir& d) { Replace(d, kCardsFile, Gbk(CardsXml("utf-8"))); }, "小明", 0,
       false},
      {"CardsInUtf16",
       [](const TempAppDir& d) {
         std::string utf16;
         platform::ConvertText(CardsXml("utf-16"), "UTF-8", "UTF-16LE", utf16);
         // FF FE is the UTF-16LE byte order mark; 3 cards are expected, so a properly marked
         // UTF-16 file is read in full.
         Replace(d, kCardsFile, "\xFF\xFE" + utf16);
       },
       "小明", 3, false},
      {"CardsDeclareAnUnknownEncoding",
       [](const TempAppDir& d) { Replace(d, kCardsFile, CardsXml("x-klingon")); }, "小明", 0,
       false},
      {"CardsJunk", [](const TempAppDir& d) { Replace(d, kCardsFile, Junk(100000, 2)); }, "小明", 0,
       false},
      {"CardsIsAFolder", [](const TempAppDir& d) { MakeFolder(d, kCardsFile); }, "小明", 0, false},
      {"MoviesJunk",
       [](const TempAppDir& d) {
         unsigned seed = 3;
         // Each movie gets its own seed, so no two junk files are the same.
         for (const char* movie : kMovies) Replace(d, movie, Junk(20000, seed++));
       },
       "小明", 3, false},
      {"SoundsJunk",
       [](const TempAppDir& d) {
         Replace(d, "Data/sound/bguse/bg.mp3", Junk(50000, 9));
         for (const Card& card : kCards) {
           // The ID3 prefix makes each junk sound start like an MP3 tag header.
           Replace(d, std::string("Data/sound/zici/") + card.name + ".mp3", "ID3" + Junk(300, 10));
         }
       },
       "小明", 3, false},
      {"NoDataFolder", [](const TempAppDir& d) { fs::remove_all(d.Root() / "Data"); }, "", 0,
       false},
  };
}

// gtest prints a parameter with this, so failures show the case name instead of the raw bytes of
// the struct.
void PrintTo(const Damage& value, std::ostream* out) {
  *out << value.name;
}

class BadData : public ::testing::TestWithParam<Damage> {};

std::vector<std::string> TabFields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  // Every tab ends a field and empty fields are kept: "a\t\tb" gives {"a", "", "b"}, and a line
  // with no tab gives one field.
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
    fields.push_back(line.substr(start, tab - start));
  }
  fields.push_back(line.substr(start));
  return fields;
}

int MessageBoxes(const scriptcheck::Result& run) {
  int boxes = 0;
  for (const std::string& line : run.lines) {
    std::vector<std::string> fields = TabFields(line);
    // A message box is a transcript line whose third tab field is "msgbox".
    if (fields.size() > 2 && fields[2] == "msgbox") ++boxes;
  }
  return boxes;
}

// The settings entries of the laid-out folder, as the program reads them.
std::map<std::pair<std::string, std::string>, std::string> Entries(const std::string& appDir) {
  // The app directory is set before the file is read. "(none)" marks a missing key, so a key that
  // is absent and one that is empty stay different when the before and after maps are compared.
  platform::App().SetAppDir(appDir);
  platform::IniFile ini(appDir + kSettingsFile);
  std::map<std::pair<std::string, std::string>, std::string> entries;
  for (auto [section, key] :
       std::vector<std::pair<std::string, std::string>>{{"UserSet", "User_Name"},
                                                        {"UserSet", "User_Age"},
                                                        {"UserSet", "User_Love"},
                                                        {"UserSet", "bFullScreen"},
                                                        {"XHZSet", "RemChinese"},
                                                        {"JZW", "icur"}}) {
    entries[{section, key}] = ini.ReadString(section, key, "(none)");
  }
  return entries;
}

TEST_P(BadData, StartUpShowsTheProfileAndTheCardsOrNothingOfThem) {
  const Damage& damage = GetParam();
  TempAppDir dir;
  LayOut(dir);
  damage.apply(dir);
  quality::Program program(dir.Path());
  // This path runs from the main menu through frmKtrw to the picture-card screen frmktrwall.
  ASSERT_TRUE(program.Do("start\ncmd frmMain btnKTRW\nwait 100\ncmd frmKtrw btnDW\nwait 100"))
      << program.Problem();
  ASSERT_TRUE(quality::SomethingOnScreen());
  auto run = program.Transcript();
  // A null profileName skips this check; the cut-settings case may read any name.
  if (damage.profileName) {
    EXPECT_TRUE(scriptcheck::InOrder(
        run, {std::string("0|frmMain.Flashbg|set|str_name|") + damage.profileName}));
  }
  EXPECT_EQ(program.Rows("frmktrwall", "lbList"), damage.cards);
  // The first card's Chinese text is set once when cards loaded, and never when none did.
  EXPECT_EQ(scriptcheck::Count(run, "*|frmktrwall.Flashbg|set|txthanyu|小狗"),
            damage.cards > 0 ? 1 : 0);
  EXPECT_EQ(MessageBoxes(run), 0) << "a bad file is not reported";
}

TEST_P(BadData, SavingTheSettingsKeepsEverythingElse) {
  const Damage& damage = GetParam();
  TempAppDir dir;
  LayOut(dir);
  damage.apply(dir);
  // The bytes and the entries are both taken before the program runs, since the run may rewrite
  // the file.
  std::string before = ReadFile(dir, kSettingsFile);
  auto entries = Entries(dir.Path());
  quality::Program program(dir.Path());
  ASSERT_TRUE(
      program.Do("start\ncmd frmMain btnset\nclick frmset CheckBox3\n"
                 "click frmset btnnotfull\nclose frmMain"))
      << program.Problem();
  auto run = program.Transcript();
  EXPECT_TRUE(scriptcheck::InOrder(run, {"*|frmset|close", "*|frmset|hide"}));
  std::set<std::pair<std::string, std::string>> written;
  for (const std::string& line : run.lines) {
    std::vector<std::string> fields = TabFields(line);
    // Fields 3 and 4 of an ini write line are the section and the key, and those entries are left
    // out of the comparison below.
    if (fields.size() > 4 && fields[1] == "ini" && fields[2] == "write") {
      written.insert({fields[3], fields[4]});
    }
  }
  // Every entry the program did not write must read the same as before, including "(none)" for
  // keys that were missing.
  for (const auto& [entry, value] : Entries(dir.Path())) {
    if (written.count(entry)) continue;
    EXPECT_EQ(value, entries[entry]) << entry.first << " " << entry.second;
  }
  if (damage.keepsBytes) {
    // Only the old length is compared, so a save may add entries after the original bytes.
    EXPECT_EQ(ReadFile(dir, kSettingsFile).substr(0, before.size()), before);
  }
}

TEST_P(BadData, EveryScreenCanBeVisited) {
  const Damage& damage = GetParam();
  TempAppDir dir;
  LayOut(dir);
  damage.apply(dir);
  quality::TourReport report = quality::Tour(dir.Path()).Run();
  // The message after the expectation is built only when it fails, so front() is only reached on a
  // non-empty list.
  EXPECT_TRUE(report.problems.empty()) << report.problems.front();
  // At least the start-up run and one menu path must have been kept.
  EXPECT_GE(report.paths, 2);
  EXPECT_TRUE(report.screens.count("frmMain"));
}

INSTANTIATE_TEST_SUITE_P(Folders, BadData, ::testing::ValuesIn(Damages()),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                           // Test names come from Damage::name, so each name must be unique and
                           // valid as a gtest name.
                           return std::string(info.param.name);
                         });

TEST(BadDataMovies, JunkMoviesChangeNothingTheProgramDoes) {
  TempAppDir good, junk;
  LayOut(good);
  LayOut(junk);
  for (const Damage& damage : Damages()) {
    // The one case named MoviesJunk is picked from the list, so the junk folder gets exactly that
    // damage.
    if (std::string(damage.name) == "MoviesJunk") damage.apply(junk);
  }
  quality::TourReport withGood = quality::Tour(good.Path()).Run();
  quality::TourReport withJunk = quality::Tour(junk.Path()).Run();
  ASSERT_GT(withGood.lines.size(), 100u);
  // Keep has replaced each folder's path with DIR/, so transcripts of two different temporary
  // folders can match line for line. The size check above makes sure the tour actually produced
  // output.
  EXPECT_EQ(withJunk.lines, withGood.lines);
}

TEST(BadDataSettings, ARefusedWriteLeavesTheFileAsItWasAndClosesTheForm) {
  TempAppDir dir;
  LayOut(dir);
  // Stands in for a read-only file, which root could still write.
  platform::IniFile::SetCommitHook(
      [](const std::string&) { throw platform::Failure("read-only"); });
  quality::TourReport report = quality::Tour(dir.Path()).Run();
  scriptcheck::Result run;
  {
    quality::Program program(dir.Path());
    program.Do(
        "start\ncmd frmMain btnset\nclick frmset CheckBox3\nclick frmset CheckBox1\n"
        "click frmset btnnotfull");
    run = program.Transcript();
  }
  // The hook is cleared before any ASSERT can return early, so later tests never meet the refused
  // write.
  platform::IniFile::SetCommitHook(nullptr);
  ASSERT_TRUE(run.ok);
  EXPECT_TRUE(report.problems.empty()) << report.problems.front();
  EXPECT_TRUE(scriptcheck::InOrder(run, {"*|frmset|close", "*|frmset|hide"}));
  EXPECT_EQ(scriptcheck::Count(run, "*|ini|write|*"), 0);
  // No ini write was logged and the file is byte for byte what LayOut wrote.
  EXPECT_EQ(dir.Read(kSettingsFile), Settings());
}

// A content file far larger than any real one loads in full, or not at all,
// and never takes the program down.
TEST(BadDataCards, AFiftyMegabyteFileLoadsEveryRecord) {
  TempAppDir dir;
  LayOut(dir);
  std::string record = "  <list ChineseName=\"" + Gbk("小狗") + "\" EnglishName=\"" +
                       services::EncodeField("dog") + "\" JianJie=\"" +
                       services::EncodeField(std::string(40, 'x')) + "\"/>\r\n";
  std::string xml = "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n<data>\r\n";
  int records = 0;
  // Records are added until the text reaches at least 50 MiB. records counts every one, and each
  // must become a row.
  while (xml.size() < 50u * 1024 * 1024) {
    xml += record;
    ++records;
  }
  dir.Write(kCardsFile, xml + "</data>\r\n");
  quality::Program program(dir.Path());
  ASSERT_TRUE(
      program.Do("start\ncmd frmMain btnKTRW\nwait 100\ncmd frmKtrw btnDW\nwait 100\n"
                 "cmd frmktrwall btnnext\ncmd frmktrwall btnPrior\nwait 6000"))
      << program.Problem();
  EXPECT_EQ(program.Rows("frmktrwall", "lbList"), records);
  EXPECT_TRUE(quality::SomethingOnScreen());
}

}  // namespace
