/*
 * Tests the doodle board frmxsty opened from the crafts menu. It covers the board's lifetime and
 * the saving of a drawing handed in as a PNG data URL through strdrawing into Data/self/drawings.
 * It also covers refusal of input that is no PNG, the warning when the folder cannot be made, and
 * the strgallery strip of recent drawings given back to the movie. Drawings reads what landed on
 * disk, Strip reads what the movie was told, and the last test calls PngOfDataUrl directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "CraftsFixture.h"
#include "activities/crafts/DoodleBoard.h"
#include "services/ContentReader.h"

namespace {

namespace fs = std::filesystem;
using craftstest::CraftsFixture;
using scriptcheck::Count;
using scriptcheck::InOrder;
using scriptcheck::LastSet;

// A 1 x 1 PNG.
const std::string kPngBase64 =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+"
    "M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==";
const std::string kDataUrl = "data:image/png;base64," + kPngBase64;
const std::string kOpen = "cmd frmwsqqs xsty\nwait 40\n";
// Sets strdrawing and presses btnsave; putting it twice in one script gives two saves within the
// same run.
const std::string kSave = "var frmxsty strdrawing " + kDataUrl + "\ncmd frmxsty btnsave\n";

// The error_code overload leaves a missing folder as an empty list instead of throwing. The
// refusal tests rely on this when no folder was ever made.
std::vector<std::string> Drawings(const CraftsFixture& fixture) {
  std::vector<std::string> names;
  fs::path folder = fixture.dir.Root() / "Data" / "self" / "drawings";
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(folder, ignored))
    names.push_back(entry.path().filename().string());
  return names;
}

// Splits the last strgallery value at each '|'. An unset value gives no entries. "a|b" gives "a"
// (start 0, bar 1), then from start 2 finds no bar and takes "b".
std::vector<std::string> Strip(const scriptcheck::Result& run) {
  std::string strip = LastSet(run, "frmxsty.Flashbg", "strgallery").value_or("");
  std::vector<std::string> files;
  std::size_t start = 0;
  while (!strip.empty()) {
    std::size_t bar = strip.find('|', start);
    // When no bar remains, npos as the length takes the rest of the string.
    files.push_back(strip.substr(start, bar == std::string::npos ? bar : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return files;
}

TEST(DoodleBoard, IsMadeAtEveryOpeningAndFreedWhenItCloses) {
  CraftsFixture fixture;
  // The first opening is closed by btnexit and the second by closing the window, so both paths
  // must free the board.
  auto run =
      fixture.Run(kOpen + "cmd frmxsty btnexit\nwait 40\n" + kOpen + "close frmxsty\nwait 40\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frmxsty.Flashbg|movie|Data/DLL/XSTY.dll"), 2);
  EXPECT_TRUE(InOrder(
      run, {"*|frmxsty|caption|小手涂鸦", "*|frmxsty|show", "*|frmwsqqs|bounds|-1920|*",
            "*|frmxsty|close", "*|frmwsqqs|bounds|0|0|*", "*|frmxsty|free", "*|frmxsty|show",
            "*|frmxsty|close", "*|frmwsqqs|bounds|0|0|*", "*|frmxsty|free"}));
}

// The host writes the movie's PNG under a dated name in the child's folder,
// says so in the transcript and hands the strip back; a second save in the
// same second gets a name of its own.
TEST(DoodleBoard, SavesTheDrawingAsAPngBesideSetIni) {
  CraftsFixture fixture;
  auto run = fixture.Run(kOpen + kSave + kSave);
  ASSERT_TRUE(run.ok) << run.error.message;
  // The trailing 70 in each save entry is the byte size the test later finds on disk.
  EXPECT_EQ(Count(run, "*|frmxsty|save|*|70"), 2) << run.Text();
  EXPECT_EQ(Count(run, "*|frmxsty|msgbox|*"), 0);
  std::vector<std::string> names = Drawings(fixture);
  ASSERT_EQ(names.size(), 2u);
  std::string png = fixture.dir.Read("Data/self/drawings/" + names[0]);
  // Bytes 1 to 3 of a PNG file are the letters PNG of its signature.
  EXPECT_EQ(png.substr(1, 3), "PNG");
  EXPECT_EQ(png.size(), 70u);
  for (const std::string& name : names) {
    // rfind at position 0 is a starts-with test for the dated prefix.
    EXPECT_EQ(name.rfind("涂鸦-20", 0), 0u) << name;
    EXPECT_EQ(Count(run, "*|frmxsty|save|drawings/" + name + "|70"), 1) << name;
  }
  std::vector<std::string> strip = Strip(run);
  ASSERT_EQ(strip.size(), 2u);
  for (const std::string& file : strip) {
    // Both strip entries must be file URLs into the fixture's drawings folder.
    EXPECT_EQ(file.rfind("file://" + fixture.dir.Path() + "Data/self/drawings/", 0), 0u) << file;
  }
}

TEST(DoodleBoard, RefusesWhatIsNoPngAndWritesNothing) {
  // The cases are: an empty value, another image type, base64 missing its first character, four
  // extra characters before the body, a short body that is no PNG, and a body with no data URL
  // prefix.
  const std::string cases[] = {
      "\"\"",
      "data:image/jpeg;base64," + kPngBase64,
      "data:image/png;base64," + kPngBase64.substr(1),
      "data:image/png;base64,AAAA" + kPngBase64,
      "data:image/png;base64,aGVsbG8gd29ybGQh",
      kPngBase64,
  };
  for (const std::string& value : cases) {
    CraftsFixture fixture;
    auto run = fixture.Run(kOpen + "var frmxsty strdrawing " + value + "\ncmd frmxsty btnsave\n");
    ASSERT_TRUE(run.ok) << run.error.message;
    // Every kind of bad input gets the same nothing-drawn-yet message, and no save entry follows.
    EXPECT_EQ(
        Count(run, "*|frmxsty|msgbox|[ 小手涂鸦 ] 说明！|画板上还没有画，先画一画再保存吧！|*"), 1)
        << value;
    EXPECT_EQ(Count(run, "*|frmxsty|save|*"), 0) << value;
    EXPECT_TRUE(Drawings(fixture).empty()) << value;
  }
}

// A folder that cannot be made: the child is told, and nothing claims a save.
TEST(DoodleBoard, SaysSoWhenTheDrawingCannotBeWritten) {
  CraftsFixture fixture;
  // A plain file at the folder's path makes creating the drawings folder fail.
  fixture.dir.Write("Data/self/drawings", "a file where the folder would be");
  auto run = fixture.Run(kOpen + kSave);
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(
      Count(run, "*|frmxsty|msgbox|*|这幅画没能保存好，请再试一次，或者请大人看看。|warning|*"), 1);
  EXPECT_EQ(Count(run, "*|frmxsty|save|*"), 0);
  // The blocking file keeps its content, so the failed save wrote nothing over it.
  EXPECT_EQ(fixture.dir.Read("Data/self/drawings"), "a file where the folder would be");
}

// The strip: the six newest drawings, newest first; other files stay out.
TEST(DoodleBoard, ShowsTheNewestSavedDrawingsAsAStrip) {
  CraftsFixture fixture;
  fs::path folder = fixture.dir.Root() / "Data" / "self" / "drawings";
  auto now = fs::file_time_type::clock::now();
  // Eight PNGs get write times from 9 minutes ago (画1) to 2 minutes ago (画8), so 画8 is newest.
  // Below them, a text file, a dot-led temporary file and a folder named like a PNG must all stay
  // out of the strip.
  for (int i = 1; i <= 8; ++i) {
    std::string name = "画" + std::to_string(i) + ".png";
    fixture.dir.Write("Data/self/drawings/" + name, "png");
    fs::last_write_time(folder / name, now - std::chrono::minutes(10 - i));
  }
  fixture.dir.Write("Data/self/drawings/notes.txt", "text");
  fixture.dir.Write("Data/self/drawings/.画9.png.1.2.tmp", "temporary");
  fs::create_directories(folder / "folder.png");
  auto run = fixture.Run(kOpen);
  ASSERT_TRUE(run.ok) << run.error.message;
  std::vector<std::string> strip = Strip(run);
  // Eight candidates exceed kStripSize, so the strip must be full.
  ASSERT_EQ(strip.size(), crafts::DoodleBoard::kStripSize);
  for (std::size_t i = 0; i < strip.size(); ++i) {
    // Entry i must end with 画(8-i).png: 画8 for i = 0 down to 画3 for i = 5.
    std::string want = "/画" + std::to_string(8 - i) + ".png";
    EXPECT_EQ(strip[i].substr(strip[i].size() - want.size()), want) << i;
  }
}

TEST(DoodleBoard, ReadsOnlyAPngAddress) {
  EXPECT_EQ(crafts::PngOfDataUrl(kDataUrl).size(), 70u);
  // One padding character too many gives an empty result, not a partial decode.
  EXPECT_EQ(crafts::PngOfDataUrl(kDataUrl + "="), "");
  // A space inside the body is refused rather than skipped.
  EXPECT_EQ(crafts::PngOfDataUrl("data:image/png;base64," + kPngBase64.substr(0, 20) + " " +
                                 kPngBase64.substr(20)),
            "");
  EXPECT_EQ(crafts::PngOfDataUrl("data:image/png;base64,"), "");
  EXPECT_EQ(crafts::PngOfDataUrl("data:image/png;base64," + std::string(12 * 1024 * 1024, 'A')),
            "");
}

}  // namespace
