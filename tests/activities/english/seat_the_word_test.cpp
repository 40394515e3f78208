// Matching, seat the word and the wrong-word statistics.
#include <gtest/gtest.h>

#include "EnglishTestSupport.h"

namespace {

using englishtest::Fixture;
using scriptcheck::Count;
using scriptcheck::InOrder;
using scriptcheck::LastSet;

// Opens the English menu, then seat the word (frmdhrz); steps run from 40 ms.
const std::string ToSeat = "start\ncmd frmMain btnYYGJ\nwait 20\ncmd frmyygj btndhrz\nwait 20\n";

// The rows the statistics table got at its last rebuild: number, word, count.
std::vector<std::vector<std::string>> TableRows(const scriptcheck::Result& run) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : run.lines) {
    auto f = englishtest::Fields(line);
    // Only lines for the statistics list control count.
    if (f.size() < 3 || f[1] != "frmcuoci.LVmodify") continue;
    // A "rows" line marks a rebuild, so rows from an earlier show are dropped.
    if (f[2] == "rows") rows.clear();
    // A row line has nine fields: time, control, "row", index, an empty column, number, word,
    // count, speaker. Fields 5 to 7 are kept.
    if (f[2] == "row" && f.size() == 9) rows.push_back({f[5], f[6], f[7]});
  }
  return rows;
}

// Counting is case-sensitive: "Apple" gets its own row after "pear". Three "apple" mistakes give
// one row with count 3, and numbers start at 1. btninfo between them adds nothing.
TEST(SeatTheWord, CountsEachWrongWordExactlyInOrderOfFirstMistake) {
  Fixture fixture;
  auto run = fixture.Run(ToSeat +
                         "cmd frmdhrz strListCuoCi apple\ncmd frmdhrz strListCuoCi pear\n"
                         "cmd frmdhrz strListCuoCi apple\ncmd frmdhrz strListCuoCi Apple\n"
                         "cmd frmdhrz strListCuoCi apple\ncmd frmdhrz btninfo\n"
                         "cmd frmdhrz btncuoci\nwait 20\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  const std::vector<std::vector<std::string>> expected = {
      {"1", "apple", "3"}, {"2", "pear", "1"}, {"3", "Apple", "1"}};
  EXPECT_EQ(TableRows(run), expected);
  EXPECT_TRUE(InOrder(run, {"40|frmcuoci|show", "40|frmcuoci.LVmodify|rows|0",
                            "40|frmcuoci.LVmodify|row|0||1|apple|3|🔊"}));
}

// The quotes keep "thank you" as one word. Clicking row 1 selects index 1 and streams the word
// file, space included. Closing only hides the table. After ZeroListCuoCi the next show rebuilds
// it with zero rows.
TEST(SeatTheWord, TheTableIsRebuiltAtEveryShowAndARowSpeaksItsWord) {
  Fixture fixture;
  auto run = fixture.Run(ToSeat +
                         "cmd frmdhrz strListCuoCi dog\ncmd frmdhrz strListCuoCi \"thank you\"\n"
                         "cmd frmdhrz btncuoci\nclick frmcuoci LVmodify 1\nclose frmcuoci\n"
                         "cmd frmdhrz ZeroListCuoCi\ncmd frmdhrz btncuoci\nwait 20\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(
      InOrder(run, {"40|frmcuoci.LVmodify|row|1||2|thank you|1|🔊", "40|frmcuoci.LVmodify|index|1",
                    "40|audio|stream|*|DATA/Sound/word/thank you.mp3", "40|frmcuoci|hide",
                    "40|frmcuoci|show", "40|frmcuoci.LVmodify|rows|0"}));
  EXPECT_TRUE(TableRows(run).empty()) << "emptied by ZeroListCuoCi";
}

// The movie's text never becomes a path out of the word folder.
TEST(SeatTheWord, AWrongWordThatIsNoFileNameIsListedButNotSpoken) {
  // The word appears in the table, but clicking it streams nothing, so the single stream counted
  // is the background music.
  Fixture fixture;
  auto run = fixture.Run(ToSeat +
                         "cmd frmdhrz strListCuoCi ../../self/Set\ncmd frmdhrz btncuoci\n"
                         "click frmcuoci LVmodify 0\nwait 20\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  const std::vector<std::vector<std::string>> expected = {{"1", "../../self/Set", "1"}};
  EXPECT_EQ(TableRows(run), expected);
  EXPECT_EQ(Count(run, "*|audio|stream|*|*"), 1) << "only the background music";
}

// Runs in a window. Exit at 60 ms closes, restores the menu, reloads key.swf, hides the statistics
// and frees the game. The reopened game shows at 80 ms and its empty statistics at 100 ms. Its
// folders are plain paths, not file URLs.
TEST(SeatTheWord, ClosingHidesTheStatisticsAndAReopenedGameStartsEmpty) {
  Fixture fixture(false);
  auto run = fixture.Run(ToSeat +
                         "cmd frmdhrz strListCuoCi cat\ncmd frmdhrz btncuoci\nwait 20\n"
                         "cmd frmdhrz btnExit\nwait 20\ncmd frmyygj btndhrz\nwait 20\n"
                         "cmd frmdhrz btncuoci\nwait 20\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"60|frmdhrz|close", "60|frmyygj|bounds|*",
                            "60|frmdhrz.Flashbg|movie|Data/systxt/key.swf", "60|frmcuoci|hide",
                            "60|frmdhrz|free", "80|frmdhrz|show", "100|frmcuoci|show"}));
  EXPECT_TRUE(TableRows(run).empty());
  EXPECT_EQ(LastSet(run, "frmdhrz.Flashbg", "strpath"), fixture.dir.Path() + "Data/sound/dhrz/");
  EXPECT_EQ(LastSet(run, "frmdhrz.Flashbg", "strxmlpath"), fixture.dir.Path() + "Data/XML/");
}

// Only the lowercase btnexit closes; btnExit and an unknown command do nothing. strxml is a file
// URL to the whole XML folder. The menu parks at 40 ms and comes back at 0 when the game closes.
TEST(WordMatching, GetsItsDataFolderAndGivesTheMenuBack) {
  Fixture fixture;
  auto run = fixture.Run(
      "start\ncmd frmMain btnYYGJ\nwait 20\ncmd frmyygj btnddp\nwait 20\ncmd frmddp btnExit\n"
      "cmd frmddp nonsense\ncmd frmddp btnexit\nwait 20\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(
      InOrder(run, {"20|frmddp.Flashbg|movie|Data/systxt/DDP.txt", "20|frmddp|show",
                    "20|frmddp.Flashbg|set|strxml|file:///" + fixture.dir.Path() + "Data/XML/",
                    "20|frmddp.Flashbg|callframe|_root|0", "40|frmyygj|bounds|-1920|*",
                    "40|frmddp|close", "40|frmyygj|bounds|0|*", "40|frmddp|free"}));
  EXPECT_EQ(Count(run, "*|frmddp|close"), 1) << "only btnexit closes";
}

}  // namespace
