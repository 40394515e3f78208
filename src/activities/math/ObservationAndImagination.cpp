/*
 * Runs the observation quiz. Each question comes from PickObservationQuestion into the shared
 * pattern record, and this form copies its key, sentence and picture into the movie. The movie's
 * buttons arrive through the event table. An answer is counted once, a wrong one hands the capital
 * key letter to rightLetter_, and the timer then brings the next question. asked_ is the gate
 * between these steps: it is set when a question is handed over and cleared by the first answer.
 */
#include "activities/math/ObservationAndImagination.h"

#include "activities/math/PatternBanks.h"
#include "platform/Application.h"
#include "platform/Guard.h"
#include "services/ContentReader.h"
#include "services/Letters.h"
#include "services/Sound.h"
#include "services/WindowPlacement.h"

namespace math {

using platform::App;
using platform::guarded;

namespace {

// Delay between an answer and the next question; the timer switches itself off on each firing, so
// it works as a one-shot.
constexpr int kNextQuestionMs = 2000;

}  // namespace

ObservationAndImagination::ObservationAndImagination()
    : ActivityForm("frmGuanCha"),
      tim_chuti("tim_chuti", kNextQuestionMs),
      rightLetter_(*this),
      score_(Flashbg, {"数学乐园", "观察与想象", "frmGuanCha"},
             {"txt_total", "txt_right", "txt_wrong"}) {
  SetCaption("观察与想象");
  SetColor(0x000000);
  SetClientWidth(772);
  SetClientHeight(358);
  tim_chuti.OnTimer = [this] { tim_chutiTimer(); };
  Table().On("btn_wrong", [this](const std::string&) { Answered(false); });
  Table().On("btnright", [this](const std::string&) { Answered(true); });
  // Any argument other than "0" switches reading aloud on.
  Table().On("btnautoread",
             [this](const std::string& args) { autoRead_ = args == "0" ? "0" : "1"; });
  Table().On("btntopic", [this](const std::string&) { SpeakQuestion(); });
  Table().On("btnexit", [this](const std::string&) { Close(); });
}

void ObservationAndImagination::FormCreate() {
  LoadMovie();
  InstallRightClickFilter();
}

void ObservationAndImagination::FormShow() {
  services::ApplyScreenMode(*this);
  ApplyFlickerFree();
  score_.Opened();
  PickObservationQuestion();
  const PatternRecord& pattern = CurrentPattern();
  guarded([&] { SetQuestionVariables(pattern); });
  score_.HandCounts();
  guarded([&] { Flashbg.SetVariable("str_pic_guancha", pattern.PatternPicture); });
  // Read aloud again at every showing, whatever it was switched to before.
  autoRead_ = "1";
  guarded([&] { Flashbg.SetVariable("bautoread", autoRead_); });
  // The first question is read here whatever autoRead_ is; later ones are read only while it is
  // "1".
  SpeakQuestion();
  guarded([&] { Flashbg.GotoFrame(1); });
  guarded([&] { Flashbg.TCallFrame("_root", 1); });
  score_.Asked(pattern.PatternText);
  asked_ = true;
  StopBackgroundMusic();
  FocusMovie();
}

// One answer per question on show: a second one before the next question counts nothing.
void ObservationAndImagination::Answered(bool right) {
  if (!asked_) return;
  asked_ = false;
  services::PlayFeedback(services::kFeedbackWrong5, right);
  score_.Count(right);
  // Keys in the observation bank are lowercase a to d; the box shows them in capitals, so "c" is
  // held as "C".
  if (!right) rightLetter_.Hold(services::UpperCase(CurrentPattern().PatternKey));
  tim_chuti.SetEnabled(true);
}

void ObservationAndImagination::tim_chutiTimer() {
  tim_chuti.SetEnabled(false);
  // When ShowHeld returns false no new question is made and asked_ stays false, so answers count
  // nothing until the next showing.
  if (!rightLetter_.ShowHeld()) return;
  score_.HandCounts();
  PickObservationQuestion();
  // Repeats the movie steps of FormShow, but the counts go out first and reading aloud depends on
  // autoRead_.
  HandQuestion();
  if (autoRead_ == "1") SpeakQuestion();
}

void ObservationAndImagination::HandQuestion() {
  const PatternRecord& pattern = CurrentPattern();
  guarded([&] {
    SetQuestionVariables(pattern);
    Flashbg.SetVariable("str_pic_guancha", pattern.PatternPicture);
  });
  guarded([&] { Flashbg.GotoFrame(1); });
  guarded([&] { Flashbg.TCallFrame("_root", 1); });
  score_.Asked(pattern.PatternText);
  asked_ = true;
}

// The key, the question and the four answer letters.
void ObservationAndImagination::SetQuestionVariables(const PatternRecord& pattern) {
  Flashbg.SetVariable("strkey", pattern.PatternKey);
  Flashbg.SetVariable("str_timu", pattern.PatternText);
  // Only fixed letters are written; no option text comes from the record.
  const char* letters[] = {"A", "B", "C", "D"};
  const char* names[] = {"txta", "txtb", "txtc", "txtd"};
  for (int i = 0; i < 4; ++i) Flashbg.SetVariable(names[i], letters[i]);
}

void ObservationAndImagination::SpeakQuestion() {
  const std::string& text = CurrentPattern().PatternText;
  // The question sentence doubles as the sound name, so it is played only when IsSafeContentName
  // accepts it.
  if (services::IsSafeContentName(text)) services::PlaySound(text, "biaoti");
}

void ObservationAndImagination::FormClose(platform::CloseAction& action) {
  // Stopped first so that no question is made after the form starts closing.
  tim_chuti.SetEnabled(false);
  score_.Closed();
  LoadIdleMovie();
  Unpark(App().FindForm("frmsxly"));
  ResumeBackgroundMusic();
  services::StopSound();
  action = rightLetter_.CloseAction();
}

}  // namespace math
