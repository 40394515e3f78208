/*
 * Builds the four-option word practice. Each show loads the English and Chinese lists from the XML
 * file named by the form's hint. Each question draws the prompt row and three other rows with
 * DrawPracticeQuestion, writes the options, hint, sound path and answer place into the movie, and
 * speaks the prompt. The movie's buttons choose the direction, switch the hint or report right or
 * wrong through the command table. The ScoreKeeper logs each question and each verdict, and
 * closing frees the form and brings the cards back.
 */
#include "activities/english/WordPractice.h"

#include <utility>

#include "activities/english/WordCards.h"
#include "platform/Application.h"
#include "platform/Guard.h"
#include "platform/Random.h"
#include "services/Shell.h"
#include "services/Sound.h"
#include "services/WindowPlacement.h"

namespace english {

using platform::App;
using platform::guarded;

namespace {

constexpr const char* BoxTitle = "[ 快乐练习 ] 练习说明！";
constexpr const char* TooFewWordsText =
    "单词表里的单词不到四个，还不能做练习。\r\r请点击［返回］回到单词学习。";

// Another row than x: above x in the lower half, else in the lower half.
int OtherRow(int x, int n, int h) {
  // When h < x the result is Random(h), which is below h and so below x. Otherwise it is
  // RandomRange(x + 1, n), which starts past x.
  return h < x ? platform::Random(h) : platform::RandomRange(x + 1, n);
}

}  // namespace

PracticeQuestion DrawPracticeQuestion(int p, int n) {
  const int h = n / 2;
  PracticeQuestion question;
  // k is the answer's place 0..3; the prompt row is swapped into rows[k] at the end.
  question.k = platform::Random(4);
  int a = platform::Random(n);
  // A first distractor equal to p is drawn again on the other side: past p when p is in the lower
  // half, else below h. For example, with n = 6, h = 3 and p = 1, it is redrawn from
  // RandomRange(2, 6).
  if (a == p) a = p < h ? platform::RandomRange(p + 1, n) : platform::Random(h);
  int b = platform::Random(n);
  // Moving b off a can land it on p, so the loop goes round again while b equals p.
  do {
    if (b == p) b = OtherRow(p, n, h);
    if (b == a) b = OtherRow(a, n, h);
  } while (b == p);
  int c = platform::Random(n);
  // The same for c, moved off p, a and b in turn, and drawn again while it equals a or p.
  do {
    if (c == p) c = OtherRow(p, n, h);
    if (c == a) c = OtherRow(a, n, h);
    if (c == b) c = OtherRow(b, n, h);
  } while (c == a || c == p);
  question.rows = {p, a, b, c};
  // The swap puts the prompt at place k and the row that was there at place 0. For example, k = 2
  // turns {p, a, b, c} into {b, a, p, c}.
  std::swap(question.rows[0], question.rows[static_cast<std::size_t>(question.k)]);
  return question;
}

WordPractice::WordPractice()
    : ActivityForm("frmkllx"),
      lbListChinese(this, "lbListChinese"),
      lbListEnglish(this, "lbListEnglish"),
      score_(Flashbg, {"英语广角", "快乐练习", "frmkllx"}, {}) {
  SetCaption("快乐练习");
  SetColor(0x000000);
  lbListChinese.SetVisible(false);
  lbListEnglish.SetVisible(false);
  Table().On("btnExit", [this](const std::string&) { Close(); });
  Table().On("btnhidehint", [this](const std::string&) { SetHint(false); });
  Table().On("btnshowhint", [this](const std::string&) { SetHint(true); });
  Table().On("btnword", [this](const std::string&) { SpeakWord(prompt_); });
  Table().On("btnEnglish", [this](const std::string&) { Ask(true); });
  Table().On("btnChinese", [this](const std::string&) { Ask(false); });
  Table().On("btn", [this](const std::string&) { Ask(englishFirst_); });
  Table().On("btnanswer", [this](const std::string& args) { Answered(args); });
}

void WordPractice::FormCreate() {
  LoadMovie();
  services::ApplyScreenMode(*this);
  // Randomize is called here and again before every question in MakeQuestion.
  platform::Randomize();
  InstallRightClickFilter();
}

// With fewer than four words there is no question to ask: the draw of three
// other rows would never end.
void WordPractice::FormShow() {
  ApplyFlickerFree();
  // Each show turns the hint on and asks English first, whatever the last practice used.
  score_.Opened();
  hint_ = true;
  englishFirst_ = true;
  guarded([&] {
    // The hint names the XML file. A name that fails IsSafeContentName leaves both lists as they
    // were.
    const std::string key = Hint();
    if (!services::IsSafeContentName(key)) return;
    const std::string file = App().AppDir() + "Data\\XML\\" + key + ".xml";
    XMLRead.LoadFile(file);
    lbListChinese.SetItems(services::LoadDecodedList(file, "list", "ChineseName"));
    lbListEnglish.SetItems(services::LoadDecodedList(file, "list", "EnglishName"));
  });
  // Unequal lengths are refused too, because MakeQuestion indexes both lists with the same rows.
  if (lbListEnglish.Count() < 4 || lbListChinese.Count() != lbListEnglish.Count()) {
    App().MessageBox(this, TooFewWordsText, BoxTitle, platform::MessageIcon::Information);
    FocusMovie();
    return;
  }
  guarded([&] {
    MakeQuestion(platform::Random(lbListEnglish.Count()));
    Flashbg.TCallFrame("_root", 0);
    Flashbg.Play();
  });
  FocusMovie();
}

// ---- commands ----

void WordPractice::Ask(bool englishFirst) {
  englishFirst_ = englishFirst;
  // With fewer than four English words, only the direction is recorded.
  if (lbListEnglish.Count() < 4) return;
  guarded([&] {
    MakeQuestion(platform::Random(lbListEnglish.Count()));
    // A new question jumps to frame 36, while a show starts the movie at frame 0.
    Flashbg.TCallFrame("_root", 36);
  });
}

void WordPractice::MakeQuestion(int p) {
  platform::Randomize();
  const int n = lbListChinese.Count();
  const PracticeQuestion question = DrawPracticeQuestion(p, n);
  // The direction picks which list gives the prompt and which gives the four options; a row means
  // the same word in both lists.
  const platform::ListBox& prompts = englishFirst_ ? lbListEnglish : lbListChinese;
  const platform::ListBox& options = englishFirst_ ? lbListChinese : lbListEnglish;
  prompt_ = prompts.Item(p);
  const char* names[] = {"btna", "btnb", "btnc", "btnd"};
  for (std::size_t i = 0; i < 4; ++i) {
    Flashbg.SetVariable(names[i], options.Item(question.rows[i]));
  }
  Flashbg.SetVariable("txthint", hint_ ? prompt_ : "");
  SpeakWord(prompt_);
  Flashbg.SetVariable("txtread",
                      services::Shell().AppDirUrl + "Data/sound/word/" + prompt_ + ".mp3");
  // The movie compares the chosen button with this digit 0..3.
  Flashbg.SetVariable("strkey", std::to_string(question.k));
  // The journal logs the English word whichever way the question is asked.
  score_.Asked(lbListEnglish.Item(p));
}

void WordPractice::SetHint(bool on) {
  hint_ = on;
  guarded([&] { Flashbg.SetVariable("txthint", on ? prompt_ : ""); });
}

// The movie's verdict on the child's choice.
void WordPractice::Answered(const std::string& args) {
  // Any other text from the movie counts nothing.
  if (args == "right" || args == "wrong") score_.Count(args == "right");
}

// ---- close ----

// A new practice is made at every opening, so this one goes.
void WordPractice::FormClose(platform::CloseAction& action) {
  score_.Closed();
  // The cards get their picture and spoken word back before this form is freed.
  if (auto* cards = dynamic_cast<WordCards*>(App().FindForm("frmkljdc"))) cards->Return();
  action = platform::CloseAction::Free;
}

}  // namespace english
