// The content tables that ship build into files the program reads as its
// forms do, and ask for a picture and speech for every card.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "../TempAppDir.h"
#include "ContentTable.h"
#include "ContentXml.h"
#include "MediaLists.h"
#include "OutputFile.h"
#include "activities/pictures/Pictures.h"
#include "services/ContentReader.h"

namespace {

namespace fs = std::filesystem;

// Root of the data folder in the source tree; every table these tests load is read from here.
const fs::path kData = fs::path(QINGHE_SOURCE_DIR) / "data";

// Collects the .tsv tables lying directly in one data subfolder, without descending further. A
// folder that does not exist gives an empty list rather than throwing, so each caller decides
// whether empty is a failure: the first test asserts it is not, while the sound-file test simply
// finds nothing there.
std::vector<fs::path> Tables(const std::string& folder) {
  std::vector<fs::path> tables;
  if (!fs::exists(kData / folder)) return tables;
  for (const auto& entry : fs::directory_iterator(kData / folder)) {
    if (entry.path().extension() == ".tsv") tables.push_back(entry.path());
  }
  return tables;
}

// Every content table must load, build into XML and pass VerifyContentXml on what was built.
// WriteWhole receives the verifier as a callback, and a throw anywhere fails the table named by
// SCOPED_TRACE.
TEST(SampleContentTest, EveryContentTableBuildsAndReadsBack) {
  scriptcheck::TempAppDir dir;
  const auto tables = Tables("content");
  ASSERT_FALSE(tables.empty());
  for (const auto& path : tables) {
    SCOPED_TRACE(path.string());
    const auto table = content::LoadTable(path.string());
    // The output is named after the table's stem inside the temporary folder, so a table x.tsv is
    // written as x.xml there.
    const auto xml = (dir.Root() / (path.stem().string() + ".xml")).string();
    EXPECT_NO_THROW(content::WriteWhole(
        xml, content::BuildContentXml(table),
        [&](const std::string& built) { content::VerifyContentXml(table, built); }));
  }
}

TEST(SampleContentTest, AnimalCardsHoldWhatTheCardFormsRead) {
  scriptcheck::TempAppDir dir;
  const auto table = content::LoadTable((kData / "content/认识动物.tsv").string());
  const auto xml = (dir.Root() / "认识动物.xml").string();
  content::WriteWhole(xml, content::BuildContentXml(table));
  // Reads back the ChineseName of each list node, as the card forms do; fewer than 40 cards fails.
  const auto names = services::LoadPlainList(xml, "list", "ChineseName");
  EXPECT_GE(names.size(), 40u);
  services::XmlDocument document;
  ASSERT_TRUE(document.LoadFile(xml));
  for (const auto& name : names) {
    const auto query = "list[@ChineseName=\"" + name + "\"]";
    for (const char* field : {"EnglishName", "PingYin", "JianJie"}) {
      const auto value = services::ReadNodeAttribute(document, query, field);
      // A value of a single space counts as missing, exactly like an empty one.
      EXPECT_FALSE(value.empty() || value == " ") << name << " lacks " << field;
    }
  }
}

// Each category of the picture menu has its table; the table draws its
// pictures into the folder the picture screens read them from and speaks
// every card's two names where the screens play them.
TEST(SampleContentTest, EveryPictureCategoryHasItsCardsPicturesAndSpokenNames) {
  for (const auto& category : pictures::CardCategories()) {
    // Categories whose command is the empty string are skipped.
    if (*category.command == '\0') continue;  // opened by menus still to come
    SCOPED_TRACE(category.category);
    const auto path = kData / "content" / (std::string(category.category) + ".tsv");
    ASSERT_TRUE(fs::exists(path)) << path;
    const auto table = content::LoadTable(path.string());
    // Each category's table must declare exactly one picture set, whose folder plus a trailing
    // slash equals the folder the screens read; a folder "x" must match "x/".
    ASSERT_EQ(table.pictures.size(), 1u);
    EXPECT_EQ(table.pictures[0].folder + "/", category.pictureFolder);
    EXPECT_GE(table.rows.size(), 24u) << "every category has at least 24 cards";
    const auto pictures = content::PictureList(table);
    const auto speech = content::SpeechList(table);
    for (const auto& row : table.rows) {
      const auto& chinese = row.cells[table.ColumnIndex("ChineseName")];
      const auto& english = row.cells[table.ColumnIndex("EnglishName")];
      // The picture path is looked up with its following tab, so a name that is only the start of
      // a longer name cannot satisfy it.
      EXPECT_NE(pictures.find(category.pictureFolder + chinese + ".png\t"), std::string::npos)
          << chinese;
      // Each Chinese name must be spoken into sound/zici and each English name into sound/word,
      // with the text spoken equal to the file's stem.
      EXPECT_NE(speech.find("\tsound/zici/" + chinese + ".mp3\t" + chinese + "\n"),
                std::string::npos)
          << chinese;
      EXPECT_NE(speech.find("\tsound/word/" + english + ".mp3\t" + english + "\n"),
                std::string::npos)
          << english;
    }
  }
}

// speak.sh refuses one path spoken two ways; catching it here names the table.
TEST(SampleContentTest, NoSoundFileIsSpokenTwoWays) {
  // Maps each sound file, lowercased, to the rest of its speech line, across the tables of all
  // three folders.
  std::map<std::string, std::string> spoken;
  for (const char* folder : {"content", "speech", "pictures"}) {
    for (const auto& path : Tables(folder)) {
      std::istringstream lines(content::SpeechList(content::LoadTable(path.string())));
      for (std::string line; std::getline(lines, line);) {
        // A speech line splits at its first two tabs. For "a\tsound/x.mp3\tx" the file is
        // sound/x.mp3 and the recipe is "a\tx", which keeps the second tab.
        const auto first = line.find('\t');
        const auto second = line.find('\t', first + 1);
        auto file = line.substr(first + 1, second - first - 1);
        // Lowercasing makes two paths that differ only in case count as one file.
        for (auto& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const auto recipe = line.substr(0, first) + line.substr(second);
        // The first sighting records the recipe; a later one passes only if its recipe is
        // identical, so the same word spoken alike from two tables is allowed.
        const auto [known, added] = spoken.emplace(file, recipe);
        EXPECT_TRUE(added || known->second == recipe) << path << ": " << file;
      }
    }
  }
  // Some table must also speak each of these shared files.
  EXPECT_TRUE(spoken.count("sound/bguse/right_5.mp3") && spoken.count("sound/bguse/think6.mp3") &&
              spoken.count("sound/bguse/wrong_4.mp3") && spoken.count("sound/number/100.mp3"));
}

}  // namespace
