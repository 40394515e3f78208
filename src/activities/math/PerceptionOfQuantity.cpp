/*
 * Runs a practice from an XML question file. LoadQuestions copies each list node into a hidden
 * list view and draws a random order of row numbers. Serve hands the row at position_ to the
 * movie, Answered counts the reply and starts the timer, and the timer's firing serves the next
 * row. type_ is set only while a practice runs, and onShow_ holds the row on show, or -1 when no
 * answer may count. After the last row the child is asked to start again or leave.
 */
#include "activities/math/PerceptionOfQuantity.h"

#include "platform/Application.h"
#include "platform/Guard.h"
#include "platform/Random.h"
#include "services/ContentReader.h"
#include "services/Letters.h"
#include "services/Shell.h"
#include "services/Sound.h"
#include "services/WindowPlacement.h"

namespace math {

using platform::App;
using platform::guarded;

namespace {

constexpr int kNextQuestionMs = 2000;
constexpr const char* kType = "LDGZ_DS";
constexpr const char* kCaption = "[ 量的感知 ] 说明！";
constexpr const char* kGoAgain =
    "小朋友，你已经完成本类型的练习了。\r\r是否继续练习呢？\r\r"
    "点击[确定]，可重新开始，点击[取消]，将退出本练习！";
constexpr const char* kNothingToServe = "没有找到量的感知的题目，请重新安装题库。";
// Attribute 0 becomes the row's caption, and attributes 1..6 become its sub-items 0..5, which
// kKey, kPicture and kFirstOption index.
constexpr const char* kAttributes[] = {"Topic", "strkey", "Pic", "stra", "strb", "strc", "strd"};
constexpr const char* kOptionNames[] = {"stra", "strb", "strc", "strd"};

// Sub-items of a row: 0 the key, 1 the picture, 2..5 the options.
constexpr std::size_t kKey = 0;
constexpr std::size_t kPicture = 1;
constexpr std::size_t kFirstOption = 2;

// A missing sub-item reads as an empty string.
const std::string& SubItem(const platform::ListViewItem& row, std::size_t index) {
  static const std::string none;
  return index < row.subItems.size() ? row.subItems[index] : none;
}

}  // namespace

PerceptionOfQuantity::PerceptionOfQuantity()
    : ActivityForm("frmldgz"),
      LVList(this, "LVList"),
      tim_chuti("tim_chuti", kNextQuestionMs),
      rightOption_(*this),
      score_(Flashbg, {"数学乐园", "量的感知", "frmldgz"},
             {"txt_total", "txt_right", "txt_wrong"}) {
  SetCaption("量的感知");
  SetColor(0x000000);
  SetClientWidth(596);
  SetClientHeight(424);
  LVList.Columns = {"Topic", "strkey", "Pic", "stra", "strb", "strc", "strd"};
  LVList.SetVisible(false);
  tim_chuti.OnTimer = [this] { tim_chutiTimer(); };
  Table().On("btn_type", [this](const std::string&) { Begin(); });
  Table().On("btnright", [this](const std::string&) { Answered(true); });
  Table().On("btn_wrong", [this](const std::string&) { Answered(false); });
  Table().On("btntopic", [this](const std::string&) { SpeakQuestion(); });
  Table().On("btnautoread",
             [this](const std::string& args) { autoRead_ = args == "0" ? "0" : "1"; });
  Table().On("btnexit", [this](const std::string&) { Close(); });
}

void PerceptionOfQuantity::FormCreate() {
  LoadMovie();
  InstallRightClickFilter();
}

void PerceptionOfQuantity::FormShow() {
  services::ApplyScreenMode(*this);
  ApplyFlickerFree();
  score_.Opened();
  score_.HandCounts();
  autoRead_ = "1";
  guarded([&] { Flashbg.SetVariable("bautoread", autoRead_); });
  // No question is served here; the practice starts when the movie sends btn_type.
  guarded([&] { Flashbg.TCallFrame("_root", 0); });
  StopBackgroundMusic();
  FocusMovie();
}

void PerceptionOfQuantity::Begin() {
  // A question already on its way would be served twice.
  tim_chuti.SetEnabled(false);
  rightOption_.Drop();
  // Undoes the 1 ms interval a wrong answer may have left.
  tim_chuti.SetInterval(kNextQuestionMs);
  // Answers count nothing until Serve puts a row on show.
  onShow_ = -1;
  score_.Zero();
  score_.HandCounts();
  LoadQuestions();
  bool any = false;
  // Checks every row, so the Serve loop below has at least one row it can stop at.
  for (int row : order_) any = any || Servable(row);
  if (!any) {
    // Nothing to serve: one notice, and the practice does not start.
    type_.clear();
    App().MessageBox(this, kNothingToServe, kCaption, platform::MessageIcon::Information);
    return;
  }
  type_ = kType;
  position_ = 0;
  Serve();
}

// The order takes Random(entries left) out of the pool each time, so the
// draws fix it.
void PerceptionOfQuantity::LoadQuestions() {
  // Rows and order are rebuilt on every Begin; if the file does not load, both stay empty and
  // Begin shows the notice.
  LVList.ClearRows();
  order_.clear();
  std::vector<int> pool;
  guarded([&] {
    services::XmlDocument document;
    if (!document.LoadFile(App().AppDir() + "Data\\XML\\LDGZ_DS.xml")) return;
    for (pugi::xml_node node : document.Root().children("list")) {
      platform::ListViewItem row;
      row.caption = services::DecodeField(node.attribute(kAttributes[0]).value());
      for (int i = 1; i < 7; ++i)
        row.subItems.push_back(services::DecodeField(node.attribute(kAttributes[i]).value()));
      pool.push_back(static_cast<int>(LVList.Rows().size()));
      LVList.AddRow(std::move(row));
    }
  });
  // Example: with pool 0, 1, 2, draws of 1, 0 and 0 take rows 1, 0 and then 2, so the order is 1,
  // 0, 2.
  while (!pool.empty()) {
    int pick = platform::Random(static_cast<int>(pool.size()));
    order_.push_back(pool[static_cast<std::size_t>(pick)]);
    pool.erase(pool.begin() + pick);
  }
}

// A row is served only with a picture whose name stays inside the picture folder.
bool PerceptionOfQuantity::Servable(int row) const {
  const std::string& picture = SubItem(LVList.Rows()[static_cast<std::size_t>(row)], kPicture);
  return services::IsSafeContentName(picture);
}

void PerceptionOfQuantity::Serve() {
  while (true) {
    // At the end of the order the child chooses: OK starts over at position 0, while Cancel closes
    // the form and nothing is served. Rows whose picture is refused are stepped over.
    if (position_ >= order_.size() && !AskToGoAgain()) return;
    if (Servable(order_[position_])) break;
    ++position_;
  }
  int index = order_[position_];
  LVList.SetItemIndex(index);
  const platform::ListViewItem& row = LVList.Rows()[static_cast<std::size_t>(index)];
  guarded([&] { Flashbg.SetVariable("Topic", row.caption); });
  guarded([&] { Flashbg.SetVariable("strkey", SubItem(row, kKey)); });
  // The picture name becomes a URL; name p1 gives DATA/picture/LDGZ/p1.jpg under the application
  // directory.
  guarded([&] { Flashbg.SetVariable("Pic", PictureUrl(SubItem(row, kPicture))); });
  for (std::size_t i = 0; i < 4; ++i) {
    guarded([&] { Flashbg.SetVariable(kOptionNames[i], SubItem(row, kFirstOption + i)); });
  }
  guarded([&] { Flashbg.SetVariable("bautoread", autoRead_); });
  guarded([&] { Flashbg.GotoFrame(3); });
  guarded([&] { Flashbg.Play(); });
  // Set once the movie has the question, so the next reply counts.
  onShow_ = index;
  score_.Asked(row.caption);
  if (autoRead_ == "1") SpeakQuestion();
}

// False when the child leaves: the form closes.
bool PerceptionOfQuantity::AskToGoAgain() {
  int answer = App().MessageBox(this, kGoAgain, kCaption, platform::MessageIcon::Question,
                                platform::MessageButtons::OkCancel);
  if (answer != platform::mrOk) {
    type_.clear();
    Close();
    return false;
  }
  position_ = 0;
  score_.Zero();
  score_.HandCounts();
  return true;
}

// One answer per question on show; answers with none on show count nothing.
void PerceptionOfQuantity::Answered(bool right) {
  if (onShow_ < 0) return;
  const platform::ListViewItem& row = LVList.Rows()[static_cast<std::size_t>(onShow_)];
  onShow_ = -1;
  services::PlayFeedback(services::kFeedbackWrong5, right);
  score_.Count(right);
  // Moves on whatever the reply, so the next Serve takes the following row.
  ++position_;
  if (!right) {
    // A key outside a to d has no option to show: the next question comes at once.
    std::string key = services::UpperCase(SubItem(row, kKey));
    if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'D')
      rightOption_.Hold(SubItem(row, kFirstOption + static_cast<std::size_t>(key[0] - 'A')));
    // A wrong answer fires the timer after 1 ms instead of 2000; whether a question follows then
    // is left to ShowHeld.
    tim_chuti.SetInterval(1);
  }
  tim_chuti.SetEnabled(true);
}

