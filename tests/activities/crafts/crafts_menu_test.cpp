/*
 * Checks the crafts menu form frmwsqqs as opened by btnWSQQS on frmMain. It covers loading its
 * movie, moving the form beneath it aside while another form is on show, and restoring it on
 * close. The tests also check which forms are freed afterwards. Each test builds its own
 * CraftsFixture and runs one script. It then reads the transcript with InOrder to check the order
 * of entries and with Count to check how often one occurs.
 */
#include <gtest/gtest.h>

#include "CraftsFixture.h"

namespace {

using craftstest::CraftsFixture;
using scriptcheck::Count;
using scriptcheck::InOrder;

TEST(CraftsMenu, OpensFromTheMainMenuAndBringsItBackOnClose) {
  CraftsFixture fixture;
  auto run = fixture.Run("cmd frmwsqqs btnexit\nwait 40\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // Order matters here: frmMain's bounds go to -1920 only after the menu shows. They come back to
  // 0,0 after the menu's close and before its hide.
  EXPECT_TRUE(InOrder(run, {"*|frmwsqqs.Flashbg|movie|Data/DLL/WSQQS.dll", "*|frmwsqqs|show",
                            "*|frmMain|bounds|-1920|*", "*|frmwsqqs|close",
                            "*|frmMain|bounds|0|0|*", "*|frmwsqqs|hide"}));
  EXPECT_EQ(Count(run, "*|frmwsqqs|free"), 0) << "the menu lives for the whole run";
}

// Each reading corner opens the reader with its category and this menu's
// name; the reader brings this menu back, not another.
TEST(CraftsMenu, OpensTheFourReadingCornersWithItsOwnName) {
  struct Case {
    const char* command;
    const char* category;
  };
  // Each menu command is paired with the category caption the reader form frmdzg must show for it.
  const Case cases[] = {
      {"qwts", "趣味填色"}, {"bzyzb", "布置与装扮"}, {"gwxzz", "跟我学折纸"}, {"kllx", "快乐连线"}};
  for (const Case& c : cases) {
    // A fresh fixture per case gives each run its own folder, so nothing one case writes can be
    // seen by the next.
    CraftsFixture fixture;
    auto run = fixture.Run(std::string("cmd frmwsqqs ") + c.command +
                           "\nwait 40\ncmd frmdzg btnexit\nwait 40\n");
    ASSERT_TRUE(run.ok) << run.error.message;
    EXPECT_TRUE(
        InOrder(run, {"*|frmdzg|show", std::string("*|frmdzg|caption|") + c.category,
                      "*|frmwsqqs|bounds|-1920|*", "*|frmdzg|close", "*|frmwsqqs|bounds|0|0|*"}))
        << c.command;
    // frmdzg's close must restore frmwsqqs and nothing else, so no other reader form may show
    // during the case.
    EXPECT_EQ(Count(run, "*|frmywtd|show"), 0) << c.command;
    EXPECT_EQ(Count(run, "*|frmsxly|show"), 0) << c.command;
  }
}

// The guide and the board are made anew at every opening and bring the menu
// back where it was.
TEST(CraftsMenu, MakesTheGuideAtEveryOpening) {
  CraftsFixture fixture;
  // The first opening is closed through the window and the second through btnexit. Both paths must
  // restore the menu and free the guide.
  auto run = fixture.Run(
      "cmd frmwsqqs yqzsg\nwait 40\nclose frmyqzsg\nwait 40\n"
      "cmd frmwsqqs yqzsg\nwait 40\ncmd frmyqzsg btnexit\nwait 40\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  // Two movie loads and two frees mean the guide is built per opening and discarded on close,
  // unlike the menu, which is only hidden.
  EXPECT_EQ(Count(run, "*|frmyqzsg.Flashbg|movie|Data/DLL/HandAll.dll"), 2);
  EXPECT_EQ(Count(run, "*|frmyqzsg|free"), 2);
  EXPECT_TRUE(
      InOrder(run, {"*|frmyqzsg|show", "*|frmwsqqs|bounds|-1920|*", "*|frmyqzsg|close",
                    "*|frmwsqqs|bounds|0|0|*", "*|frmyqzsg|show", "*|frmwsqqs|bounds|-1920|*",
                    "*|frmyqzsg|close", "*|frmwsqqs|bounds|0|0|*"}));
}

}  // namespace
