/*
 * Plays the shape jigsaw form by dragging pieces and reads back where the program put its
 * controls, from the bounds and visible events in the transcript. The Fixture writes twelve
 * placeholder pictures and a Set.ini, and every run opens the jigsaw from the camp menu before its
 * own steps. Solved and Played build a winning script step by step: each picture's slots are found
 * by running the steps so far and reading the slot bounds, then a drag for each piece is appended.
 * Tests cover the title screen, grid layout, shuffle, snapping, the level and final messages,
 * time-up, restarts, missing pictures and window mode.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../../ScriptCheck.h"
#include "../../TempAppDir.h"
#include "app/Program.h"

namespace {

using scriptcheck::Count;
using scriptcheck::InOrder;
using scriptcheck::LastSet;
using scriptcheck::TempAppDir;

// Left, top, width and height of a control, in the transcript's pixel units.
struct Box {
  int left = 0, top = 0, width = 0, height = 0;
};

// Where the control finally lay, from its bounds events.
std::optional<Box> LastBounds(const scriptcheck::Result& run, const std::string& subject) {
  std::optional<Box> box;
  for (const std::string& line : run.lines) {
    auto f = scriptcheck::SplitTabs(line);
    // Only bounds lines with exactly seven tab fields are read; the last one for the control wins,
    // and no match leaves the optional empty.
    if (f.size() == 7 && f[1] == subject && f[2] == "bounds") {
      box = Box{std::stoi(f[3]), std::stoi(f[4]), std::stoi(f[5]), std::stoi(f[6])};
    }
  }
  return box;
}

std::optional<bool> LastVisible(const scriptcheck::Result& run, const std::string& subject) {
  std::optional<bool> visible;
  for (const std::string& line : run.lines) {
    auto f = scriptcheck::SplitTabs(line);
    // The last visible event decides; any value other than "true" reads as hidden, and no event
    // leaves the optional empty.
    if (f.size() == 4 && f[1] == subject && f[2] == "visible") visible = f[3] == "true";
  }
  return visible;
}

// Pieces per picture, three pictures per level: pictures 1–3 have 9, 4–6 have 12, 7–9 have 16 and
// 10–12 have 20; for example n = 4 gives (4 - 1) / 3 = 1, so 12. n must lie in 1 to 12.
int PiecesOfPicture(int n) {
  static const int pieces[] = {9, 12, 16, 20};
  return pieces[(n - 1) / 3];
}

// A drag step that drops piece k with its top-left corner at x, y.
std::string Drag(int k, int x, int y) {
  return "drag frmptx img" + std::to_string(k) + " " + std::to_string(x) + " " + std::to_string(y) +
         "\n";
}

struct Fixture {
  TempAppDir dir;
  // The picture files hold only "BM", a placeholder rather than a real image.
  explicit Fixture(int pictures = 12, const std::string& ini = "[UserSet]\r\nbFullScreen=1\r\n") {
    for (int n = 1; n <= pictures; ++n) {
      dir.Write("Data/picture/ptx/" + std::to_string(n) + ".bmp", "BM");
    }
    dir.Write("Data/self/Set.ini", ini);
  }
  scriptcheck::Result Run(const std::string& steps) const {
    headless::SessionOptions options;
    options.appDir = dir.Path();
    return scriptcheck::Run(
        "start\ncmd frmMain btnYZXLY\nwait 20\ncmd frmyzxly btnptx\nwait 20\n" + steps,
        app::StartProgram, options);
  }
  // Drops every piece of the picture on screen at the end of `steps` on its slot.
  std::string Solved(const std::string& steps, int picture) const {
    // This runs the program on the steps so far, so each call costs a full run, and Played(12)
    // makes twelve runs of ever longer scripts.
    auto run = Run(steps);
    std::string drags;
    for (int k = 1; k <= PiecesOfPicture(picture); ++k) {
      auto slot = LastBounds(run, "frmptx.pimg" + std::to_string(k));
      // Without a slot, the script gets a marker line naming it in place of any drags, so a later
      // run cannot finish that picture.
      if (!slot) return steps + "# no slot " + std::to_string(k) + "\n";
      drags += Drag(k, slot->left, slot->top);
    }
    return steps + drags;
  }
  // The steps that play pictures 1 .. last.
  std::string Played(int last, std::string steps = "cmd frmptx btnbegin\n") const {
    // Each picture's drags depend on where the previous steps left its slots, so the pictures must
    // be solved in order.
    for (int picture = 1; picture <= last; ++picture) steps = Solved(steps, picture);
    return steps;
  }
};

TEST(ShapeJigsaw, TheTitleScreenShowsTwoTitlePicturesAndNoPieces) {
  Fixture f;
  auto run = f.Run("");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"*|frmptx|show", "*|frmptx.Flashbg|movie|Data/DLL/PTX.Dll",
                            "*|frmptx.Flashbg|goto|1", "*|frmptx.Flashbg|set|txt_total|",
                            "*|frmptx.Flashbg|set|txtgk|0", "*|frmyzxly|bounds|-1920|*"}))
      << run.Text();
  // No piece panel shows before begin.
  EXPECT_EQ(Count(run, "*|frmptx.pnl1|visible|true"), 0);
  // The headless 1920 x 1080 screen is wider than 16:10: the areas are scaled
  // by the height and centred, two pixels further right.
  auto left = LastBounds(run, "frmptx.pnlimg1");
  ASSERT_TRUE(left);
  // Worked: 1080 * 768 / 480 = 1728, (1920 - 1728) / 2 = 96, and 87 * 1080 / 480 = 195 after
  // integer division, so left = 96 + 195 + 2 = 293; likewise top is 337, width 585 and height 553.
  EXPECT_EQ(left->left, (1920 - 1080 * 768 / 480) / 2 + 87 * 1080 / 480 + 2);
  EXPECT_EQ(left->top, 150 * 1080 / 480);
  EXPECT_EQ(left->width, 260 * 1080 / 480);
  EXPECT_EQ(left->height, 246 * 1080 / 480);
}

TEST(ShapeJigsaw, BeginLaysOutTheFirstGridWithOnePixelGaps) {
  Fixture f;
  auto run = f.Run("cmd frmptx btnbegin\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(LastSet(run, "frmptx.Flashbg", "txt_total"), "300");
  EXPECT_EQ(LastSet(run, "frmptx.Flashbg", "txtgk"), "1");
  auto right = LastBounds(run, "frmptx.pnlright");
  auto s1 = LastBounds(run, "frmptx.pimg1"), s2 = LastBounds(run, "frmptx.pimg2"),
       s4 = LastBounds(run, "frmptx.pimg4");
  ASSERT_TRUE(right && s1 && s2 && s4);
  // The first picture's nine pieces form a 3 x 3 grid: each slot is a third of the right area, and
  // neighbours sit w + 1 or h + 1 apart.
  int w = right->width / 3, h = right->height / 3;
  EXPECT_EQ(s1->left, right->left);
  EXPECT_EQ(s1->top, right->top);
  EXPECT_EQ(s1->width, w);
  EXPECT_EQ(s1->height, h);
  EXPECT_EQ(s2->left, s1->left + w + 1);
  EXPECT_EQ(s4->top, s1->top + h + 1);
  EXPECT_EQ(s4->left, s1->left);
  for (int k = 1; k <= 9; ++k) {
    EXPECT_EQ(LastVisible(run, "frmptx.pnl" + std::to_string(k)), true) << k;
  }
  // Piece ten is not part of the first picture, so it must not be shown.
  EXPECT_NE(LastVisible(run, "frmptx.pnl10"), true);
  EXPECT_NE(LastVisible(run, "frmptx.pimg10"), true);
}

TEST(ShapeJigsaw, TheShuffleSwapsPiecesByTheDrawnNumbers) {
  Fixture f;
  // F for K = 1..9: piece 1 swaps with piece 3, the rest stay.
  auto run = f.Run("draw 2 1 2 3 4 5 6 7 8\ncmd frmptx btnbegin\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  auto left = LastBounds(run, "frmptx.pnlleft");
  auto p1 = LastBounds(run, "frmptx.pnl1"), p3 = LastBounds(run, "frmptx.pnl3"),
       p2 = LastBounds(run, "frmptx.pnl2");
  ASSERT_TRUE(left && p1 && p2 && p3);
  // In the top row, piece 3 now stands in column 0, piece 2 stays in column 1, and piece 1 lies in
  // column 2, at 2 * (w + 1).
  int w = p1->width;
  EXPECT_EQ(p3->left, left->left);
  EXPECT_EQ(p1->left, left->left + 2 * (w + 1));
  EXPECT_EQ(p2->left, left->left + w + 1);
}

TEST(ShapeJigsaw, ASnapIsTestedAgainstTheOwnSlotWithStrictHalves) {
  Fixture f;
  auto begun = f.Run("cmd frmptx btnbegin\n");
  auto s1 = *LastBounds(begun, "frmptx.pimg1");
  auto s2 = *LastBounds(begun, "frmptx.pimg2");
  auto start = *LastBounds(begun, "frmptx.pnl1");
  int w = s1.width, h = s1.height;
  struct Case {
    const char* what;
    int x, y;
    bool snaps;
  };
  // A snap holds while the drop is strictly less than half a slot away on each axis; a drop
  // exactly w / 2 or h / 2 away fails, and so does a drop on another piece's slot.
  const Case cases[] = {
      {"0.4 w right and 0.4 h below", s1.left + w * 4 / 10, s1.top + h * 4 / 10, true},
      {"just inside on the left", s1.left - (w / 2 - 1), s1.top, true},
      {"exactly w div 2 right", s1.left + w / 2, s1.top, false},
      {"exactly h div 2 above", s1.left, s1.top - h / 2, false},
      {"on another piece's slot", s2.left, s2.top, false},
  };
  for (const Case& c : cases) {
    auto run = f.Run("cmd frmptx btnbegin\n" + Drag(1, c.x, c.y));
    ASSERT_TRUE(run.ok) << run.error.message;
    auto at = LastBounds(run, "frmptx.pnl1");
    ASSERT_TRUE(at);
    // The drop itself is logged at x, y before the program decides; a failed snap sends the piece
    // back to where it began.
    EXPECT_TRUE(InOrder(
        run, {"*|frmptx.pnl1|bounds|" + std::to_string(c.x) + "|" + std::to_string(c.y) + "|*"}))
        << c.what;
    if (c.snaps) {
      EXPECT_EQ(std::make_pair(at->left, at->top), std::make_pair(s1.left, s1.top)) << c.what;
    } else {
      EXPECT_EQ(std::make_pair(at->left, at->top), std::make_pair(start.left, start.top)) << c.what;
    }
  }
}

TEST(ShapeJigsaw, APlacedPieceDoesNotMoveAgain) {
  Fixture f;
  auto begun = f.Run("cmd frmptx btnbegin\n");
  auto s1 = *LastBounds(begun, "frmptx.pimg1");
  // The second drag tries to move the placed piece to 5, 5, and the piece is not even logged
  // there.
  auto run = f.Run("cmd frmptx btnbegin\n" + Drag(1, s1.left, s1.top) + Drag(1, 5, 5));
  ASSERT_TRUE(run.ok) << run.error.message;
  auto at = LastBounds(run, "frmptx.pnl1");
  EXPECT_EQ(std::make_pair(at->left, at->top), std::make_pair(s1.left, s1.top));
  EXPECT_EQ(Count(run, "*|frmptx.pnl1|bounds|5|5|*"), 0) << run.Text();
}

TEST(ShapeJigsaw, PictureFourStartsLevelTwoWithPraise) {
  Fixture f;
  // Three pictures finish level one, so the fourth picture starts level two.
  auto run = f.Run(f.Played(3));
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frmptx|msgbox|过关提示！|*"), 1) << run.Text();
  // The praise sound comes just before the message.
  int praise = -1, message = -1;
  // Keeps the index of the first praise sound and of the first level message; either stays -1 if
  // absent.
  for (int i = 0; i < static_cast<int>(run.lines.size()); ++i) {
    if (run.lines[i].find("\taudio\tstream\t") != std::string::npos &&
        run.lines[i].find("bguse/right_") != std::string::npos && praise < 0)
      praise = i;
    if (run.lines[i].find("\tmsgbox\t过关提示！") != std::string::npos && message < 0) message = i;
  }
  EXPECT_GE(praise, 0) << run.Text();
  EXPECT_LT(praise, message);
  EXPECT_TRUE(InOrder(run, {"*|frmptx|msgbox|过关提示！|小朋友，你真聪明，本关中的各小关你已经顺利"
                            "通过！\\r\\r\\r点击[确定]按钮进入第【 2 】关！|warning|ok|ok",
                            "*|frmptx.Flashbg|set|txt_total|300", "*|frmptx.Flashbg|set|txtgk|2"}))
      << run.Text();
  // Level two's first picture has twelve pieces on a grid four rows high.
  EXPECT_EQ(LastVisible(run, "frmptx.pnl12"), true);
  EXPECT_NE(LastVisible(run, "frmptx.pnl13"), true);
  auto right = *LastBounds(run, "frmptx.pnlright");
  EXPECT_EQ(LastBounds(run, "frmptx.pimg1")->height, right.height / 4);
  // One right entry per finished picture, so three.
  EXPECT_EQ(Count(run, "*|frmptx|journal|answer|益智训练营|拼图形|*|right|*"), 3);
}

TEST(ShapeJigsaw, TwelvePicturesEndWithTheFinalQuestion) {
  Fixture f;
  // Played(12) builds the script for the whole game; running it once more gives the result checked
  // here.
  std::string whole = f.Played(12);
  auto again = f.Run(whole);
  ASSERT_TRUE(again.ok) << again.error.message;
  // Levels one to three each end with a praise message; the twelfth picture ends the game with the
  // final question instead.
  EXPECT_EQ(Count(again, "*|frmptx|msgbox|过关提示！|*"), 3);
  EXPECT_GE(Count(again, "*|frmptx.pnl20|visible|true"), 1);
  // OK starts again at level 1; Cancel closes and brings the menu back.
  EXPECT_TRUE(
      InOrder(again, {"*|frmptx.Flashbg|set|txtgk|4",
                      "*|frmptx|msgbox|[拼图游戏]说明！|小朋友，你真聪明，拼图游戏你已经通关"
                      "了！\\r\\r你是否要继续玩本游戏呢？\\r\\r点击[确定]按钮，可以重新开始游戏！|"
                      "question|okcancel|ok",
                      "*|frmptx.Flashbg|set|txtgk|1"}))
      << again.Text();
  EXPECT_EQ(Count(again, "*|frmptx|journal|answer|益智训练营|拼图形|*|right|*"), 12);
  // answer cancel is slipped in just before the last drag, so it is waiting when the final
  // question comes.
  auto cancel = f.Run(whole.substr(0, whole.rfind("drag")) + "answer cancel\n" +
                      whole.substr(whole.rfind("drag")));
  ASSERT_TRUE(cancel.ok) << cancel.error.message;
  EXPECT_TRUE(InOrder(cancel, {"*|frmptx|msgbox|[拼图游戏]说明！|*|*|*|cancel", "*|frmptx|close",
                               "*|frmyzxly|bounds|*", "*|frmptx|free"}))
      << cancel.Text();
}

TEST(ShapeJigsaw, TimeUpRestartsAtPictureOneWithoutALevelMessage) {
  Fixture f;
  std::string level2 = f.Played(4);
  // Played(4) finishes picture four, the first of level two, so btnlose hits while level two is
  // running.
  auto ok = f.Run(level2 + "cmd frmptx btnlose\n");
  ASSERT_TRUE(ok.ok) << ok.error.message;
  EXPECT_TRUE(
      InOrder(ok, {"*|frmptx.Flashbg|set|txtgk|2",
                   "*|frmptx|msgbox|[拼图形]说明！|小朋友，在本次拼图形中，你没有在规定的时"
                   "间内完成任务噢。\\r\\r你是否要重新开始呢？\\r\\r点击[确定]按钮，可以重新开始游"
                   "戏！|question|okcancel|ok",
                   "*|frmptx.Flashbg|set|txt_total|300", "*|frmptx.Flashbg|set|txtgk|1"}))
      << ok.Text();
  // Only level one's message appears; time-up brings its own question instead.
  EXPECT_EQ(Count(ok, "*|frmptx|msgbox|过关提示！|*"), 1);
  auto right = *LastBounds(ok, "frmptx.pnlright");
  // The game is back at picture one: a grid a third high, with piece ten hidden.
  EXPECT_EQ(LastBounds(ok, "frmptx.pimg1")->height, right.height / 3);
  EXPECT_EQ(LastVisible(ok, "frmptx.pimg10"), false);
  EXPECT_EQ(Count(ok, "*|frmptx|journal|answer|益智训练营|拼图形|*|wrong|*"), 1);

  // Cancel on the time-up question closes the form.
  auto cancel = f.Run("cmd frmptx btnbegin\nanswer cancel\ncmd frmptx btnlose\n");
  EXPECT_TRUE(InOrder(cancel, {"*|frmptx|close", "*|frmptx|free"})) << cancel.Text();
}

TEST(ShapeJigsaw, TitleScreenIgnoresTheClockAndTheFullPicture) {
  Fixture f;
  // Before begin, neither time-up nor showing the full picture does anything.
  auto run = f.Run("cmd frmptx btnlose\ncmd frmptx btnkeyin true\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frmptx|msgbox|*"), 0) << run.Text();
  EXPECT_EQ(Count(run, "*|frmptx.pnlright|visible|true"), 0) << run.Text();
  EXPECT_EQ(Count(run, "*|frmptx.pnl1|visible|true"), 0) << run.Text();
  // During play, btnkeyin true shows the full picture and any other value hides it again.
  auto playing = f.Run("cmd frmptx btnbegin\ncmd frmptx btnkeyin true\ncmd frmptx btnkeyin x\n");
  EXPECT_TRUE(
      InOrder(playing, {"*|frmptx.pnlright|visible|true", "*|frmptx.pnlright|visible|false"}))
      << playing.Text();
}

TEST(ShapeJigsaw, BeginDuringPlayAsksAndCancelLeavesTheGame) {
  Fixture f;
  auto begun = f.Run("cmd frmptx btnbegin\n");
  auto s1 = *LastBounds(begun, "frmptx.pimg1");
  // With a piece placed, begin asks first; cancel keeps the game, so the board is laid out once
  // and piece 1 stays in its slot.
  auto run = f.Run("cmd frmptx btnbegin\n" + Drag(1, s1.left, s1.top) +
                   "answer cancel\ncmd frmptx btnbegin\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"*|frmptx|msgbox|重新开始新游戏？|小朋友，本次游戏还没有结束，你真的要"
                            "重新开始游戏吗？\\r\\r点击[确定]按钮，可以重新开始游戏！|question|"
                            "okcancel|cancel"}))
      << run.Text();
  EXPECT_EQ(Count(run, "*|frmptx.Flashbg|set|txt_total|300"), 1);
  auto at = LastBounds(run, "frmptx.pnl1");
  EXPECT_EQ(std::make_pair(at->left, at->top), std::make_pair(s1.left, s1.top));
  // With no answer step the question gets ok, and the board is laid out again.
  auto ok = f.Run("cmd frmptx btnbegin\ncmd frmptx btnbegin\n");
  EXPECT_EQ(Count(ok, "*|frmptx.Flashbg|set|txt_total|300"), 2);
}

TEST(ShapeJigsaw, MissingPicturesStillLetTheGameGoOn) {
  Fixture f(0);
  // Fixture(0) writes no picture, and the picture folder itself is removed too.
  std::filesystem::remove_all(f.dir.Root() / "Data/picture");
  auto run = f.Run(f.Played(4));
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(LastSet(run, "frmptx.Flashbg", "txtgk"), "2");
  EXPECT_EQ(LastVisible(run, "frmptx.pnl12"), true);
}

TEST(ShapeJigsaw, WindowModeAndTheCloseBox) {
  // bFullScreen=0 opens the form in a window, where the picture area must still get a positive
  // width.
  Fixture f(12, "[UserSet]\r\nbFullScreen=0\r\n");
  auto run = f.Run("cmd frmptx btnbegin\nclose frmptx\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(
      run, {"*|frmptx|journal|open|益智训练营|拼图形", "*|frmptx|close",
            "*|frmptx|journal|close|益智训练营|拼图形|*", "*|frmyzxly|bounds|*", "*|frmptx|free"}))
      << run.Text();
  auto area = LastBounds(run, "frmptx.pnlimg1");
  ASSERT_TRUE(area);
  EXPECT_GT(area->width, 0);
}

}  // namespace
