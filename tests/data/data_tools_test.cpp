// The speech and picture steps of the data build, run as the build runs them.
// Speech runs against stand-ins for espeak-ng and lame that log each call.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "../TempAppDir.h"

namespace {

namespace fs = std::filesystem;

// The speech script under test; Speak runs it with /bin/bash, not as an executable.
const std::string kSpeak = std::string(QINGHE_SOURCE_DIR) + "/data/tools/speak.sh";
// The picture tool command; it is empty when built without Qt, and PictureStepTest then skips.
const std::string kPictures = QINGHE_PICTURE_TOOL;

// status is what pclose returns, a wait status, so the tests only compare it with zero.
struct ToolRun {
  int status;
  std::string output;
};

// Appends 2>&1 so the tool's error messages land in output, where the refusal tests search for
// them. It reads 512 bytes at a time until end of file.
ToolRun Shell(const std::string& command) {
  ToolRun run{0, ""};
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  std::array<char, 512> buffer;
  while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
  run.status = pclose(pipe);
  return run;
}

// Wraps the path in single quotes so paths with blanks reach the tool as one argument.
std::string Quote(const fs::path& path) {
  return "'" + path.string() + "'";
}

class SpeechStepTest : public ::testing::Test {
 protected:
  // The espeak-ng script answers --version, takes the file after -w, copies its standard input
  // there and appends one line to the calls log. So each speech it makes counts once, and each
  // file holds the text it was given.
  void SetUp() override {
    // espeak-ng writes the text it was given; lame copies.
    Tool("espeak-ng",
         "if [ \"$1\" = --version ]; then echo 'eSpeak NG 9.9'; exit; fi\n"
         "while [ $# -gt 0 ]; do [ \"$1\" = -w ] && out=$2; shift; done\n"
         "cat > \"$out\"; echo spoke >> \"" +
             (dir.Root() / "calls").string() + "\"\n");
    // The loop leaves the last two arguments in in and out, and the script copies the one into the
    // other. So the mp3 ends up with exactly what espeak-ng wrote.
    Tool("lame", "for a; do in=$out; out=$a; done; cp \"$in\" \"$out\"\n");
  }
  // Writes a shell script into bin and makes it executable, so a PATH search finds it.
  void Tool(const std::string& name, const std::string& body) {
    dir.Write("bin/" + name, "#!/bin/sh\n" + body);
    chmod((dir.Root() / "bin" / name).c_str(), 0755);
  }
  // With no path given, bin goes in front of PATH, so these scripts win over any installed ones. A
  // path that is given replaces PATH entirely, so only its programs can be found.
  ToolRun Speak(const std::string& list, const std::string& path = "") {
    dir.Write("list", list);
    const auto bin = (dir.Root() / "bin").string();
    return Shell("PATH=" + (path.empty() ? bin + ":$PATH" : path) + " /bin/bash " + kSpeak +
                 " --out " + Quote(dir.Root() / "Data") + " --cache " +
                 Quote(dir.Root() / "cache") + " --record " + Quote(dir.Root() / "record") + " " +
                 Quote(dir.Root() / "list"));
  }
  // The number of lines in the calls log, which is one for each speech the espeak-ng script made.
  int Calls() const {
    const auto log = dir.Read("calls");
    return static_cast<int>(std::count(log.begin(), log.end(), '\n'));
  }
  scriptcheck::TempAppDir dir;
};

// Each line holds a voice, a path under the output folder and the text to speak.
const std::string kTwo =
    "cmn-latn-pinyin\tsound/zici/小狗.mp3\t小狗\n"
    "en-us\tsound/word/dog.mp3\tdog\n";

// The first list names dog.mp3 twice with the same text, yet it is spoken once: two calls. After
// dog.mp3 is deleted, the rebuild still makes two calls in total, because the cache restores it.
// Only the new cat line adds a third call.
TEST_F(SpeechStepTest, SpeaksEachPhraseOnceAcrossRebuilds) {
  ASSERT_EQ(Speak(kTwo + "en-us\tsound/word/dog.mp3\tdog\n").status, 0);
  EXPECT_EQ(Calls(), 2);
  EXPECT_EQ(dir.Read("Data/sound/zici/小狗.mp3"), "小狗\n");
  EXPECT_EQ(dir.Read("Data/sound/word/dog.mp3"), "dog\n");
  fs::remove(dir.Root() / "Data/sound/word/dog.mp3");
  ASSERT_EQ(Speak(kTwo).status, 0);
  EXPECT_EQ(Calls(), 2) << "a rebuild takes both from the cache";
  EXPECT_EQ(dir.Read("Data/sound/word/dog.mp3"), "dog\n");
  ASSERT_EQ(Speak(kTwo + "en-us\tsound/word/cat.mp3\tcat\n").status, 0);
  EXPECT_EQ(Calls(), 3);
}

// The second list no longer names 小狗.mp3, so the step deletes the file it made earlier.
TEST_F(SpeechStepTest, RemovesFilesNoListNamesAnyMore) {
  ASSERT_EQ(Speak(kTwo).status, 0);
  ASSERT_EQ(Speak("en-us\tsound/word/dog.mp3\tdog\n").status, 0);
  EXPECT_FALSE(dir.Exists("Data/sound/zici/小狗.mp3"));
  EXPECT_TRUE(dir.Exists("Data/sound/word/dog.mp3"));
}

// Dog.mp3 and dog.mp3 differ only in case but have different texts. The step refuses this before
// speaking anything, so no calls are logged.
TEST_F(SpeechStepTest, RefusesOneFileSpokenTwoWays) {
  const auto run = Speak(kTwo + "en-us\tsound/word/Dog.mp3\tdoggy\n");
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.output.find("sound/word/Dog.mp3 is spoken two ways"), std::string::npos)
      << run.output;
  EXPECT_EQ(Calls(), 0);
}

