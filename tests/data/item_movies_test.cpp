// Item movies: a template and a table row make one movie; list rows and
// movies match one for one, in the built data folder too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../TempAppDir.h"
#include "ContentTable.h"
#include "ItemMovies.h"
#include "MediaLists.h"
#include "services/ContentReader.h"

namespace {

namespace fs = std::filesystem;

// Besides the item slot, the template reads item.Name, as a real item template would.
const std::string kTemplate =
    "import QtQuick\nItem {\n    property var item: ({})\n    property string x: item.Name\n}\n";

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// @speak gives the sound folder, the voice, the column that names the file and the column to say.
// A @movie with no name column numbers its movies 1.dat, 2.dat and so on by row. The JSON holds
// every column as a string, and speech maps Say to its mp3. The quote and the backslash in " xiao3
// "gou3\" come out escaped.
TEST(ItemMovieTest, TheRowGoesIntoTheTemplate) {
  const auto table = content::ParseTable(
      "@key plain\n@speak sound/x cmn-latn-pinyin File Say\n@movie RES/x a/Item.qml\n"
      "Name\t(Say)\t(File)\n"
      "小狗\t xiao3 \"gou3\\\tdog\n猫\tmao1\tcat\n",
      "t.tsv");
  const std::string list = content::ItemList(table);
  EXPECT_EQ(list,
            "RES/x/1.dat\ta/Item.qml\t{\"row\":1,\"Name\":\"小狗\",\"Say\":\" xiao3 "
            "\\\"gou3\\\\\",\"File\":\"dog\",\"speech\":{\"Say\":\"sound/x/dog.mp3\"}}\n"
            "RES/x/2.dat\ta/Item.qml\t{\"row\":2,\"Name\":\"猫\",\"Say\":\"mao1\",\"File\":"
            "\"cat\",\"speech\":{\"Say\":\"sound/x/cat.mp3\"}}\n");
  // FillTemplate puts the JSON into the single ({}) slot. A template with no slot, or with two, is
  // refused.
  EXPECT_EQ(content::FillTemplate(kTemplate, "{\"row\":1}", "t"),
            "import QtQuick\nItem {\n    property var item: ({\"row\":1})\n    property string x: "
            "item.Name\n}\n");
  EXPECT_THROW(content::FillTemplate("Item {}", "{}", "t"), content::TableError);
  EXPECT_THROW(content::FillTemplate(kTemplate + kTemplate, "{}", "t"), content::TableError);
  EXPECT_EQ(content::JsonString("a\nb\u2028"), "\"a\\u000ab\\u2028\"");
}

// Each ItemDir is a fresh folder with the template at src/a/Item.qml. List writes a list file and
// returns its full path, and Request points a build at Data, src, the record file and the given
// lists.
struct ItemDir {
  scriptcheck::TempAppDir dir;
  ItemDir() { dir.Write("src/a/Item.qml", kTemplate); }
  std::string List(const std::string& name, const std::string& lines) const {
    dir.Write(name, lines);
    return dir.Path() + name;
  }
  content::ItemBuildRequest Request(std::vector<std::string> lists) const {
    return {dir.Path() + "Data", dir.Path() + "src", dir.Path() + "Data/.items-record",
            std::move(lists)};
  }
};

// BuildItemMovies returns how many movies it wrote: two the first time. The written movie gains
// "length":{} beside its empty speech. 3.dat has no row and is deleted, while readme.txt stays.
TEST(ItemMovieTest, AMovieWithoutItsRowGoes) {
  ItemDir d;
  d.dir.Write("Data/RES/x/3.dat", "old");
  d.dir.Write("Data/RES/x/readme.txt", "kept");
  auto list = d.List("x.items",
                     "RES/x/1.dat\ta/Item.qml\t{\"row\":1,\"speech\":{}}\n"
                     "RES/x/2.dat\ta/Item.qml\t{\"row\":2,\"speech\":{}}\n");
  EXPECT_EQ(content::BuildItemMovies(d.Request({list})), 2);
  EXPECT_TRUE(d.dir.Exists("Data/RES/x/1.dat"));
  EXPECT_NE(d.dir.Read("Data/RES/x/2.dat").find("({\"row\":2,\"speech\":{},\"length\":{}})"),
            std::string::npos);
  EXPECT_FALSE(d.dir.Exists("Data/RES/x/3.dat"));
  EXPECT_TRUE(d.dir.Exists("Data/RES/x/readme.txt"));
  // Nothing changed: nothing written.
  EXPECT_EQ(content::BuildItemMovies(d.Request({list})), 0);
}

// one and other together put two lists into RES/x, with other's row 1 in 2.dat. gap has row 2 with
// no row 1, and mute speaks a sound that does not exist. Each throws, and no movie is written, not
// even one's 1.dat.
TEST(ItemMovieTest, RefusesWhatCannotMatchTheList) {
  ItemDir d;
  auto one = d.List("one.items", "RES/x/1.dat\ta/Item.qml\t{\"row\":1,\"speech\":{}}\n");
  auto other = d.List("other.items", "RES/x/2.dat\ta/Item.qml\t{\"row\":1,\"speech\":{}}\n");
  auto gap = d.List("gap.items", "RES/y/2.dat\ta/Item.qml\t{\"row\":2,\"speech\":{}}\n");
  auto mute = d.List(
      "mute.items", "RES/z/1.dat\ta/Item.qml\t{\"row\":1,\"speech\":{\"S\":\"sound/none.mp3\"}}\n");
  EXPECT_THROW(content::BuildItemMovies(d.Request({one, other})), content::TableError);
  EXPECT_THROW(content::BuildItemMovies(d.Request({gap})), content::TableError);
  EXPECT_THROW(content::BuildItemMovies(d.Request({mute})), content::TableError);
  EXPECT_FALSE(d.dir.Exists("Data/RES/x/1.dat"));
  EXPECT_FALSE(d.dir.Exists("Data/RES/z/1.dat"));
}

// The built data folder: every list row has its movie and no movie is left
// without a row; each movie holds its own row.
TEST(ItemMovieTest, BuiltListsAndMoviesMatchRowForRow) {
  // 学拼音 must have exactly 63 rows, while 知识大课堂 only needs 16 or more. In each folder the number of
  // .dat files equals the row count, and movie n begins its item with row n and that row's
  // ChineseName as JsonString writes it.
  const fs::path data = fs::path(QINGHE_BINARY_DIR) / "Data";
  if (!fs::exists(data / "XML" / "学拼音.xml")) GTEST_SKIP() << "no built data folder";
  struct Pair {
    const char* list;
    const char* folder;
    int least;
    int most;
  };
  for (const Pair& pair :
       {Pair{"学拼音.xml", "xpy", 63, 63}, Pair{"知识大课堂.xml", "baike", 16, 999}}) {
    SCOPED_TRACE(pair.list);
    auto rows = services::LoadPlainList((data / "XML" / pair.list).string(), "list", "ChineseName");
    EXPECT_GE(static_cast<int>(rows.size()), pair.least);
    EXPECT_LE(static_cast<int>(rows.size()), pair.most);
    int movies = 0;
    for (const auto& entry : fs::directory_iterator(data / "RES" / pair.folder)) {
      movies += entry.path().extension() == ".dat";
    }
    EXPECT_EQ(movies, static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
      std::string movie = Read(data / "RES" / pair.folder / (std::to_string(i + 1) + ".dat"));
      EXPECT_NE(movie.find("({\"row\":" + std::to_string(i + 1) +
                           ",\"ChineseName\":" + content::JsonString(rows[i])),
                std::string::npos)
          << i + 1;
    }
  }
  // The pinyin matching table needs at least twelve pairs.
  auto pairs = services::LoadPlainList((data / "XML" / "ddpPinYin.xml").string(), "list", "PinYin");
  EXPECT_GE(pairs.size(), 12u);
}

}  // namespace
