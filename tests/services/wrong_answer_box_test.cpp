#include <gtest/gtest.h>

#include <cstdlib>

#include "../ScriptCheck.h"
#include "platform/Application.h"
#include "services/WrongAnswerBox.h"

namespace {

using platform::App;

// A quiz shows the dialog after each of two wrong answers; the script ends it
// once with the close box and once with "确定".
TEST(FrminfoTest, CloseBoxAndOkBothEndTheDialogWithOk) {
  std::vector<int> results;
  std::vector<std::string> shown;
  auto start = [&] {
    App().CreateForm<platform::Form>("frmMain");
    auto* info = App().CreateForm<services::WrongAnswerBox>();
    for (const char* answer : {"7", "b"}) {
      info->lblkey.SetCaption(answer);
      results.push_back(info->ShowModal());
      shown.push_back(info->lblkey.Caption());
    }
  };
  scriptcheck::Result result =
      scriptcheck::Run("start\nclose frminfo\nclick frminfo Button5\n", start);
  ASSERT_TRUE(result.ok) << result.error.message;
  EXPECT_EQ(results, (std::vector<int>{platform::mrOk, platform::mrOk}));
  EXPECT_EQ(shown, (std::vector<std::string>{"7", "b"}));
  EXPECT_TRUE(scriptcheck::InOrder(
      result, {"*|frminfo|caption|答错啦！", "*|frminfo.lblkey|caption|7", "*|frminfo|show",
               "*|frminfo|close", "*|frminfo|hide", "*|frminfo|modal|1",
               "*|frminfo.lblkey|caption|b", "*|frminfo|show", "*|frminfo|modal|1"}));
  EXPECT_EQ(scriptcheck::Count(result, "*|Application|terminate"), 0);
}

TEST(FrminfoTest, ItIsASmallBoxCentredOnTheScreen) {
  services::WrongAnswerBox* info = nullptr;
  scriptcheck::Result result = scriptcheck::Run("start\n", [&] {
    info = App().CreateForm<services::WrongAnswerBox>();
    EXPECT_EQ(info->Caption(), "答错啦！");
    EXPECT_EQ(info->ClientWidth(), 479);
    EXPECT_EQ(info->ClientHeight(), 290);
    EXPECT_LE(std::abs(info->Left() * 2 + info->Width() - App().ScreenWidth()), 1);
    EXPECT_LE(std::abs(info->Top() * 2 + info->Height() - App().ScreenHeight()), 1);
    EXPECT_EQ(info->Button5.Caption(), "确定");
    EXPECT_FALSE(info->Visible());
  });
  ASSERT_TRUE(result.ok) << result.error.message;
}

}  // namespace
