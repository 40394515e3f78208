// The word table of the English area: item movies named by a column, and the
// built word list with every file the word cards hand over.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "../TempAppDir.h"
#include "ContentTable.h"
#include "ItemMovies.h"
#include "MediaLists.h"
#include "activities/english/WordCards.h"
#include "platform/DataPath.h"
#include "services/ContentReader.h"

namespace {

namespace fs = std::filesystem;

// The smallest template: the item property's ({}) is the slot that the row's JSON fills.
const std::string kTemplate = "import QtQuick\nItem {\n    property var item: ({})\n}\n";

// @movie names the output folder, the template and the column that names each movie file. ItemList
// writes one line per row: the path, a tab, the template, a tab, then the row's JSON, starting
// with its row number.
TEST(NamedItemMovies, AColumnNamesEachMovieAndOldOnesOfItsKindGo) {
  const auto table = content::ParseTable(
      "@key plain\n@movie sound/x a/Item.qml Movie\nName\t(Movie)\nice-cream\tice_cream.mp3\n"
      "a pen\ta__pen.mp3\n",
      "t.tsv");
  const std::string list = content::ItemList(table);
  EXPECT_EQ(list.substr(0, list.find('\t')), "sound/x/ice_cream.mp3");
  EXPECT_NE(list.find("\nsound/x/a__pen.mp3\ta/Item.qml\t{\"row\":2,"), std::string::npos);

  scriptcheck::TempAppDir dir;
  dir.Write("src/a/Item.qml", kTemplate);
  dir.Write("Data/sound/x/old.mp3", "old");
  dir.Write("Data/sound/x/readme.txt", "kept");
  dir.Write("list", list);
  // Building deletes old.mp3, an mp3 in the folder that no row names. It keeps readme.txt, which
  // has another extension.
  content::BuildItemMovies({dir.Path() + "Data",
                            dir.Path() + "src",
                            dir.Path() + "Data/.items-record",
                            {dir.Path() + "list"}});
  EXPECT_TRUE(dir.Exists("Data/sound/x/ice_cream.mp3"));
  EXPECT_TRUE(dir.Exists("Data/sound/x/a__pen.mp3"));
  EXPECT_FALSE(dir.Exists("Data/sound/x/old.mp3"));
  EXPECT_TRUE(dir.Exists("Data/sound/x/readme.txt"));
}

// Each of these tables is refused: two names that differ only in case, a name with a path part, an
// empty name, and a @movie column that is not in the header.
TEST(NamedItemMovies, NamesMustBeFileNamesAndTheirOwn) {
  const std::string head = "@key plain\n@movie sound/x a/Item.qml Movie\nName\t(Movie)\n";
  EXPECT_THROW(content::ParseTable(head + "a\tA.mp3\nb\ta.mp3\n", "t.tsv"), content::TableError);
  EXPECT_THROW(content::ParseTable(head + "a\t../a.mp3\n", "t.tsv"), content::TableError);
  EXPECT_THROW(content::ParseTable(head + "a\t\n", "t.tsv"), content::TableError);
  EXPECT_THROW(
      content::ParseTable("@key plain\n@movie sound/x a/Item.qml Nope\nName\na\n", "t.tsv"),
      content::TableError);
}

// The built word list: enough words, each unique both ways, with its picture
// movie, its picture, both its sounds, its sentence place; and the recording.
TEST(EnglishWords, EveryWordHasItsFiles) {
  // This test checks the data folder the build made, and skips when that folder is not there.
  const fs::path data = fs::path(QINGHE_BINARY_DIR) / "Data";
  const std::string file = (data / "XML" / "EngLish_Word_1.xml").string();
  if (!fs::exists(file)) GTEST_SKIP() << "no built data folder";
  const auto english = services::LoadDecodedList(file, "list", "EnglishName");
  const auto chinese = services::LoadDecodedList(file, "list", "ChineseName");
  const auto places = services::LoadDecodedList(file, "list", "snd_juzi");
  ASSERT_GE(english.size(), 160u);
  ASSERT_EQ(chinese.size(), english.size());
  EXPECT_EQ(std::set<std::string>(english.begin(), english.end()).size(), english.size());
  EXPECT_EQ(std::set<std::string>(chinese.begin(), chinese.end()).size(), chinese.size());
  for (const char* word : {"ice-cream", "thank you", "TV"}) {
    EXPECT_NE(std::find(english.begin(), english.end(), word), english.end()) << word;
  }
  // The folder that holds Data, with a trailing slash, because the FileExists paths below are
  // built on it.
  const std::string dir = data.parent_path().string() + "/";
  double last = 0;
  for (std::size_t i = 0; i < english.size(); ++i) {
    const std::string& word = english[i];
    SCOPED_TRACE(word);
    EXPECT_GT(word.size(), 1u) << "a single letter would be a letter's sound";
    const std::string stem = english::PictureStem(word);
    EXPECT_TRUE(platform::FileExists(dir + "Data/sound/EngLish/" + stem + ".mp3"));
    EXPECT_TRUE(platform::FileExists(dir + "Data/picture/EngLish/" + word + ".png"));
    EXPECT_TRUE(platform::FileExists(dir + "Data/sound/word/" + word + ".mp3"));
    EXPECT_TRUE(platform::FileExists(dir + "Data/sound/word/" + chinese[i] + ".mp3"));
    // snd_juzi holds two times separated by a comma. Each must parse, start must come before end,
    // and start must not come before the end of the word before. With last starting at 0, the
    // sentences stay in order and never overlap.
    const auto comma = places[i].find(',');
    ASSERT_NE(comma, std::string::npos);
    const auto start = english::SentenceTime(places[i].substr(0, comma));
    const auto end = english::SentenceTime(places[i].substr(comma + 1));
    ASSERT_TRUE(start && end);
    EXPECT_LT(*start, *end);
    EXPECT_GE(*start, last) << "sentences follow each other";
    last = *end;
  }
  // file_size throws if the recording is missing, so a missing file fails the test as well.
  EXPECT_TRUE(fs::file_size(data / "systxt" / "sten.dat") > 0);
}

TEST(EnglishWords, MatchingAndSeatTheWordHaveTwentyPairs) {
  const fs::path data = fs::path(QINGHE_BINARY_DIR) / "Data";
  if (!fs::exists(data / "XML" / "EngLish_Word_1.xml")) GTEST_SKIP() << "no built data folder";
  const auto words = services::LoadDecodedList((data / "XML" / "EngLish_Word_1.xml").string(),
                                               "list", "EnglishName");
  // The matching pairs are read plain, not decoded, and each must be one of the decoded words of
  // the word list.
  const auto pairs =
      services::LoadPlainList((data / "XML" / "ddpEnglish.xml").string(), "list", "EnglishName");
  EXPECT_GE(pairs.size(), 20u);
  for (const auto& word : pairs) {
    EXPECT_NE(std::find(words.begin(), words.end(), word), words.end()) << word;
  }
  // Each word in the seating table must have its mp3 in sound/dhrz.
  const auto seats = services::LoadPlainList((data / "XML" / "dhrz.xml").string(), "list", "Word");
  EXPECT_GE(seats.size(), 20u);
  for (const auto& word : seats) {
    EXPECT_TRUE(fs::exists(data / "sound" / "dhrz" / (word + ".mp3"))) << word;
  }
}

}  // namespace
