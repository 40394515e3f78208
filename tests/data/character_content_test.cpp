// The character book and the quiz banks that ship: what their screens need
// from them, and, once built, item movies that match the book row for row.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "ContentTable.h"
#include "MediaLists.h"
#include "services/ContentReader.h"

namespace {

namespace fs = std::filesystem;

// The source tree's data folder, taken from QINGHE_SOURCE_DIR at build time.
const fs::path kData = fs::path(QINGHE_SOURCE_DIR) / "data";

// Returns the whole file as raw bytes. If the file cannot be opened, it returns an empty string.
std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Indexes the row by the position of the column in the table's header.
std::string Cell(const content::Table& table, const content::Row& row, const std::string& column) {
  return row.cells[static_cast<std::size_t>(table.ColumnIndex(column))];
}

// A row count that is a multiple of 5 means the book splits into whole groups of five. Each
// character must appear once and inside its own word, and must have a non-empty JuZi and a PinYin
// fit to name a file.
TEST(CharacterBook, HoldsWholeGroupsOfUniqueCharactersWithStrokesAndWords) {
  const auto book = content::LoadTable((kData / "content/学汉字1.tsv").string());
  EXPECT_EQ(book.key, content::KeyCoding::Base64);
  ASSERT_GE(book.rows.size(), 100u);
  EXPECT_EQ(book.rows.size() % 5, 0u);
  std::set<std::string> characters;
  for (const auto& row : book.rows) {
    const std::string hanzi = Cell(book, row, "HanZi");
    SCOPED_TRACE(hanzi);
    EXPECT_TRUE(characters.insert(hanzi).second) << "repeats";
    EXPECT_NE(Cell(book, row, "ZuCi").find(hanzi), std::string::npos) << "the word holds it";
    EXPECT_FALSE(Cell(book, row, "JuZi").empty());
    EXPECT_TRUE(services::IsSafeContentName(Cell(book, row, "PinYin")));
    // Stroke outlines and medians, one of each per stroke.
    const std::string strokes = Cell(book, row, "Strokes");
    const std::string medians = Cell(book, row, "Medians");
    // Strokes must begin as a list whose first outline starts with a path move.
    ASSERT_EQ(strokes.rfind("[\"M ", 0), 0u);
    std::size_t outlines = 0;
    // Each outline starts with "M. For medians the search steps 2 past each "[[": in
    // [[[1,2],[3,4]],[[5,6]]] it counts the match at 0, skips the one at 1 and finds the one
    // before 5, which gives 2.
    for (std::size_t at = 0; (at = strokes.find("\"M ", at)) != std::string::npos; ++at) ++outlines;
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = medians.find("[[", at)) != std::string::npos; at += 2) ++lines;
    EXPECT_EQ(outlines, lines);
  }
}

// The quiz's banks: at least 15 questions each, keys a..d, and 语文0 the
// union of the three in their order.
TEST(QuizBanks, ThreeCategoriesAndTheirUnion) {
  // The names in the picture table are the only values a question's Pic may use.
  std::set<std::string> pictures;
  const auto cards = content::LoadTable((kData / "pictures/zhlx.tsv").string());
  for (const auto& row : cards.rows) pictures.insert(Cell(cards, row, "Name"));
  std::vector<std::string> all;
  // Banks 1 to 3 are read in order. Each row becomes Topic|key|Pic and is collected for comparison
  // with bank 0.
  for (int n = 1; n <= 3; ++n) {
    const auto bank = content::LoadTable(
        (kData / "content/zhlx" / ("语文" + std::to_string(n) + ".tsv")).string());
    SCOPED_TRACE(n);
    EXPECT_EQ(bank.key, content::KeyCoding::Base64);
    EXPECT_GE(bank.rows.size(), 15u);
    for (const auto& row : bank.rows) {
      const std::string key = Cell(bank, row, "strkey");
      EXPECT_TRUE(key == "a" || key == "b" || key == "c" || key == "d") << row.line;
      const std::string pic = Cell(bank, row, "Pic");
      EXPECT_TRUE(pic.empty() || pictures.count(pic)) << pic;
      all.push_back(Cell(bank, row, "Topic") + "|" + key + "|" + pic);
    }
  }
  const auto union_ = content::LoadTable((kData / "content/zhlx/语文0.tsv").string());
  std::vector<std::string> rows;
  for (const auto& row : union_.rows) {
    rows.push_back(Cell(union_, row, "Topic") + "|" + Cell(union_, row, "strkey") + "|" +
                   Cell(union_, row, "Pic"));
  }
  // Bank 0 must equal the three banks joined in their own order, with no row added, dropped or
  // moved.
  EXPECT_EQ(rows, all);
}

// Runs only after a build has produced the data folder under QINGHE_BINARY_DIR, and is skipped
// otherwise.
TEST(CharacterBook, BuiltStrokeMoviesMatchTheBookRowForRow) {
  const fs::path data = fs::path(QINGHE_BINARY_DIR) / "Data";
  if (!fs::exists(data / "XML" / "学汉字1.xml")) GTEST_SKIP() << "no built data folder";
  auto rows = services::LoadDecodedList((data / "XML" / "学汉字1.xml").string(), "list", "HanZi");
  ASSERT_GE(rows.size(), 100u);
  int movies = 0;
  for (const auto& entry : fs::directory_iterator(data / "RES" / "xhz" / "1")) {
    // Counts only the .dat files, which must number the same as the list's rows.
    movies += entry.path().extension() == ".dat";
  }
  EXPECT_EQ(movies, static_cast<int>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Movie n holds row n-1, matched by its HanZi as a JSON string.
    std::string movie = Read(data / "RES" / "xhz" / "1" / (std::to_string(i + 1) + ".dat"));
    EXPECT_NE(movie.find("\"HanZi\":" + content::JsonString(rows[i])), std::string::npos) << i + 1;
  }
  // Lists 0 to 3 of the quiz must all be built.
  for (int n = 0; n <= 3; ++n) {
    EXPECT_TRUE(fs::exists(data / "XML" / "zhlx" / ("语文" + std::to_string(n) + ".xml"))) << n;
  }
}

}  // namespace
