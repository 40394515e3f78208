// The music carousel: categories, stepping, playing on round and round, the
// catalogue, and the faults of an empty or missing list and of a closed form.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "../../ScriptCheck.h"
#include "../../TempAppDir.h"
#include "app/Program.h"
#include "platform/SoundFile.h"
#include "services/ContentReader.h"

namespace {

using scriptcheck::Count;
using scriptcheck::InOrder;
using scriptcheck::LastSet;
using scriptcheck::TempAppDir;

// ListXml builds a list document with one list element per row, each row in its ChineseName
// attribute. An empty vector gives a data element with no rows, which the empty-list test uses.
std::string ListXml(const std::vector<std::string>& rows) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n";
  for (const std::string& row : rows) xml += "<list ChineseName=\"" + row + "\"/>\n";
  return xml + "</data>\n";
}

// Caption, FirstText and LastText are matched literally inside msgbox transcript lines, so any
// change to the program's warning texts must be copied here.
const std::string Caption = "青禾书童___提示！";
const std::string FirstText = "当前已经是第一个儿歌（童谣）了！";
const std::string LastText =
    "已经是最后一个儿歌（童谣），你可以通过［目录］按钮进行内容之间的快速浏览！";
// OpenFromMain presses the main menu's music button and then waits, so later steps find the
// carousel already loaded.
const std::string OpenFromMain = "cmd frmMain btnMusic\nwait 40\n";

// Writes three category lists (three, two and two rows) and a background sound into a temporary
// app folder. A test may overwrite or remove these files before calling Run.
struct Fixture {
  TempAppDir dir;
  Fixture() {
    dir.Write("Data/XML/中文儿歌.xml", ListXml({"两只老虎", "小星星", "茉莉花"}));
    dir.Write("Data/XML/英文儿歌.xml", ListXml({"London Bridge", "Mary Had a Little Lamb"}));
    dir.Write("Data/XML/童谣.xml", ListXml({"摇啊摇", "拉大锯"}));
    dir.Write("Data/sound/bguse/bg.mp3", "music");
  }
  // Each call runs its own script, which begins with start, against the fixture folder. Several
  // Runs on one fixture therefore share the files but each starts from the opening step.
  scriptcheck::Result Run(const std::string& steps) const {
    headless::SessionOptions options;
    options.appDir = dir.Path();
    return scriptcheck::Run("start\n" + steps, app::StartProgram, options);
  }
};

// Counts every movie load into the main player, whatever the file. Each song shown loads one
// movie, so the count equals the number of songs started.
int Players(const scriptcheck::Result& run) {
  return Count(run, "*|frmyyzzl.FlashPlay_Main|movie|*");
}

// Expected order on open: the background movie loads, the background audio stops, song 1 loads
// with index 1 and its title, and the main menu moves off to -1920. On exit the carousel closes,
// the audio plays again, the main menu returns to 0,0 and the form is freed.
TEST(MusicCarousel, TheMainMenuOpensTheChineseSongsAndGetsItBack) {
  Fixture fixture;
  auto run = fixture.Run(OpenFromMain + "cmd frmyyzzl btnexit\nwait 40\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {
                               "*|frmyyzzl.Flashbg|movie|Data/systxt/ZHCT.dat",
                               "*|audio|stop|*",
                               "*|frmyyzzl.FlashPlay_Main|movie|Data/RES/Music/CHsong/1.dat",
                               "*|frmyyzzl.FlashPlay_Main|set|strdgg|1",
                               "*|frmyyzzl.Flashbg|set|str_biaoti|两只老虎",
                               "*|frmyyzzl.Flashbg|set|str_type|CHsong",
                               "*|frmyyzzl.Flashbg|callframe|_root|1",
                               "*|frmMain|bounds|-1920|*",
                               "*|frmyyzzl|close",
                               "*|audio|play|*",
                               "*|frmMain|bounds|0|0|*",
                               "*|frmyyzzl|free",
                           }));
}

