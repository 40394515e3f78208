/*
 * Runs the poem quiz. Each showing makes a new score keeper, reads the question bank and shuffles
 * it into a play order. ShowQuestion puts the question at the current position into movie
 * variables. The movie's right and wrong buttons arrive as Answer, which counts the first answer
 * to each question; a right answer advances the position and starts a timer whose single tick
 * shows the next question. Step moves by hand, and closing stops the timer, ends the score and
 * brings the poem list back.
 */
#include "activities/chinese/PoemPractice.h"

#include "activities/chinese/Poems.h"
#include "platform/Application.h"
#include "platform/Guard.h"
#include "platform/Random.h"
#include "services/ContentReader.h"
#include "services/Sound.h"
#include "services/WindowPlacement.h"

namespace chinese {

using platform::App;
using platform::guarded;

namespace {
constexpr const char* Title = "[ 古诗练习 ] 说明！";
constexpr const char* BankFile = "Data\\XML\\学古诗练习.xml";
}  // namespace

PoemPractice::PoemPractice() : ActivityForm("frmXGS_Prac"), tim_chuti("tim_chuti", 1000) {
  SetCaption("古诗练习");
  SetColor(0x000000);
  tim_chuti.OnTimer = [this] { tim_chutiTimer(); };
  Table().On("btn_wrong", [this](const std::string&) { Answer(false); });
  Table().On("btnright", [this](const std::string&) { Answer(true); });
  Table().On("btnnext", [this](const std::string&) { Step(1); });
  Table().On("btnprev", [this](const std::string&) { Step(-1); });
  Table().On("btnexit", [this](const std::string&) { Close(); });
}

void PoemPractice::FormCreate() {
  LoadMovie();
  ApplyFlickerFree();
  InstallRightClickFilter();
}

// An empty or missing bank says so once and closes: there is nothing to ask
// and asking to start again would never end.
void PoemPractice::FormShow() {
  services::ApplyScreenMode(*this);
  // A new keeper is made at each showing, so scores from an earlier session are not carried over.
  score_ = std::make_unique<services::ScoreKeeper>(
      Flashbg, services::JournalActivity{"语文天地", "古诗练习", "frmXGS_Prac"},
      services::ScoreNames{});
  score_->Opened();
  score_->Zero();
  LoadBank();
  position_ = 0;
  if (questions_.empty()) {
    App().MessageBox(this, "还没有古诗练习题，先去读读古诗吧！", Title,
                     platform::MessageIcon::Information);
    Close();
    return;
  }
  ShowQuestion();
  FocusMovie();
}

void PoemPractice::LoadBank() {
  questions_.clear();
  order_.clear();
  guarded([&] {
    services::XmlDocument document;
    // A missing or unreadable file leaves the bank empty, and FormShow reports that.
    if (!document.LoadFile(App().AppDir() + BankFile)) return;
    // Each "list" node under the root is one question; a missing attribute comes through as an
    // empty string.
    for (pugi::xml_node node : document.Root().children("list")) {
      Question question;
      question.topic = services::DecodeField(node.attribute("Topic").value());
      question.key = services::DecodeField(node.attribute("strkey").value());
      const char* names[] = {"stra", "strb", "strc", "strd"};
      for (int i = 0; i < 4; ++i) {
        question.choices[i] = services::DecodeField(node.attribute(names[i]).value());
      }
      questions_.push_back(std::move(question));
    }
  });
  // Shuffles the bank: each pass draws one of the indexes still pending and moves it into the play
  // order, so every question appears once. With 3 questions the pending set is {0,1,2}; drawing 1
  // gives order [1] and leaves {0,2}, and so on.
  std::vector<int> pending;
  for (int i = 0; i < QuestionCount(); ++i) pending.push_back(i);
  platform::Randomize();
  while (!pending.empty()) {
    int k = platform::Random(static_cast<int>(pending.size()));
    order_.push_back(pending[k]);
    pending.erase(pending.begin() + k);
  }
}

void PoemPractice::ShowQuestion() {
  if (questions_.empty()) return;
  // Past the last question the player chooses: OK restarts at position 0 in the same order, and
  // any other answer closes the practice.
  if (position_ > QuestionCount() - 1) {
    int answer = App().MessageBox(
        this,
        "小朋友，当前已经是最后一题啦~\r\r是否继续练习呢？\r\r点击[确定]，可重新练习，点击[取消]，"
        "将退出本练习！",
        Title, platform::MessageIcon::Question, platform::MessageButtons::OkCancel);
    if (answer != platform::mrOk) {
      Close();
      return;
    }
    position_ = 0;
  }
  // Stepping back from the first question lands here; the position returns to 0 and the question
  // already on screen stays, with its answered flag untouched.
  if (position_ < 0) {
    App().MessageBox(this, "当前已经是第一题！", Title, platform::MessageIcon::Warning);
    position_ = 0;
    return;
  }
  const Question& question = questions_[order_[position_]];
  // A newly shown question can be counted again.
  answered_ = false;
  guarded([&] {
    Flashbg.SetVariable("Topic", question.topic);
    Flashbg.SetVariable("strkey", question.key);
    Flashbg.SetVariable("txt_total", std::to_string(QuestionCount()));
    Flashbg.SetVariable("txt_cur", std::to_string(position_ + 1));
    Flashbg.SetVariable("stra", question.choices[0]);
    Flashbg.SetVariable("strb", question.choices[1]);
    Flashbg.SetVariable("strc", question.choices[2]);
    Flashbg.SetVariable("strd", question.choices[3]);
    Flashbg.TCallFrame("_root", 0);
    Flashbg.Play();
  });
  if (score_) score_->Asked(question.topic);
}

// One answer counts per question; a right answer moves on a second later,
// and until then further choices are not taken.
void PoemPractice::Answer(bool right) {
  // While the timer runs, a right answer has already been taken and the position already moved, so
  // further clicks are ignored until the next question appears.
  if (tim_chuti.Enabled() || questions_.empty()) return;
  if (right) {
    services::PlaySound("right_" + std::to_string(platform::Random(6)), "bguse");
  } else {
    services::PlaySound("think" + std::to_string(platform::Random(7)), "bguse");
  }
  // Only the first choice on each question reaches the score, right or wrong; later choices still
  // play their sound.
  if (!answered_ && score_) score_->Answer(right);
  answered_ = true;
  // A wrong answer stays on the question so another choice can be tried.
  if (!right) return;
  ++position_;
  tim_chuti.SetEnabled(true);
}

// A step while the next question is on its way shows that one now.
void PoemPractice::Step(int delta) {
  if (questions_.empty()) return;
  // While the timer runs, the position already points at the next question. A forward step shows
  // that question early instead of skipping one, and a backward step cancels the timer and falls
  // through to the question just answered.
  if (tim_chuti.Enabled()) {
    tim_chuti.SetEnabled(false);
    if (delta > 0) {
      ShowQuestion();
      return;
    }
  }
  position_ += delta;
  ShowQuestion();
}

void PoemPractice::tim_chutiTimer() {
  // Disabled first, so the timer fires once for each right answer.
  tim_chuti.SetEnabled(false);
  ShowQuestion();
}

void PoemPractice::FormClose(platform::CloseAction& action) {
  // Stopped so that no tick shows a question on a closing form.
  tim_chuti.SetEnabled(false);
  if (score_) score_->Closed();
  if (auto* poems = dynamic_cast<Poems*>(App().FindForm("frmxgs"))) {
    Unpark(poems);
    guarded([&] { poems->Reselect(); });
  }
  action = platform::CloseAction::Free;
}

}  // namespace chinese
