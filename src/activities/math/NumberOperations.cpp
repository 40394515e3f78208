/*
 * Runs the mixed-arithmetic activity: the movie's buttons call Start, Answered and Next, and
 * tim_chuti makes and shows each expression. Start sets the mode, zeroes the score and arms
 * tim_chuti with a short first interval of 20. Each tick resets the interval to 2000, so a right
 * answer or Next waits that long. A wrong answer sets the interval to 1 and holds the right result
 * before the next expression. Timer1 plays the title sound once per Start, after 800.
 */
#include "activities/math/NumberOperations.h"

#include "activities/math/NumberQuestions.h"
#include "platform/Application.h"
#include "platform/Guard.h"
#include "services/Sound.h"
#include "services/WindowPlacement.h"

namespace math {

using platform::App;
using platform::guarded;

namespace {
constexpr int kFirstInterval = 20;
constexpr int kNextInterval = 2000;
constexpr int kAtOnce = 1;
constexpr int kRange = 10;
}  // namespace

NumberOperations::NumberOperations()
    : ActivityForm("frmsdys"),
      tim_chuti("tim_chuti", kFirstInterval),
      Timer1("Timer1", 800),
      rightResult_(*this),
      score_(Flashbg, {"数学乐园", "数的运算", "frmsdys"},
             {"txt_total", "txt_right", "txt_wrong"}) {
  SetCaption("数的运算");
  SetColor(0x000000);
  tim_chuti.OnTimer = [this] { tim_chutiTimer(); };
  Timer1.OnTimer = [this] { Timer1Timer(); };
  Table().On("btnexit", [this](const std::string&) { Close(); });
  Table().On("btn_yunsuan", [this](const std::string&) { Start(); });
  Table().On("btnright", [this](const std::string&) { Answered(true); });
  Table().On("btn_wrong", [this](const std::string&) { Answered(false); });
  Table().On("btn_next", [this](const std::string&) { Next(); });
  Table().On("btn_fanwei", [](const std::string&) {});
}

void NumberOperations::FormCreate() {
  LoadMovie();
  InstallRightClickFilter();
  range_ = kRange;
}

void NumberOperations::FormShow() {
  services::ApplyScreenMode(*this);
  ApplyFlickerFree();
  StopBackgroundMusic();
  score_.Zero();
  score_.Opened();
  FocusMovie();
}

void NumberOperations::Start() {
  mode_ = "加减乘除";
  Timer1.SetEnabled(true);
  tim_chuti.SetInterval(kFirstInterval);
  rightResult_.Drop();
  range_ = kRange;
  score_.Zero();
  asked_ = false;
  tim_chuti.SetEnabled(true);
}

// Before the start nothing is asked, so there is nothing to count or to correct.
void NumberOperations::Answered(bool right) {
  if (!Started() || !asked_) return;
  asked_ = false;
  score_.Count(right);
  if (!right) {
    tim_chuti.SetInterval(kAtOnce);
    // The key is taken now, while CurrentQuestion still holds this expression; the next tick
    // overwrites the record.
    rightResult_.Hold(CurrentQuestion().AnswerKey);
  }
  tim_chuti.SetEnabled(true);
}

void NumberOperations::Next() {
  if (Started()) tim_chuti.SetEnabled(true);
}

void NumberOperations::tim_chutiTimer() {
  // The timer is one-shot: each tick disables it, and only Start, Answered or Next enable it
  // again.
  tim_chuti.SetEnabled(false);
  if (tim_chuti.Interval() != kNextInterval) tim_chuti.SetInterval(kNextInterval);
  // When the held result reports false, this tick asks nothing new.
  if (!rightResult_.ShowHeld()) return;
  MakeArithmeticQuestion(range_);
  if (!Started()) return;
  const QuestionRecord& question = CurrentQuestion();
  guarded([&] {
    Flashbg.SetVariable("txt_timu", question.QuestionText);
    Flashbg.SetVariable("strkey", question.AnswerKey);
    Flashbg.SetVariable("str_input", "");
    score_.HandCounts();
    // The variables are set before the jump to the answer frame, whose number sizes the answer box
    // to the expression.
    Flashbg.GotoFrame(question.AnswerFrame);
  });
  score_.Asked(question.QuestionText);
  asked_ = true;
}

void NumberOperations::Timer1Timer() {
  // One-shot, so the title sound plays once after each Start.
  Timer1.SetEnabled(false);
  services::PlaySound("sdys", "biaoti");
}

void NumberOperations::FormClose(platform::CloseAction& action) {
  // Both timers stop first, so no tick runs while the form is closing.
  tim_chuti.SetEnabled(false);
  Timer1.SetEnabled(false);
  score_.Closed();
  LoadIdleMovie();
  Unpark(App().FindForm("frmsxly"));
  ResumeBackgroundMusic();
  action = rightResult_.CloseAction();
}

}  // namespace math