// Reached through the English menu, the carousel hides and later restores that menu rather than
// the main menu.
TEST(MusicCarousel, TheEnglishMenuOpensTheEnglishSongsAndGetsThemBack) {
  Fixture fixture;
  auto run = fixture.Run(
      "cmd frmMain btnYYGJ\nwait 40\ncmd frmyygj btnyweg\nwait 40\n"
      "cmd frmyyzzl btnexit\nwait 40\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {
                               "*|frmyyzzl.FlashPlay_Main|movie|Data/RES/Music/essong/1.dat",
                               "*|frmyyzzl.Flashbg|set|str_biaoti|London Bridge",
                               "*|frmyyzzl.Flashbg|set|str_type|essong",
                               "*|frmyygj|bounds|-1920|*",
                               "*|frmyyzzl|close",
                               "*|frmyygj|bounds|0|0|*",
                               "*|frmyyzzl|free",
                           }));
  // The main menu stays parked behind the English menu.
  auto closed = std::find_if(run.lines.begin(), run.lines.end(), [](const std::string& line) {
    return scriptcheck::Matches(line, "*|frmyyzzl|close");
  });
  // No frmMain bounds line may follow the carousel's close, so only the English menu was moved
  // back. If close never appears, closed is end and this check passes vacuously; the InOrder check
  // above covers that case.
  EXPECT_TRUE(std::none_of(closed, run.lines.end(), [](const std::string& line) {
    return scriptcheck::Matches(line, "*|frmMain|bounds|*");
  }));
}

// Each case steps once in Chinese (to 2.dat) and then switches category. It checks the new list's
// first title and folder, then that a step goes from 1.dat to 2.dat inside the new folder, which
// proves the switch resets the position.
TEST(MusicCarousel, EachCategoryCommandLoadsItsListAndFolder) {
  struct Case {
    std::string command, first, folder;
  };
  const Case cases[] = {
      {"chktong", "摇啊摇", "TongYao"},
      {"chkying", "London Bridge", "essong"},
      {"chkzhong", "两只老虎", "CHsong"},
  };
  // One fixture serves all three cases because no case changes its files.
  Fixture fixture;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    auto run = fixture.Run(OpenFromMain + "cmd frmyyzzl btnnext\ncmd frmyyzzl " + c.command +
                           "\ncmd frmyyzzl btnnext\n");
    ASSERT_TRUE(run.ok) << run.error.message;
    EXPECT_TRUE(
        InOrder(run, {
                         "*|frmyyzzl.FlashPlay_Main|movie|Data/RES/Music/CHsong/2.dat",
                         "*|frmyyzzl.FlashPlay_Main|movie|Data/RES/Music/" + c.folder + "/1.dat",
                         "*|frmyyzzl.Flashbg|set|str_biaoti|" + c.first,
                         "*|frmyyzzl.Flashbg|set|str_type|" + c.folder,
                         "*|frmyyzzl.FlashPlay_Main|movie|Data/RES/Music/" + c.folder + "/2.dat",
                     }));
  }
}

// From song 1, prev warns with FirstText and two nexts reach 3.dat, where a third next warns with
// LastText. Players is 3, one per song shown, so neither warning reloaded the player.
TEST(MusicCarousel, StepsWarnAtBothEndsAndChangeNothing) {
  Fixture fixture;
  auto run = fixture.Run(OpenFromMain +
                         "cmd frmyyzzl btnprev\ncmd frmyyzzl btnnext\ncmd frmyyzzl btnnext\n"
                         "cmd frmyyzzl btnnext\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {
                               "*|frmyyzzl.FlashPlay_Main|movie|Data/RES/Music/CHsong/1.dat",
                               "*|frmyyzzl|msgbox|" + Caption + "|" + FirstText + "|warning|ok|ok",
                               "*|frmyyzzl.FlashPlay_Main|movie|Data/RES/Music/CHsong/2.dat",
                               "*|frmyyzzl.Flashbg|set|str_biaoti|小星星",
                               "*|frmyyzzl.FlashPlay_Main|movie|Data/RES/Music/CHsong/3.dat",
                               "*|frmyyzzl|msgbox|" + Caption + "|" + LastText + "|warning|ok|ok",
                           }));
  EXPECT_EQ(Players(run), 3);
}