TEST_F(SpeechStepTest, SaysWhichProgramIsMissing) {
  fs::remove(dir.Root() / "bin/espeak-ng");
  // PATH holds only bin, where lame is left but espeak-ng is gone, so the message must name
  // espeak-ng.
  const auto run = Speak(kTwo, (dir.Root() / "bin").string());
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.output.find("speech needs espeak-ng, which is not installed: apt-get install "
                            "espeak-ng lame"),
            std::string::npos)
      << run.output;
}

class PictureStepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tool runs with QT_QPA_PLATFORM=offscreen (see Draw), so it draws without a display.
    if (kPictures.empty()) GTEST_SKIP() << "built without Qt: no picture tool";
  }
  ToolRun Draw(const std::string& list) {
    dir.Write("list", list);
    return Shell("QT_QPA_PLATFORM=offscreen " + kPictures + " --out " + Quote(dir.Root() / "Data") +
                 " --record " + Quote(dir.Root() / "record") + " " + Quote(dir.Root() / "list"));
  }
  scriptcheck::TempAppDir dir;
};

// Width and height of a PNG, from its header.
std::pair<int, int> PngSize(const std::string& png) {
  // Reads the four bytes at the given position as one big-endian number.
  const auto word = [&](std::size_t at) {
    return (static_cast<unsigned char>(png[at]) << 24) |
           (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  // Bytes 1 to 3 of a PNG read "PNG", and the header puts the width at byte 16 and the height at
  // byte 20. Anything shorter than 24 bytes, or not a PNG, gives {0, 0}.
  if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return {0, 0};
  return {word(16), word(20)};
}

// Both cards are 320 by 320 and differ. Drawing again from a list without 小猫 deletes that card.
TEST_F(PictureStepTest, DrawsACardForEachLineAndDropsOldOnes) {
  ASSERT_EQ(Draw("picture/ktrw/小狗.png\t🐶\npicture/ktrw/小猫.png\t🐱\n").status, 0);
  EXPECT_EQ(PngSize(dir.Read("Data/picture/ktrw/小狗.png")), std::make_pair(320, 320));
  EXPECT_NE(dir.Read("Data/picture/ktrw/小狗.png"), dir.Read("Data/picture/ktrw/小猫.png"));
  ASSERT_EQ(Draw("picture/ktrw/小狗.png\t🐶\n").status, 0);
  EXPECT_FALSE(dir.Exists("Data/picture/ktrw/小猫.png"));
}

// Things separated by blanks stand side by side on one card (a step picture).
TEST_F(PictureStepTest, DrawsTwoThingsSideBySideOnOneCard) {
  std::vector<std::string> cards;
  // Each draw writes over the same a.png, so every card is read right after its draw.
  for (const char* emoji : {"🐶", "🐶 🐱", "🐱 🐶"}) {
    ASSERT_EQ(Draw(std::string("picture/a.png\t") + emoji + "\n").status, 0) << emoji;
    cards.push_back(dir.Read("Data/picture/a.png"));
    EXPECT_EQ(PngSize(cards.back()), std::make_pair(320, 320)) << emoji;
  }
  EXPECT_NE(cards[1], cards[0]);
  EXPECT_NE(cards[2], cards[1]) << "the order of the things is kept";
}

// Each refusal exits nonzero with a message that starts with the list line it came from. Some
// lists have a valid line before the bad one, yet at the end no picture folder exists at all.
TEST_F(PictureStepTest, RefusesWhatItCannotDraw) {
  const struct {
    std::string list;
    std::string message;
  } cases[] = {
      {"picture/ktrw/x.png\t\xEE\x80\x80\n", ":1: the emoji font has no glyph for"},
      {"../x.png\t🐶\n", ":1: path outside the data folder: ../x.png"},
      {"picture/a.png\t🐶\npicture/a.png\t🐱\n", ":2: picture/a.png is drawn two ways"},
      {"picture/a.png\t🐶\npicture/b.png\tdraw:没有\n", ":2: no drawing is called \"没有\""},
      {"picture/pt/a.bmp\tdraw:白菜\n", ":1: a scene is made of emoji, not of a drawing"},
      {"picture/b.jpg\t🐶 🐱 🐰 🐻\n", ":1: a card shows one to three things separated by blanks"},
      {"picture/c.png\t🐶 \xEE\x80\x80\n", ":1: the emoji font has no glyph for"},
  };
  for (const auto& refusal : cases) {
    const auto run = Draw(refusal.list);
    EXPECT_NE(run.status, 0) << refusal.list;
    EXPECT_NE(run.output.find(refusal.message), std::string::npos) << run.output;
  }
  EXPECT_FALSE(dir.Exists("Data/picture"));
}

// The names the tables may draw, as the content build reads them.
std::vector<std::string> DrawingNames() {
  // Takes each line that starts with DRAWING(" and keeps the text up to the next quote. If the
  // file is missing, the list is empty and the size check below fails.
  std::ifstream list(std::string(QINGHE_SOURCE_DIR) + "/data/tools/pictures/Drawings.inc");
  std::vector<std::string> names;
  const std::string start = "DRAWING(\"";
  for (std::string line; std::getline(list, line);) {
    if (line.rfind(start, 0) == 0)
      names.push_back(line.substr(start.size(), line.find('"', start.size()) - start.size()));
  }
  return names;
}

// Every drawing is a card of its own: drawn on the same card (one path, so
// one background) no two give the same picture.
TEST_F(PictureStepTest, EveryDrawingIsAPictureOfItsOwn) {
  const auto names = DrawingNames();
  ASSERT_GE(names.size(), 20u);
  std::map<std::string, std::string> drawn;
  for (const auto& name : names) {
    ASSERT_EQ(Draw("picture/t.png\tdraw:" + name + "\n").status, 0) << name;
    const auto png = dir.Read("Data/picture/t.png");
    EXPECT_EQ(PngSize(png), std::make_pair(320, 320)) << name;
    // The map is keyed by the PNG bytes, so a failed emplace means another name already drew
    // identical bytes, and same->second names that drawing.
    const auto [same, fresh] = drawn.emplace(png, name);
    EXPECT_TRUE(fresh) << name << " looks like " << same->second;
  }
  // A .jpg path makes the tool write JPEG, whose bytes start with FF D8 FF.
  ASSERT_EQ(Draw("picture/t.jpg\tdraw:" + names.front() + "\n").status, 0);
  EXPECT_EQ(dir.Read("Data/picture/t.jpg").compare(0, 3, "\xFF\xD8\xFF"), 0) << "a JPEG";
}

}  // namespace
