/*
 * Runs the find-the-pattern exercise. A mode button stores the mode and range and starts two
 * timers: one plays the title (800) and one draws a question (500). Each question comes from
 * MakePatternQuestion at the current level and range. It goes to the movie either as number terms
 * with four numeric options, or as a picture with the letters A to D, and the ScoreKeeper logs it.
 * The movie reports right or wrong; after a wrong answer the right one goes to the
 * RightAnswerPause before the next draw.
 */
#include "activities/math/FindThePattern.h"

#include "activities/math/PatternBanks.h"
#include "platform/Application.h"
#include "platform/Guard.h"
#include "platform/Random.h"
#include "services/Letters.h"
#include "services/Sound.h"
#include "services/WindowPlacement.h"

namespace math {

using platform::App;
using platform::guarded;

namespace {

constexpr const char* kPictureMode = "图形找规律";
constexpr const char* kOptionNames[] = {"txta", "txtb", "txtc", "txtd"};

struct Mode {
  const char* command;
  const char* mode;
  int range;
};

// "btn_yunsuan" starts the numbers to 20; the other three choose the longer
// rows and the pictures.
constexpr Mode Modes[] = {
    {"btn_yunsuan", "20以内", 20},
    {"btn_100", "100以内", 100},
    {"btn_1000", "1000以内", 1000},
    {"btn_tuxing", kPictureMode, 0},
};

// Maps "a".."d" to 0..3; for example, "c" gives 2, and anything else, "C" included, gives -1.
int KeyIndex(const std::string& key) {
  return key.size() == 1 && key[0] >= 'a' && key[0] <= 'd' ? key[0] - 'a' : -1;
}

// Terms below BlankTerm are places the row does not show; BlankTerm itself is the shown blank.
bool Absent(int term) {
  return term < BlankTerm;
}

// Two frames for each count of shown terms, either with equal chance.
int FrameFor(const PatternRecord& pattern) {
  // Seventh and eighth shown gives frame 2 or 6, and only the seventh gives 7 or 3. Any other case
  // gives 4 or 8, even with the eighth shown.
  bool seventh = !Absent(pattern.PatternTerms[6]);
  bool eighth = !Absent(pattern.PatternTerms[7]);
  bool first = platform::Random(2) == 0;
  if (seventh && eighth) return first ? 2 : 6;
  if (seventh) return first ? 7 : 3;
  return first ? 4 : 8;
}

}  // namespace

FindThePattern::FindThePattern()
    : ActivityForm("frmzgl"),
      tim_chuti("tim_chuti", 500),
      Timer1("Timer1", 800),
      rightAnswer_(*this),
      score_(Flashbg, {"数学乐园", "找规律", "frmzgl"}, {"txt_total", "txt_right", "txt_wrong"}) {
  SetCaption("找规律");
  SetColor(0x000000);
  tim_chuti.OnTimer = [this] { tim_chutiTimer(); };
  Timer1.OnTimer = [this] { Timer1Timer(); };
  Table().On("btnexit", [this](const std::string&) { Close(); });
  for (const Mode& m : Modes) {
    // m is captured by value, so each command keeps its own mode and range.
    Table().On(m.command, [this, m](const std::string&) { Start(m.mode, m.range); });
  }
  Table().On("btn_nandu", [this](const std::string& args) { SetLevel(args); });
  Table().On("btntopic", [this](const std::string&) { PlayTitle(); });
  Table().On("btnright", [this](const std::string&) { Answered(true); });
  Table().On("btn_wrong", [this](const std::string&) { Answered(false); });
}

void FindThePattern::FormCreate() {
  LoadMovie();
  InstallRightClickFilter();
}

void FindThePattern::FormShow() {
  services::ApplyScreenMode(*this);
  ApplyFlickerFree();
  StopBackgroundMusic();
  score_.Zero();
  score_.Opened();
  FocusMovie();
}

void FindThePattern::Start(const std::string& mode, int range) {
  mode_ = mode;
  range_ = range;
  // Clearing asked_ makes a verdict that comes before the first question count nothing.
  score_.Zero();
  asked_ = false;
  Timer1.SetEnabled(true);
  tim_chuti.SetEnabled(true);
}

// Only the two levels there are: anything else would show the old question as new.
void FindThePattern::SetLevel(const std::string& args) {
  if (args == "1" || args == "2") level_ = args == "1" ? 1 : 2;
}

void FindThePattern::PlayTitle() {
  services::PlaySound(mode_ == kPictureMode ? "zgl_tx" : "zgl_wz", "biaoti");
}

void FindThePattern::Answered(bool right) {
  // A second verdict on the same question is ignored; asked_ is set again only when the next
  // question is drawn.
  if (!asked_) return;
  asked_ = false;
  services::PlayFeedback(services::kFeedbackWrong5, right);
  score_.Count(right);
  // The answer is held before the draw timer restarts.
  if (!right) rightAnswer_.Hold(RightAnswer());
  tim_chuti.SetEnabled(true);
}

// The right answer as the box shows it: the number at the key, or the key letter.
std::string FindThePattern::RightAnswer() const {
  const PatternRecord& pattern = CurrentPattern();
  int key = KeyIndex(pattern.PatternKey);
  // Picture questions (askedRange_ 0) and keys outside a..d give the key in upper case. Otherwise
  // the answer is the option at the key: key "b" with options {3, 6, 9, 12} gives "6".
  if (askedRange_ <= 0 || key < 0) return services::UpperCase(pattern.PatternKey);
  return std::to_string(pattern.PatternOptions[static_cast<std::size_t>(key)]);
}

void FindThePattern::tim_chutiTimer() {
  tim_chuti.SetEnabled(false);
  // When ShowHeld returns false, this tick draws no question and the timer stays off.
  if (!rightAnswer_.ShowHeld()) return;
  // Before any mode button there is nothing to draw.
  if (mode_.empty()) return;
  MakePatternQuestion(level_, range_);
  guarded([&] {
    // Range 0 is the picture mode.
    if (range_ <= 0) {
      HandPicturePattern();
    } else {
      HandNumberPattern();
    }
  });
  score_.Asked(QuestionItem());
  asked_ = true;
  // Kept apart from range_, because a mode button may change range_ while this question is on
  // show.
  askedRange_ = range_;
}

void FindThePattern::HandNumberPattern() {
  const PatternRecord& pattern = CurrentPattern();
  for (std::size_t i = 0; i < pattern.PatternTerms.size(); ++i) {
    Flashbg.SetVariable("txt" + std::to_string(i + 1), std::to_string(pattern.PatternTerms[i]));
  }
  for (std::size_t i = 0; i < 4; ++i) {
    Flashbg.SetVariable(kOptionNames[i], std::to_string(pattern.PatternOptions[i]));
  }
  Flashbg.SetVariable("strkey", pattern.PatternKey);
  HandCounts();
  // The blank is written as "？" after the numbers, over the number text the first loop gave it.
  for (std::size_t i = 0; i < pattern.PatternTerms.size(); ++i) {
    if (pattern.PatternTerms[i] == BlankTerm)
      Flashbg.SetVariable("txt" + std::to_string(i + 1), "？");
  }
  Flashbg.GotoFrame(FrameFor(pattern));
}

void FindThePattern::HandPicturePattern() {
  const PatternRecord& pattern = CurrentPattern();
  Flashbg.SetVariable("strkey", pattern.PatternKey);
  const char* letters[] = {"A", "B", "C", "D"};
  for (std::size_t i = 0; i < 4; ++i) Flashbg.SetVariable(kOptionNames[i], letters[i]);
  HandCounts();
  Flashbg.SetVariable("str_pic_Zhaoguilu", pattern.PatternPicture);
  Flashbg.GotoFrame(11);
  Flashbg.TCallFrame("_root", 11);
}

// What the journal records as the question: the row as the child sees it, or the picture.
std::string FindThePattern::QuestionItem() const {
  const PatternRecord& pattern = CurrentPattern();
  if (range_ <= 0) {
    // The journal keeps the path from "ZhaoGuilu/" on, or the whole path when that part is not
    // found.
    std::size_t slash = pattern.PatternPicture.rfind("ZhaoGuilu/");
    return slash == std::string::npos ? pattern.PatternPicture
                                      : pattern.PatternPicture.substr(slash);
  }
  std::string item;
  // For example, terms 2, 4, BlankTerm, 8 with the rest absent give "2,4,？,8".
  for (int term : pattern.PatternTerms) {
    if (Absent(term)) continue;
    if (!item.empty()) item += ",";
    item += term == BlankTerm ? "？" : std::to_string(term);
  }
  return item;
}

void FindThePattern::HandCounts() {
  score_.HandCounts();
}

void FindThePattern::Timer1Timer() {
  Timer1.SetEnabled(false);
  // The title plays only after a mode has been chosen.
  if (!mode_.empty()) PlayTitle();
}

void FindThePattern::FormClose(platform::CloseAction& action) {
  tim_chuti.SetEnabled(false);
  Timer1.SetEnabled(false);
  score_.Closed();
  LoadIdleMovie();
  Unpark(App().FindForm("frmsxly"));
  ResumeBackgroundMusic();
  services::StopSound();
  // The close action comes from the right-answer holder rather than being fixed here.
  action = rightAnswer_.CloseAction();
}

}  // namespace math