// The end of the last song plays the first without a message; switched off,
// the end of a song changes nothing; "return" counts only from the player.
TEST(MusicCarousel, PlaysOnRoundAndRoundUntilSwitchedOff) {
  Fixture fixture;
  // In each end, the player itself sends return after a wait, standing for a song that played to
  // its end.
  const std::string end = "wait 1000\ncmd frmyyzzl.FlashPlay_Main return\n";
  // Trace: the three ends go 1→2→3→1 with no message. A return sent to the form rather than the
  // player does nothing. After chkNotAuto an end changes nothing. After chkAuto, 1.dat loads once
  // more and the next end steps to 2. That makes six loads: the opening one, three ends, the load
  // after chkAuto and the final step.
  auto run = fixture.Run(OpenFromMain + end + end + end + "cmd frmyyzzl return\nwait 1000\n" +
                         "cmd frmyyzzl chkNotAuto\n" + end + "cmd frmyyzzl chkAuto\n" + end);
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {
                               "*|frmyyzzl.FlashPlay_Main|movie|Data/RES/Music/CHsong/1.dat",
                               "*|frmyyzzl.FlashPlay_Main|movie|Data/RES/Music/CHsong/2.dat",
                               "*|frmyyzzl.FlashPlay_Main|movie|Data/RES/Music/CHsong/3.dat",
                               "*|frmyyzzl.FlashPlay_Main|movie|Data/RES/Music/CHsong/1.dat",
                               "*|frmyyzzl.Flashbg|fscommand|chkNotAuto|",
                               "*|frmyyzzl.Flashbg|fscommand|chkAuto|",
                               "*|frmyyzzl.FlashPlay_Main|movie|Data/RES/Music/CHsong/1.dat",
                               "*|frmyyzzl.FlashPlay_Main|movie|Data/RES/Music/CHsong/2.dat",
                           }));
  EXPECT_EQ(Players(run), 6) << run.Text();
  EXPECT_EQ(Count(run, "*|frmyyzzl|msgbox|*"), 0);
}

// A song that says it is over the moment it starts does not make the
// carousel race on; a player already replaced says nothing.
TEST(MusicCarousel, ASongNeverEndsTheMomentItStarts) {
  Fixture fixture;
  // The three returns come right after opening, after a wait of 999 and after 1 more. Together
  // they must produce exactly one step, to the second song. Only that count and the final title
  // are pinned.
  auto run = fixture.Run(OpenFromMain + "cmd frmyyzzl.FlashPlay_Main return\nwait 999\n" +
                         "cmd frmyyzzl.FlashPlay_Main return\nwait 1\n" +
                         "cmd frmyyzzl.FlashPlay_Main return\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Players(run), 2) << run.Text();
  EXPECT_EQ(LastSet(run, "frmyyzzl.Flashbg", "str_biaoti"), "小星星");
}

// btnplay reloads the current song even though it is unchanged. The count of 3 is the opening load
// plus the two plays.
TEST(MusicCarousel, PlayAgainKeepsAnEnlargedPlayerEnlarged) {
  Fixture fixture;
  auto run = fixture.Run(OpenFromMain + "cmd frmyyzzl btnplay\n" +
                         "mouse frmyyzzl FlashPlay_Main dblclick 10 10\ncmd frmyyzzl btnplay\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frmyyzzl.FlashPlay_Main|movie|Data/RES/Music/CHsong/1.dat"), 3);
  // The double click makes btnnotfull visible and moves the player to 0,0; the second play's
  // reload must come after that.
  EXPECT_TRUE(InOrder(run, {
                               "*|frmyyzzl.btnnotfull|visible|true",
                               "*|frmyyzzl.FlashPlay_Main|bounds|0|0|*",
                               "*|frmyyzzl.FlashPlay_Main|movie|Data/RES/Music/CHsong/1.dat",
                           }));
}