void PerceptionOfQuantity::tim_chutiTimer() {
  tim_chuti.SetEnabled(false);
  tim_chuti.SetInterval(kNextQuestionMs);
  if (!rightOption_.ShowHeld()) return;
  // An empty type_ means the practice has stopped, either because no row was servable or because
  // the child left, so nothing is served.
  if (type_.empty()) return;
  score_.HandCounts();
  Serve();
}

void PerceptionOfQuantity::SpeakQuestion() {
  int index = LVList.ItemIndex();
  // ItemIndex is the row Serve last selected; an index outside the rows reads nothing.
  if (index < 0 || index >= static_cast<int>(LVList.Rows().size())) return;
  const std::string& topic = LVList.Rows()[static_cast<std::size_t>(index)].caption;
  if (services::IsSafeContentName(topic)) services::PlaySound(topic, "biaoti");
}

std::string PerceptionOfQuantity::PictureUrl(const std::string& name) const {
  return services::Shell().AppDirUrl + "DATA/picture/LDGZ/" + name + ".jpg";
}

void PerceptionOfQuantity::FormClose(platform::CloseAction& action) {
  tim_chuti.SetEnabled(false);
  score_.Closed();
  LoadIdleMovie();
  Unpark(App().FindForm("frmsxly"));
  ResumeBackgroundMusic();
  services::StopSound();
  action = rightOption_.CloseAction();
}

}  // namespace math
