/*
 * Checks the wrong-answer dialog frminfo and RightAnswerPause through scripted sessions whose
 * transcripts record captions, show, close, hide, modal results and frees. The same dialog is
 * shown modally again and again, ended either by its close box or by its 确定 button.
 * RightAnswerPause holds an answer for a quiz form and shows it in the dialog when the quiz's
 * timer ticks. Its CloseAction decides whether a quiz closed meanwhile is freed at once or only
 * after the dialog ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../ScriptCheck.h"
#include "platform/Application.h"
#include "platform/Scheduler.h"
#include "services/WrongAnswerBox.h"

namespace {

using platform::App;

// A quiz shows the dialog after each of two wrong answers; the script ends it
// once with the close box and once with "确定".
TEST(FrminfoTest, CloseBoxAndOkBothEndTheDialogWithOk) {
  std::vector<int> results;
  std::vector<std::string> shown;
  auto start = [&] {
    // frmMain is created before the dialog, and the test expects no Application terminate line
    // after the script closes frminfo.
    App().CreateForm<platform::Form>("frmMain");
    auto* info = App().CreateForm<services::WrongAnswerBox>();
    for (const char* answer : {"7", "b"}) {
      info->lblkey.SetCaption(answer);
      // ShowModal returns only when the script ends the dialog, so the second answer is set only
      // after the first close. Both endings return mrOk.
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
    // When the box is centred, twice its left plus its width equals the screen width; the 1 px
    // allowance covers an odd difference.
    EXPECT_LE(std::abs(info->Left() * 2 + info->Width() - App().ScreenWidth()), 1);
    EXPECT_LE(std::abs(info->Top() * 2 + info->Height() - App().ScreenHeight()), 1);
    EXPECT_EQ(info->Button5.Caption(), "确定");
    EXPECT_FALSE(info->Visible());
  });
  ASSERT_TRUE(result.ok) << result.error.message;
}

// A quiz form as the practices use the pause: its question timer shows the
// answer held, then asks the next question unless the form went under the box.
class Quiz : public platform::Form {
 public:
  explicit Quiz(std::vector<std::string>& questions)
      : platform::Form("frmquiz"), pause(*this), questions_(questions) {
    // The timer disables itself first, so it fires once per question. When ShowHeld returns false,
    // no next question is asked.
    tim_chuti.OnTimer = [this] {
      tim_chuti.SetEnabled(false);
      if (!pause.ShowHeld()) return;
      questions_.push_back("next");
    };
  }
  // Closing stops the timer so a pending tick asks nothing. The pause then chooses whether the
  // form is freed now or after the dialog.
  void FormClose(platform::CloseAction& action) override {
    tim_chuti.SetEnabled(false);
    action = pause.CloseAction();
  }

  // With a 100 ms interval, the scripts' wait 100 reaches the tick, while wait 50 closes the quiz
  // before it.
  platform::Timer tim_chuti{"tim_chuti", 100};
  services::RightAnswerPause pause;

 private:
  std::vector<std::string>& questions_;
};

TEST(RightAnswerPauseTest, ShowsTheHeldAnswerAtTheTickAndFreesAFormClosedUnderTheBoxAfterIt) {
  enum class Held { Nothing, Answer, Dropped };
  struct Case {
    const char* name;
    Held held;
    std::string steps;
    std::vector<std::string> order;
    int boxes;
    int frees;
    int questions;
  };
  // ShowHeld lets the next question go ahead when nothing is held or the held answer was dropped.
  // It blocks it when the quiz was closed under the box; the form is then hidden and freed only
  // after the box closes. A close before the tick frees the form at once, and the disabled timer
  // asks nothing.
  const Case cases[] = {
      {"the answer, then the next question",
       Held::Answer,
       "wait 100\nclose frminfo\nwait 10\n",
       {"*|frminfo.lblkey|caption|B", "*|frminfo|show", "*|frminfo|modal|1"},
       1,
       0,
       1},
      {"closed under the box: hidden, freed after the box",
       Held::Answer,
       "wait 100\nclose frmquiz\nwait 10\nclose frminfo\nwait 10\n",
       {"*|frminfo|show", "*|frmquiz|close", "*|frmquiz|hide", "*|frminfo|modal|1",
        "*|frmquiz|free"},
       1,
       1,
       0},
      {"nothing held: no box", Held::Nothing, "wait 100\nwait 10\n", {}, 0, 0, 1},
      {"dropped before the tick: no box", Held::Dropped, "wait 100\nwait 10\n", {}, 0, 0, 1},
      {"closed with no box up: freed at once",
       Held::Answer,
       "wait 50\nclose frmquiz\nwait 100\n",
       {"*|frmquiz|close", "*|frmquiz|free"},
       0,
       1,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> questions;
    auto start = [&] {
      App().CreateForm<platform::Form>("frmMain");
      App().CreateForm<services::WrongAnswerBox>();
      auto* quiz = App().CreateForm<Quiz>(questions);
      quiz->Show();
      // Drop after Hold leaves nothing to show, so the tick behaves as if nothing were held.
      if (c.held != Held::Nothing) quiz->pause.Hold("B");
      if (c.held == Held::Dropped) quiz->pause.Drop();
      quiz->tim_chuti.SetEnabled(true);
    };
    scriptcheck::Result result = scriptcheck::Run("start\n" + c.steps, start);
    ASSERT_TRUE(result.ok) << result.error.message;
    EXPECT_TRUE(scriptcheck::InOrder(result, c.order)) << result.Text();
    EXPECT_EQ(scriptcheck::Count(result, "*|frminfo|show"), c.boxes);
    EXPECT_EQ(scriptcheck::Count(result, "*|frmquiz|free"), c.frees);
    EXPECT_EQ(static_cast<int>(questions.size()), c.questions);
  }
}

}  // namespace