// An empty list: no step walks past it, the end of a song divides nothing,
// and no song of the category before plays on.
TEST(MusicCarousel, AnEmptyListStaysStillAndSilent) {
  Fixture fixture;
  // Replaces the rhyme list with one that has no rows.
  fixture.dir.Write("Data/XML/童谣.xml", ListXml({}));
  // Trace: chktong sets an empty title and the type TongYao. Next warns with LastText and prev
  // with FirstText straight away, since zero rows is both ends. Play, autoplay and the long wait
  // load no TongYao movie. chkzhong loads Chinese 1.dat again, so Players is 2: the opening load
  // and chkzhong.
  auto run = fixture.Run(OpenFromMain + "wait 1000\ncmd frmyyzzl chktong\n" +
                         "cmd frmyyzzl btnnext\ncmd frmyyzzl btnprev\ncmd frmyyzzl btnplay\n" +
                         "cmd frmyyzzl chkAuto\nwait 2000\ncmd frmyyzzl chkzhong\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {
                               "*|frmyyzzl.Flashbg|fscommand|chktong|",
                               "*|frmyyzzl.Flashbg|set|str_biaoti|",
                               "*|frmyyzzl.Flashbg|set|str_type|TongYao",
                               "*|frmyyzzl|msgbox|" + Caption + "|" + LastText + "|*",
                               "*|frmyyzzl|msgbox|" + Caption + "|" + FirstText + "|*",
                               "*|frmyyzzl.FlashPlay_Main|movie|Data/RES/Music/CHsong/1.dat",
                           }));
  EXPECT_EQ(Count(run, "*|frmyyzzl.FlashPlay_Main|movie|Data/RES/Music/TongYao/*"), 0);
  EXPECT_EQ(Players(run), 2);
  // The song of the category before is gone with its player.
  auto gone =
      fixture.Run(OpenFromMain + "cmd frmyyzzl chktong\ncmd frmyyzzl.FlashPlay_Main return\n");
  // In this second run the script fails at its fifth line, the return sent to the player. So after
  // switching to the empty list, that player no longer exists to be addressed.
  EXPECT_FALSE(gone.ok);
  EXPECT_EQ(gone.error.line, 5);
}

// A missing list empties the play list: the rows of the category before do
// not stay under the new one.
TEST(MusicCarousel, AMissingListGivesAnEmptyList) {
  Fixture fixture;
  // Removes the English list so that chkying finds no file.
  std::filesystem::remove(fixture.dir.Root() / "Data/XML/英文儿歌.xml");
  // After chkying, next warns with LastText at once, and clicking row 1 of lbList plays nothing.
  // Players therefore stays at the opening load, which shows the Chinese rows did not carry over.
  auto run = fixture.Run(OpenFromMain + "cmd frmyyzzl chkying\ncmd frmyyzzl btnnext\n" +
                         "click frmyyzzl lbList 1\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {
                               "*|frmyyzzl.Flashbg|fscommand|chkying|",
                               "*|frmyyzzl.Flashbg|set|str_type|essong",
                               "*|frmyyzzl|msgbox|" + Caption + "|" + LastText + "|*",
                           }));
  EXPECT_EQ(Players(run), 1) << run.Text();
}

