/*
 * Plays one idiom movie at a time from a list, through the list-and-player base configured by
 * IdiomValues. Selecting a row shows its title, explanation and example and reads the movie's
 * length from the kjframe attribute. The timliandu timer, started and stopped by the movie's auto
 * checkboxes, counts ticks and selects the next row when that length is nearly reached, wrapping
 * to the first row.
 */
#include "activities/chinese/Idioms.h"

#include "platform/Application.h"
#include "platform/Guard.h"
#include "services/Catalogue.h"
#include "services/ContentReader.h"
#include "services/WindowPlacement.h"

namespace chinese {

using platform::App;
using platform::guarded;

namespace {

constexpr const char* CatalogueKey = "学成语";

// designFields go to the base ListPlayer. itemCommands and the catalogue key let the movie's
// buttons step through the list.
const services::ListPlayerValues IdiomValues{
    .caption = "学成语",
    .listFile = "Data\\XML\\学成语.xml",
    .itemFolder = "cy",
    .playerDesign = {11, 78, 520, 390},
    .listColor = 5263440,
    .firstText = "当前已经是第一个学习内容了！",
    .lastText = "已经是最后一个学习内容，你可以通过［目录］按钮进行内容之间的快速浏览与学习！",
    .endIcon = platform::MessageIcon::Warning,
    .itemCommands = true,
};

}  // namespace

// The tick is one second, and Tag counts ticks since the last selection.
Idioms::Idioms() : ListPlayer("frmxcy", IdiomValues), timliandu("timliandu", 1000) {
  timliandu.OnTimer = [this] { timliandTimer(); };
  AddSteppingCommands(CatalogueKey);
  Table().On("chkAuto", [this](const std::string&) { StartAuto(); });
  Table().On("chkNotAuto", [this](const std::string&) { StopAuto(); });
}

void Idioms::FormShow() {
  services::ApplyScreenMode(*this);
  // Auto-play is off at every showing until the child turns it on.
  StopAuto();
  InstallMessageHook();
  StopBackgroundMusic();
  LoadList();
  SelectFirst();
  guarded([&] {
    if (lbList.Count() > 0) ShowTitle(0);
    Flashbg.TCallFrame("_root", 0);
  });
  FocusMovie();
}

std::string Idioms::EndTitle() const {
  return "青禾书童___提示！";
}

// Zeroing Tag here restarts the auto-play count for the newly selected idiom.
void Idioms::Selected(int row) {
  timliandu.Tag = 0;
  ShowTitle(row);
  const std::string query = "list[@ChineseName=\"" + lbList.Item(row) + "\"]";
  guarded([&] {
    Flashbg.SetVariable("str_jieshi", services::ReadNodeAttribute(XMLRead, query, "jieshi"));
    Flashbg.SetVariable("str_liju", services::ReadNodeAttribute(XMLRead, query, "liju"));
  });
  // Zeroed before the read, so a missing or non-numeric kjframe leaves 0.
  itemLength_ = 0;
  guarded([&] {
    itemLength_ = platform::StrToInt(services::ReadNodeAttribute(XMLRead, query, "kjframe"));
  });
}

void Idioms::Stepped() {
  ShowTitle(CurrentIndex());
  guarded([&] { Flashbg.TCallFrame("_root", 0); });
}

void Idioms::ShowTitle(int row) {
  guarded([&] { Flashbg.SetVariable("str_biaoti", "【" + lbList.Item(row) + "】"); });
}

void Idioms::StartAuto() {
  timliandu.Tag = 0;
  timliandu.SetEnabled(true);
}

void Idioms::StopAuto() {
  timliandu.SetEnabled(false);
  timliandu.Tag = 0;
}

// Moves on when the idiom's movie is about done: counted from the tick after
// a selection, so an item the child chose plays a tick longer than one the
// timer chose.
void Idioms::timliandTimer() {
  // Moves on two ticks before the movie's length: with itemLength_ 10, a child-chosen item moves
  // at Tag 8, after ticks 0 through 8.
  if (timliandu.Tag >= itemLength_ - 2 && lbList.Count() > 0) {
    // After the last row comes the first one again.
    int next = CurrentIndex() + 1 >= lbList.Count() ? 0 : CurrentIndex() + 1;
    timliandu.Tag = 0;
    guarded([&] {
      lbList.SetItemIndex(next);
      lbListClick();
    });
  }
  timliandu.Tag += 1;
}

void Idioms::FormClose(platform::CloseAction& action) {
  StopAuto();
  // Returns to the Chinese menu.
  CloseBackTo(App().FindForm("frmywtd"), action);
}

}  // namespace chinese
