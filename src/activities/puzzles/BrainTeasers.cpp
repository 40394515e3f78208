/*
 * Runs the brain-teaser and riddle collections on one form, told apart only by its caption.
 * Riddles() compares the caption, so it must be set before FormShow, which uses it to pick both
 * the content file and the settings section, JZW or CMY. FormShow loads the items, fills the
 * number list with 1 to N, restores the saved place and shows that item. ShowItem hands the chosen
 * item's answer and question to the movie, and Step moves the list by one. FormClose writes the
 * list's index back under "icur" for the next opening.
 */
#include "activities/puzzles/BrainTeasers.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "services/ContentReader.h"
#include "services/Shell.h"
#include "services/WindowPlacement.h"

namespace puzzles {

using platform::App;
using platform::guarded;

namespace {

constexpr const char* TeasersCaption = "急转弯";
constexpr const char* RiddlesCaption = "猜谜语";
// The tables keep a line break of a question as this mark.
constexpr const char* LineMark = "／";

// Turns each mark into a "\r" line break: "A／B／C" becomes "A\rB\rC", and text without the mark
// comes back unchanged. The search resumes one full mark length past each hit, measured in bytes.
std::string WithLineBreaks(const std::string& text) {
  const std::string mark = LineMark;
  std::string lines;
  std::size_t from = 0;
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, from)) {
    lines += text.substr(from, at - from) + "\r";
    from = at + mark.size();
  }
  return lines + text.substr(from);
}

}  // namespace

BrainTeasers::BrainTeasers() : ActivityForm("frmjzw"), cmbnumber(this, "cmbnumber") {
  SetCaption(TeasersCaption);
  SetColor(0x000000);
  SetClientWidth(742);
  SetClientHeight(345);
  cmbnumber.SetBounds(678, 20, 33, 24);
  cmbnumber.SetFont({"微软雅黑", 9, 0x000000, false});
  cmbnumber.OnClick = [this] { ShowItem(); };
  Table().On("btnexit", [this](const std::string&) { Close(); });
  Table().On("btnprio", [this](const std::string&) { Step(-1); });
  Table().On("btnnext", [this](const std::string&) { Step(1); });
  Table().On("btnspeek", [](const std::string&) {});
}

void BrainTeasers::FormCreate() {
  LoadMovie();
  InstallRightClickFilter();
}

void BrainTeasers::FormShow() {
  services::ApplyScreenMode(*this);
  // Built at each showing with the caption of that moment, so the journal names the collection
  // actually open.
  score_ = std::make_unique<services::ScoreKeeper>(
      Flashbg, services::JournalActivity{"益智训练营", Caption(), "frmjzw"},
      services::ScoreNames{});
  score_->Opened();
  LoadItems();
  // Stays 0 when there is no settings file or reading fails, so the first item opens.
  int saved = 0;
  guarded([&] {
    if (services::Shell().SettingsIni)
      saved = services::Shell().SettingsIni->ReadInteger(Section(), "icur", 0);
  });
  std::vector<std::string> numbers;
  for (std::size_t i = 1; i <= items_.size(); ++i) numbers.push_back(std::to_string(i));
  cmbnumber.SetItems(numbers);
  // A saved place that is negative, garbage or past the end opens item 1.
  cmbnumber.SetItemIndex(saved >= 0 && saved < cmbnumber.Count() ? saved : 0);
  ShowItem();
  guarded([&] { Flashbg.SetVariable("timutype", Caption()); });
  guarded([&] { Flashbg.TCallFrame("_root", 0); });
  guarded([&] { Flashbg.Play(); });
  PlaceNumberList();
  FocusMovie();
}

bool BrainTeasers::Riddles() const {
  return Caption() == RiddlesCaption;
}

std::string BrainTeasers::Section() const {
  return Riddles() ? "CMY" : "JZW";
}

