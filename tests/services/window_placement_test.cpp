/*
 * Checks three things: how stage rectangles designed on a 768 by 480 stage are scaled onto the
 * screen in each screen mode, how ApplyScreenMode sizes and borders a form, and how Park moves a
 * form aside and back. Each case runs in its own headless session with a chosen screen size. The
 * Shell() settings are set before the call that reads them.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "frontend/headless/HeadlessSession.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "services/Shell.h"
#include "services/WindowPlacement.h"

namespace {

// A fresh program on a screen of the given size, for as long as it lives.
struct OnScreen {
  OnScreen(int width, int height)
      : session(
            transcript, [] {}, Options(width, height)) {}
  static headless::SessionOptions Options(int width, int height) {
    headless::SessionOptions options;
    options.screenWidth = width;
    options.screenHeight = height;
    return options;
  }
  // Declared before session, so it is constructed before the session that is built with a
  // reference to it.
  std::ostringstream transcript;
  headless::HeadlessSession session;
};

struct PlaceCase {
  const char* mode;
  int screenWidth, screenHeight, stageHeight;
  int x, y, w, h;
  int left, top, width, height;
};

class PlaceScaledTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceScaledTest, GivesTheStageRectangleOnScreen) {
  const PlaceCase& c = GetParam();
  OnScreen screen(c.screenWidth, c.screenHeight);
  services::Shell().ScreenMode = c.mode;
  // StageHeight sets the scale only in NotFullScreen: 600/480 = 1.25 puts y 58 at 72 with no
  // offset. The full-screen formula ignores it, as the Other case shows.
  services::Shell().StageHeight = c.stageHeight;
  platform::Form form("frmTest");
  platform::Panel player(&form, "player");
  // Design coordinates are scaled by one factor and truncated. On 1920 by 1080 the factor is
  // 1080/480 = 2.25, and the stage is 1728 wide, centred 96 px in. So x 57 becomes 96 + 128.25 =
  // 224, and h 374 becomes 841.5, which truncates to 841.
  services::PlaceScaled(player, c.x, c.y, c.w, c.h);
  EXPECT_EQ(player.Left(), c.left);
  EXPECT_EQ(player.Top(), c.top);
  EXPECT_EQ(player.Width(), c.width);
  EXPECT_EQ(player.Height(), c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PlaceScaledTest,
    ::testing::Values(
        // wider than 16:10: the stage fills the height, centred across
        PlaceCase{"FullScreen", 1920, 1080, 1080, 57, 58, 496, 374, 224, 130, 1116, 841},
        // narrower than 16:10: the stage fills the width, a band 112 px from the top
        PlaceCase{"FullScreen", 1280, 1024, 1024, 57, 58, 496, 374, 95, 208, 826, 623},
        PlaceCase{"FullScreen", 1280, 1024, 1024, 0, 0, 768, 480, 0, 112, 1280, 800},
        // exactly 16:10 fills the screen
        PlaceCase{"FullScreen", 1680, 1050, 1050, 0, 0, 768, 480, 0, 0, 1680, 1050},
        PlaceCase{"NotFullScreen", 1920, 1080, 600, 0, 0, 768, 480, 0, 0, 960, 600},
        PlaceCase{"NotFullScreen", 1920, 1080, 600, 57, 58, 496, 374, 71, 72, 620, 467},
        // an unknown mode uses the full-screen formula
        PlaceCase{"Other", 1920, 1080, 600, 57, 58, 496, 374, 224, 130, 1116, 841}));

struct ModeCase {
  const char* mode;
  int screenWidth, screenHeight;
  int left, top, width, height;
  platform::BorderStyle border;
};

class ApplyScreenModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ApplyScreenModeTest, SizesAndPlacesTheForm) {
  const ModeCase& c = GetParam();
  OnScreen screen(c.screenWidth, c.screenHeight);
  services::Shell().ScreenMode = c.mode;
  services::Shell().WindowClientWidth = 1336;
  services::Shell().WindowClientHeight = 835;
  platform::Form form("frmTest");
  form.SetBorderStyle(platform::BorderStyle::Single);
  form.SetBounds(7, 9, 800, 500);
  // NotFullScreen turns the 1336 by 835 client into an outer 1342 by 864, centres it, then raises
  // it 8 px. On 1920 by 1080 the top is (1080 - 864)/2 - 8 = 100; on 1366 by 768 it is -56, above
  // the screen. An empty mode leaves the bounds and border as they were set.
  services::ApplyScreenMode(form);
  EXPECT_EQ(form.Left(), c.left);
  EXPECT_EQ(form.Top(), c.top);
  EXPECT_EQ(form.Width(), c.width);
  EXPECT_EQ(form.Height(), c.height);
  EXPECT_EQ(form.GetBorderStyle(), c.border);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ApplyScreenModeTest,
    ::testing::Values(
        ModeCase{"FullScreen", 1920, 1080, 0, 0, 1920, 1080, platform::BorderStyle::None},
        ModeCase{"FullScreen", 1280, 1024, 0, 0, 1280, 1024, platform::BorderStyle::None},
        // client 1336 x 835 in a single border: centred across, 8 px above the middle
        ModeCase{"NotFullScreen", 1920, 1080, 289, 100, 1342, 864, platform::BorderStyle::Single},
        ModeCase{"NotFullScreen", 1366, 768, 12, -56, 1342, 864, platform::BorderStyle::Single},
        ModeCase{"", 1920, 1080, 7, 9, 800, 500, platform::BorderStyle::Single}));

TEST(Park, TwiceGivesTheFirstLeftAndLeavesTopAndSize) {
  std::ostringstream transcript;
  headless::HeadlessSession session(transcript, [] {});
  platform::Form form("frmTest");
  form.SetBounds(289, 100, 1342, 864);
  // Park changes only Left, and a second call restores the Left from before the first.
  services::Park(form);
  EXPECT_EQ(form.Left(), -1631);
  EXPECT_EQ(form.Top(), 100);
  services::Park(form);
  EXPECT_EQ(form.Left(), 289);
  EXPECT_EQ(form.Width(), 1342);
  EXPECT_EQ(form.Height(), 864);
}

}  // namespace
