/*
 * Runs a multiple-choice quiz from a question bank file of one category. The combo's index picks
 * the file, LoadQuestions fills LVList and shuffles the row numbers into order_, and ShowQuestion
 * hands the row at position_ to the movie. Answer counts the reply, moves position_ on and arms
 * tim_chuti, whose tick shows the right key after a wrong reply and then asks the next question.
 * The answered_ flag allows one answer per question, and closing_ stops timer and combo callbacks
 * once the form is closing.
 */
#include "activities/chinese/ComprehensiveQuiz.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/Guard.h"
#include "platform/Random.h"
#include "services/ContentReader.h"
#include "services/Letters.h"
#include "services/Shell.h"
#include "services/Sound.h"
#include "services/WindowPlacement.h"
#include "services/WrongAnswerBox.h"

namespace chinese {

using platform::App;
using platform::guarded;

namespace {

// The combo's index becomes part of the bank's file name: with subject_ "语文", picking "识字" (index
// 2) loads "语文2.xml".
constexpr const char* Categories[] = {"全部类别", "汉语拼音", "识字", "词语"};
// The columns of a question: Topic is the caption, the rest sub-items.
constexpr const char* Fields[] = {"strkey", "Pic",  "stra",  "strb",
                                  "strc",   "strd", "speak", "sndpath"};
enum Field { Key, Pic, ChoiceA, ChoiceB, ChoiceC, ChoiceD, SpeakName, SoundFolder };
// Milliseconds between a right answer and the next question.
constexpr int RightPause = 1000;
constexpr int DesignFontSize = 12;
const std::string Title = "[ 综合练习 ] 说明！";

// Maps the Hint an opener gives to the form that gets shown again on close.
struct Opener {
  const char* hint;
  const char* form;
};
constexpr Opener Openers[] = {{"数学", "frmsxly"}, {"语文", "frmywtd"}, {"英语", "frmyygj"}};

}  // namespace

// The score keeper writes its totals into the movie's txt_total, txt_right and txt_wrong fields.
ComprehensiveQuiz::ComprehensiveQuiz()
    : ActivityForm("frmzhlx"),
      cmblist(this, "cmblist"),
      LVList(this, "LVList"),
      tim_chuti("tim_chuti", RightPause),
      score_(Flashbg, {"语文天地", "综合练习", "frmzhlx"},
             {"txt_total", "txt_right", "txt_wrong"}) {
  SetCaption("综合练习");
  SetColor(0x000000);
  cmblist.SetVisible(false);
  cmblist.SetFont({"微软雅黑", DesignFontSize, 0x0000FF, false});
  cmblist.OnChange = [this] { cmblistChange(); };
  LVList.Columns = {"Topic", "strkey", "Pic", "stra", "strb", "strc", "strd", "speak", "sndpath"};
  LVList.SetVisible(false);
  tim_chuti.OnTimer = [this] { tim_chutiTimer(); };
  Table().On("btnright", [this](const std::string&) { Answer(true); });
  Table().On("btn_wrong", [this](const std::string&) { Answer(false); });
  Table().On("speak", [this](const std::string&) { Speak(); });
  Table().On("btnexit", [this](const std::string&) { Close(); });
}

void ComprehensiveQuiz::FormCreate() {
  LoadMovie();
  services::ApplyScreenMode(*this);
  subject_.clear();
  ApplyFlickerFree();
  PlaceCategoryList();
  InstallRightClickFilter();
}

// Placed like any control on the stage; in full screen on a wide screen two
// pixels further right; the font grows with the stage.
void ComprehensiveQuiz::PlaceCategoryList() {
  guarded([&] {
    services::PlaceScaled(cmblist, 685, 26, 61, 22);
    const auto& shell = services::Shell();
    // Wide means an aspect ratio of at least 16:10. At 1920x1080, 19200 >= 17280 holds; at
    // 1024x768, 10240 >= 12288 does not.
    bool wide = App().ScreenWidth() * 10 >= App().ScreenHeight() * 16;
    if (shell.ScreenMode != "NotFullScreen" && wide) cmblist.SetLeft(cmblist.Left() + 2);
    platform::Font font = cmblist.GetFont();
    // Integer scaling: a 480 stage gives 12*480/480+1 = 13, and a 768 stage gives 9216/480 = 19,
    // plus 1, so 20.
    font.size = DesignFontSize * shell.StageHeight / 480 + 1;
    cmblist.SetFont(font);
  });
}

void ComprehensiveQuiz::FormShow() {
  services::ApplyScreenMode(*this);
  StopBackgroundMusic();
  score_.Opened();
  // Every showing starts with zero counts, and the subject is always 语文 whatever Hint is set.
  score_.Zero();
  subject_ = "语文";
  guarded([&] {
    Flashbg.SetVariable("strtype", subject_);
    Flashbg.SetVariable("bmyshow", "0");
  });
  guarded([&] { score_.HandCounts(); });
  guarded([&] {
    cmblist.SetItems({std::begin(Categories), std::end(Categories)});
    cmblist.SetItemIndex(0);
    cmblist.SetVisible(true);
    cmblist.BringToFront();
  });
  // Loads the bank for index 0 and asks its first question.
  cmblistChange();
  FocusMovie();
}

// A new category starts at its first question; a pause still pending goes
// with the question it belonged to. The counts stay.
void ComprehensiveQuiz::cmblistChange() {
  // Setting items or closing can fire OnChange. Once closing, no bank is loaded and no question is
  // asked.
  if (closing_) return;
  tim_chuti.SetEnabled(false);
  // Clearing the -1 mark means a wrong-answer dialog still due from the old bank is not shown.
  tim_chuti.Tag = 0;
  tim_chuti.SetInterval(RightPause);
  guarded([&] { score_.HandCounts(); });
  // With no item selected, ItemIndex is negative, so bank 0 is used.
  int index = std::max(0, cmblist.ItemIndex());
  LoadQuestions(App().AppDir() + "Data\\XML\\zhlx\\" + subject_ + std::to_string(index) + ".xml");
  position_ = 0;
  ShowQuestion();
}

void ComprehensiveQuiz::LoadQuestions(const std::string& file) {
  LVList.ClearRows();
  order_.clear();
  std::vector<int> pending;
  guarded([&] {
    services::XmlDocument document;
    // A missing or unreadable file leaves no rows, and ShowQuestion then says so and closes.
    if (!document.LoadFile(file)) return;
    for (pugi::xml_node node : document.Root().children("list")) {
      platform::ListViewItem row;
      row.caption = services::DecodeField(node.attribute("Topic").value());
      for (const char* field : Fields) {
        row.subItems.push_back(services::DecodeField(node.attribute(field).value()));
      }
      // The row's index is taken before AddRow, so it is the position the row will have.
      pending.push_back(static_cast<int>(LVList.Rows().size()));
      LVList.AddRow(std::move(row));
    }
  });
  platform::Randomize();
  // Picks one of the remaining rows at random and removes it, so each row appears exactly once.
  // From pending {0,1,2}, k=1 gives order_ {1} and leaves {0,2}.
  while (!pending.empty()) {
    int k = platform::Random(static_cast<int>(pending.size()));
    order_.push_back(pending[static_cast<std::size_t>(k)]);
    pending.erase(pending.begin() + k);
  }
}

void ComprehensiveQuiz::ShowQuestion() {
  guarded([&] {
    // A wrong-answer box still open from the last question is closed before the next one appears.
    platform::Form* box = App().FindForm("frminfo");
    if (box && box->Visible()) box->Close();
  });
  if (order_.empty()) {
    // Nothing to ask: one word, and back to the menu.
    App().MessageBox(this, "这一类还没有练习题，请换一类再来吧！", Title,
                     platform::MessageIcon::Information);
    Close();
    return;
  }
  // OK replays the same shuffled order from the start with zeroed counts. Any other reply closes
  // the form.
  if (position_ >= order_.size()) {
    int answer = App().MessageBox(
        this,
        "小朋友，你已经完成本类型的练习了。\r\r是否继续练习呢？\r\r点击[确定]，可重新练习，"
        "点击[取消]，将退出本练习！",
        Title, platform::MessageIcon::Question, platform::MessageButtons::OkCancel);
    if (answer != platform::mrOk) {
      Close();
      return;
    }
    position_ = 0;
    score_.Zero();
    guarded([&] { score_.HandCounts(); });
  }
  int index = order_[position_];
  LVList.SetItemIndex(index);
  const platform::ListViewItem& row = LVList.Rows()[static_cast<std::size_t>(index)];
  const std::vector<std::string>& f = row.subItems;
  guarded([&] {
    Flashbg.SetVariable("Topic", row.caption);
    Flashbg.SetVariable("strkey", f[Key]);
    // Only a plain content name becomes a picture URL. Otherwise Pic is set empty.
    bool picture = !f[Pic].empty() && services::IsSafeContentName(f[Pic]);
    Flashbg.SetVariable(
        "Pic", picture ? services::Shell().AppDirUrl + "DATA/picture/zhlx/" + f[Pic] + ".jpg" : "");
    Flashbg.SetVariable("stra", f[ChoiceA]);
    Flashbg.SetVariable("strb", f[ChoiceB]);
    Flashbg.SetVariable("strc", f[ChoiceC]);
    Flashbg.SetVariable("strd", f[ChoiceD]);
    Flashbg.SetVariable("speak", f[SpeakName]);
    // Rewinds the movie to its first frame, so it starts over with the variables just set.
    Flashbg.TCallFrame("_root", 0);
    Flashbg.Play();
  });
  // Opens the question for exactly one Answer.
  answered_ = false;
  score_.Asked(row.caption);
  Speak();
}

void ComprehensiveQuiz::Answer(bool right) {
  // Ignores a second click on the same question and any click when there is no current question.
  if (answered_ || order_.empty() || position_ >= order_.size()) return;
  answered_ = true;
  // Kept because position_ moves on next, and the timer still needs the row of the reply for its
  // key.
  answeredRow_ = order_[position_];
  services::PlayFeedback(services::kFeedbackWrong4, right);
  score_.Count(right);
  // Advanced now, so the tick's ShowQuestion asks the next row. After the last row this reaches
  // order_.size(), and the end prompt follows.
  ++position_;
  if (!right) {
    // A wrong reply is marked with Tag -1 and a 1 ms interval, so the key shows almost at once. A
    // right reply waits RightPause.
    tim_chuti.Tag = -1;
    tim_chuti.SetInterval(1);
  }
  tim_chuti.SetEnabled(true);
}

// A sound named by the content is played only from inside its folder.
void ComprehensiveQuiz::Speak() {
  // ShowQuestion sets ItemIndex, so this replays the current question's prompt.
  int index = LVList.ItemIndex();
  if (index < 0 || index >= static_cast<int>(LVList.Rows().size())) return;
  const std::vector<std::string>& f = LVList.Rows()[static_cast<std::size_t>(index)].subItems;
  const std::string& name = f[SpeakName];
  const std::string& folder = f[SoundFolder];
  if (name.empty() || !services::IsSafeContentName(name)) return;
  // An empty folder is allowed. A folder that is given must be a plain name too.
  if (!folder.empty() && !services::IsSafeContentName(folder)) return;
  guarded([&] { services::PlaySound(name, folder); });
}

void ComprehensiveQuiz::tim_chutiTimer() {
  // Disabled first, so each answer gets exactly one tick. The interval is set back to RightPause
  // for the next right answer.
  tim_chuti.SetEnabled(false);
  guarded([&] { score_.HandCounts(); });
  if (tim_chuti.Tag == -1) {
    tim_chuti.Tag = 0;
    tim_chuti.SetInterval(RightPause);
    if (answeredRow_ >= 0) {
      services::ShowWrongAnswer(
          services::UpperCase(LVList.Rows()[static_cast<std::size_t>(answeredRow_)].subItems[Key]));
    }
  }
  // Closed while the dialog was up (a script can do that): nothing more to ask.
  if (!App().Alive(this) || closing_) return;
  ShowQuestion();
}

// Compares Hint against each subject. An unknown Hint gives "frmMain".
std::string ComprehensiveQuiz::OpenerName() const {
  for (const Opener& opener : Openers) {
    if (Hint() == opener.hint) return opener.form;
  }
  return "frmMain";
}

// An opener that is not in the program yet leaves the main menu to come back to.
void ComprehensiveQuiz::FormClose(platform::CloseAction& action) {
  // Set before anything else, so a tick or combo change that comes during closing does nothing.
  closing_ = true;
  tim_chuti.SetEnabled(false);
  score_.Closed();
  platform::Form* opener = App().FindForm(OpenerName());
  if (!opener) opener = App().FindForm("frmMain");
  Unpark(opener);
  ResumeBackgroundMusic();
  services::StopSound();
  // The form frees itself on close, so each opening builds a new one.
  action = platform::CloseAction::Free;
}

}  // namespace chinese