// The collection ends at its last row, so every number offered has an item.
void BrainTeasers::LoadItems() {
  items_.clear();
  guarded([&] {
    std::string file =
        App().AppDir() + "Data\\XML\\" + (Riddles() ? RiddlesCaption : TeasersCaption) + ".xml";
    std::vector<std::string> topics = services::LoadDecodedList(file, "list", "Topic");
    std::vector<std::string> hints = services::LoadDecodedList(file, "list", "Hint");
    std::vector<std::string> answers = services::LoadDecodedList(file, "list", "Answer");
    for (std::size_t i = 0; i < topics.size(); ++i) {
      // Rows without a question are dropped, so an item's number counts only the rows that have
      // one.
      if (topics[i].empty()) continue;
      std::string topic = WithLineBreaks(topics[i]);
      // A hint follows the question on its own line: question "A／B" with hint "H" becomes
      // "A\rB\rH". A missing answer stays empty.
      if (i < hints.size() && !hints[i].empty()) topic += "\r" + hints[i];
      items_.push_back({topic, i < answers.size() ? answers[i] : ""});
    }
  });
}

// Placed like any control on the stage; in full screen on a wide screen two
// pixels further right. Small window-mode stages keep the design font size.
void BrainTeasers::PlaceNumberList() {
  guarded([&] {
    services::PlaceScaled(cmbnumber, 678, 20, 33, 24);
    const auto& shell = services::Shell();
    // At least 16:10. 1920x1080 gives 19200 >= 17280 and counts as wide; 1024x768 gives 10240 <
    // 12288 and does not.
    bool wide = App().ScreenWidth() * 10 >= App().ScreenHeight() * 16;
    if (shell.ScreenMode == "FullScreen" && wide) cmbnumber.SetLeft(cmbnumber.Left() + 2);
    platform::Font font = cmbnumber.GetFont();
    // The size steps by whole multiples of 480 in stage height: 480 to 959 keeps 9, 960 gives 18,
    // and anything under 480 still gets 9.
    font.size = 9 * std::max(1, shell.StageHeight / 480);
    cmbnumber.SetFont(font);
  });
}

void BrainTeasers::ShowItem() {
  // A click beside the rows selects nothing; the first item stands in.
  if (cmbnumber.ItemIndex() < 0 && cmbnumber.Count() > 0) cmbnumber.SetItemIndex(0);
  int index = cmbnumber.ItemIndex();
  Item item;
  if (index >= 0 && index < static_cast<int>(items_.size())) item = items_[index];
  guarded([&] { Flashbg.SetVariable("lblkey", "【 " + item.answer + " 】"); });
  guarded([&] { Flashbg.SetVariable("txttopic", " " + item.topic + " "); });
  // The number recorded is the one the list shows, index plus one; an item with an empty question
  // records nothing.
  if (score_ && !item.topic.empty()) score_->Asked(std::to_string(index + 1));
}

void BrainTeasers::Step(int delta) {
  int index = cmbnumber.ItemIndex();
  int target = index + delta;
  // The list's count bounds the move. Going back from item 1, or forward from the last item, shows
  // only a message and keeps the place.
  if (target < 0 || target >= cmbnumber.Count()) {
    App().MessageBox(this, delta < 0 ? "当前已经是第一题！" : "当前已经是最后一题！",
                     "[ " + Caption() + " ] 说明！", platform::MessageIcon::Information);
    return;
  }
  cmbnumber.SetItemIndex(target);
  ShowItem();
}

void BrainTeasers::FormClose(platform::CloseAction& action) {
  guarded([&] {
    if (services::Shell().SettingsIni)
      services::Shell().SettingsIni->WriteInteger(Section(), "icur", cmbnumber.ItemIndex());
  });
  cmbnumber.Clear();
  if (score_) score_->Closed();
  Unpark(App().FindForm("frmyzxly"));
  action = platform::CloseAction::Free;
}

}  // namespace puzzles
