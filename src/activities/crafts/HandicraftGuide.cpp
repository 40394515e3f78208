/*
 * Shows a craft step by step in the movie, reading its steps from one XML file whose craft names
 * fill a hidden list box. ShowCraft loads the chosen craft's step pictures and texts into fixed
 * arrays and sets steps_. HandStep sends the step at stepIndex_ to the movie. Movie buttons arrive
 * through Table() and drive Getrec, Restart and the catalogue. The catalogue runs inside the
 * movie, and Listindex reads the chosen row back from it.
 */
#include "activities/crafts/HandicraftGuide.h"

#include "platform/Application.h"
#include "platform/Guard.h"
#include "services/Shell.h"
#include "services/WindowPlacement.h"

namespace crafts {

using platform::App;
using platform::guarded;

namespace {

constexpr const char* kContentFile = "Data\\XML\\一起做手工.xml";
constexpr const char* kCaption = "[ 一起做手工 ] 学习说明！";
constexpr const char* kFirstStep = "这已经是本手工的第一步了！";
constexpr const char* kLastStep =
    "这已经是本手工的最后一步了！\r\r点击目录，可以学习其它手工的制作！";

// Characters, not bytes: a one-character instruction is as good as none.
std::size_t CharacterCount(const std::string& text) {
  std::size_t count = 0;
  // UTF-8 continuation bytes (10xxxxxx) are skipped, so "剪刀" counts 2 although it is 6 bytes.
  for (unsigned char c : text) count += (c & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

}  // namespace

HandicraftGuide::HandicraftGuide() : ActivityForm("frmyqzsg"), lbList(this, "lbList") {
  SetCaption("一起做手工");
  SetColor(0x000000);
  lbList.SetVisible(false);
  lbList.OnClick = [this] { lbListClick(); };
  Table().On("btnexit", [this](const std::string&) { Close(); });
  Table().On("btnprev", [this](const std::string&) { Getrec("prior"); });
  Table().On("btnnext", [this](const std::string&) { Getrec("next"); });
  Table().On("btnplay", [this](const std::string&) { Restart(); });
  Table().On("btnmulu", [this](const std::string&) { ShowCatalogue(); });
  Table().On("muluclose", [](const std::string&) {});
  Table().On("Listindex", [this](const std::string&) { Listindex(); });
}

void HandicraftGuide::FormCreate() {
  LoadMovie();
  services::ApplyScreenMode(*this);
  // ShowCraft in FormShow reads lbList and XMLRead, so the crafts must be loaded here first.
  LoadCrafts();
  ApplyFlickerFree();
  InstallRightClickFilter();
}

void HandicraftGuide::LoadCrafts() {
  craftIndex_ = 0;
  stepIndex_ = 0;
  guarded([&] {
    std::string file = App().AppDir() + kContentFile;
    XMLRead.LoadFile(file);
    lbList.Clear();
    lbList.SetItems(services::LoadPlainList(file, "list", "ChineseName"));
    lbList.SetItemIndex(0);
  });
}

void HandicraftGuide::FormShow() {
  ShowCraft(craftIndex_);
  FocusMovie();
}

// Reads the craft's steps up to the first one without its instruction, then
// shows its first step.
void HandicraftGuide::ShowCraft(int index) {
  guarded([&] {
    craftName_ = lbList.Item(index);
    // steps_ starts at the maximum so that a craft with all twelve instructions keeps 12; texts
    // for buzhou1..buzhou4 followed by an empty buzhou5 give steps_ = 4.
    steps_ = kMostSteps;
    // XML records count from 1, so craft index 0 reads "list[1]".
    std::string record = "list[" + std::to_string(index + 1) + "]";
    for (int n = 1; n <= kMostSteps; ++n) {
      std::string step = "buzhou" + std::to_string(n);
      pictures_[n - 1] = services::ReadNodeAttribute(XMLRead, record, step + "_pic");
      texts_[n - 1] = services::ReadNodeAttribute(XMLRead, record, step);
      if (CharacterCount(texts_[n - 1]) < 2) {
        steps_ = n - 1;
        break;
      }
    }
    stepIndex_ = 0;
    Flashbg.SetVariable("txtbiaoti", craftName_);
    HandStep();
  });
}

void HandicraftGuide::HandStep() {
  std::size_t step = static_cast<std::size_t>(stepIndex_);
  // Each variable is set in its own guard, so one that fails does not keep the others from being
  // sent.
  guarded([&] { Flashbg.SetVariable("str_pic", PicturePath(pictures_[step])); });
  guarded([&] { Flashbg.SetVariable("txtneirong", texts_[step]); });
  // Where the child is in the craft, for the step dots: "3/5".
  std::string place =
      steps_ > 0 ? std::to_string(stepIndex_ + 1) + "/" + std::to_string(steps_) : std::string();
  guarded([&] { Flashbg.SetVariable("txtbuzhou", place); });
  guarded([&] { Flashbg.TCallFrame("_root", 1); });
}

void HandicraftGuide::Getrec(const std::string& key) {
  if (key == "prior") {
    if (stepIndex_ == 0) return Warn(kFirstStep);
    --stepIndex_;
    HandStep();
  } else if (key == "next") {
    // With steps_ = 0, stepIndex_ 0 >= -1 holds, so "next" warns instead of moving.
    if (stepIndex_ >= steps_ - 1) return Warn(kLastStep);
    ++stepIndex_;
    HandStep();
  } else if (key == "iListIndex") {
    ShowCraft(craftIndex_);
  }
}

void HandicraftGuide::Restart() {
  // Setting 1 and then going back through "prior" always lands on step 0 and redraws it, whatever
  // step the child was on.
  stepIndex_ = 1;
  Getrec("prior");
}

void HandicraftGuide::ShowCatalogue() {
  std::string base = "file:///" + services::Shell().AppDirUrl;
  guarded([&] { Flashbg.SetVariable("strxml", base + "Data/XML/一起做手工.xml"); });
  guarded([&] { Flashbg.SetVariable("strpath", base + "Data/picture/yqzsg/"); });
  // Frame 2 holds the catalogue, and it reads the XML and picture folder passed just above.
  guarded([&] { Flashbg.GotoFrame(2); });
  guarded([&] { Flashbg.TCallFrame("_root", 3); });
}

// A row outside the list keeps the craft on show; either way the catalogue closes.
void HandicraftGuide::Listindex() {
  guarded([&] {
    int index = platform::StrToInt(Flashbg.GetVariable("iListIndex"));
    // An index the movie reports outside the list leaves craftIndex_ and the shown craft
    // unchanged.
    if (index < 0 || index >= lbList.Count()) return;
    craftIndex_ = index;
    lbList.SetItemIndex(index);
    lbListClick();
  });
  // This runs even when the guarded block returned early or failed, so the movie always goes back
  // to frame 1.
  guarded([&] { Flashbg.GotoFrame(1); });
}

void HandicraftGuide::lbListClick() {
  int row = lbList.ItemIndex();
  if (row < 0 || row >= lbList.Count()) return;
  craftIndex_ = row;
  ShowCraft(row);
}

void HandicraftGuide::Warn(const char* text) {
  App().MessageBox(this, text, kCaption, platform::MessageIcon::Warning);
}

// A picture name that is no plain file name names no picture.
std::string HandicraftGuide::PicturePath(const std::string& name) const {
  // A name rejected by IsSafeContentName gives an empty path, so the movie gets no picture for
  // that step.
  if (!services::IsSafeContentName(name)) return {};
  return services::Shell().AppDirUrl + "DATA/picture/yqzsg/" + name + ".jpg";
}

void HandicraftGuide::FormClose(platform::CloseAction& action) {
  LoadIdleMovie();
  // Closing hands the screen back to the frmwsqqs form and frees this one.
  Unpark(App().FindForm("frmwsqqs"));
  action = platform::CloseAction::Free;
}

}  // namespace crafts