TEST(MusicCarousel, TheCatalogueListsTheCategoryAndPlaysTheChosenSong) {
  Fixture fixture;
  // Selecting iListIndex 1 plays the second rhyme, 2.dat 拉大锯. The catalogue index counts from zero
  // while movie files count from one.
  auto run = fixture.Run(OpenFromMain + "cmd frmyyzzl chktong\ncmd frmyyzzl btnmulu\n" +
                         "var frmmulu iListIndex 1\ncmd frmmulu Listindex\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  const std::string base = "file:///" + fixture.dir.Path();
  EXPECT_TRUE(InOrder(run, {
                               "*|frmmulu.Flashbg|set|strxml|" + base + "Data/XML/童谣.xml",
                               "*|frmmulu.Flashbg|set|strpath|" + base + "Data/picture/Music/",
                               "*|frmyyzzl.FlashPlay_Main|movie|Data/RES/Music/TongYao/2.dat",
                               "*|frmyyzzl.Flashbg|set|str_biaoti|拉大锯",
                               "*|frmmulu|close",
                           }));
}

// The carousel's filter goes with it: the next pointer messages reach the
// main menu, right clicks too.
TEST(MusicCarousel, ClosingTakesTheMessageFilterOut) {
  Fixture fixture;
  // The right press on the carousel background produces no mouse line while the carousel is open.
  // After exit, the move and the right release on the main menu each appear once.
  auto run = fixture.Run(OpenFromMain + "mouse frmyyzzl Flashbg rdown 5 5\n" +
                         "cmd frmyyzzl btnexit\nwait 40\nmouse frmMain Flashbg move 6 6\n" +
                         "mouse frmMain Flashbg rup 7 7\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frmyyzzl.Flashbg|mouse|rdown|5|5"), 0);
  EXPECT_EQ(Count(run, "*|frmMain.Flashbg|mouse|move|6|6"), 1) << run.Text();
  EXPECT_EQ(Count(run, "*|frmMain.Flashbg|mouse|rup|7|7"), 1) << run.Text();
}

// The built songs: at least six a category, each row with its own movie, a
// sound as long as the lyrics say, and a card for the catalogue.
TEST(SongContent, EveryCategoryHasSixSongsWithMovieSoundAndCard) {
  namespace fs = std::filesystem;
  // Checks the built data folder next to the binaries, and skips when the Chinese list was never
  // built.
  const fs::path built = fs::path(QINGHE_BINARY_DIR) / "Data";
  if (!fs::exists(built / "XML" / "中文儿歌.xml")) GTEST_SKIP() << "no built data folder";
  const std::pair<std::string, std::string> categories[] = {
      {"中文儿歌", "CHsong"}, {"英文儿歌", "essong"}, {"童谣", "TongYao"}};
  for (const auto& [list, folder] : categories) {
    SCOPED_TRACE(list);
    auto rows =
        services::LoadPlainList((built / "XML" / (list + ".xml")).string(), "list", "ChineseName");
    // Row i's movie is (i+1).dat and must name that row in its ChineseName field.
    ASSERT_GE(rows.size(), 6u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(rows[i]);
      fs::path movie = built / "RES" / "Music" / folder / (std::to_string(i + 1) + ".dat");
      std::ifstream in(movie);
      std::string text((std::istreambuf_iterator<char>(in)), {});
      EXPECT_NE(text.find("\"ChineseName\":\"" + rows[i] + "\""), std::string::npos);
      auto song = text.find("\"Song\":\"");
      ASSERT_NE(song, std::string::npos);
      // The offset 8 is the length of the "Song":" key, so sound is the text up to the next quote.
      // It is a path relative to the Data folder.
      std::string sound = text.substr(song + 8, text.find('"', song + 8) - song - 8);
      auto lengthAt = text.find("\"Length\":\"");
      ASSERT_NE(lengthAt, std::string::npos);
      // The offset 10 is the length of the "Length":" key; stoll reads the leading digits of the
      // value.
      long long length = std::stoll(text.substr(lengthAt + 10));
      platform::SoundInfo info;
      ASSERT_TRUE(platform::ProbeSoundFile((built / sound).string(), info)) << sound;
      // The decoded length is in milliseconds: for example 441000 frames at 44100 per second gives
      // 10000. It must be at least 8000 and within 300 of the stated length.
      long long decoded = info.frames * 1000 / info.rate;
      EXPECT_GE(length, 8000);
      EXPECT_NEAR(decoded, length, 300);
      EXPECT_TRUE(fs::exists(built / "picture" / "Music" / (rows[i] + ".png")));
    }
    // There must be no movie numbered one past the last row, so the folder holds no movies beyond
    // the list.
    EXPECT_FALSE(
        fs::exists(built / "RES" / "Music" / folder / (std::to_string(rows.size() + 1) + ".dat")));
  }
}

}  // namespace
