/*
 * Sets up the list-and-player base for tongue twisters. The movie's title variable follows the
 * list: the first row in 【 】 brackets on showing, the chosen row as it stands on selection, and
 * the current row in brackets on stepping. Stepping also restarts the movie. Closing returns to
 * the form named frmywtd.
 */
#include "activities/chinese/TongueTwisters.h"

#include "platform/Application.h"
#include "platform/Guard.h"
#include "services/Catalogue.h"
#include "services/WindowPlacement.h"

namespace chinese {

using platform::App;
using platform::guarded;

namespace {

constexpr const char* CatalogueKey = "绕口令";

const services::ListPlayerValues TwisterValues{
    .caption = "绕口令",
    .listFile = "Data\\XML\\绕口令.xml",
    .itemFolder = "rkl",
    .playerDesign = {73, 84, 456, 342},
    .listColor = 5263440,
    .firstText = "已经是第一个学习内容！",
    .lastText = "已经是最后一个学习内容！\r\r您可以通过右上方的［目录］按钮进行浏览学习！",
    .endIcon = platform::MessageIcon::Warning,
};

}  // namespace

TongueTwisters::TongueTwisters() : ListPlayer("frmrkl", TwisterValues) {
  AddSteppingCommands(CatalogueKey);
}

void TongueTwisters::FormShow() {
  services::ApplyScreenMode(*this);
  InstallMessageHook();
  LoadList();
  StopBackgroundMusic();
  SelectFirst();
  guarded([&] {
    // With an empty list the title is left unset, but the movie still restarts at its first frame.
    if (lbList.Count() > 0) Flashbg.SetVariable("str_biaoti", "【 " + lbList.Item(0) + " 】");
    Flashbg.TCallFrame("_root", 0);
  });
  FocusMovie();
}

std::string TongueTwisters::EndTitle() const {
  return "[ " + Caption() + " ] 说明！";
}

void TongueTwisters::Selected(int row) {
  guarded([&] { Flashbg.SetVariable("str_biaoti", lbList.Item(row)); });
}

void TongueTwisters::Stepped() {
  guarded([&] {
    // Stepping reads the base's current index, not a row passed in, and restarts the movie on the
    // new item.
    Flashbg.SetVariable("str_biaoti", "【 " + lbList.Item(CurrentIndex()) + " 】");
    Flashbg.TCallFrame("_root", 0);
  });
}

void TongueTwisters::FormClose(platform::CloseAction& action) {
  CloseBackTo(App().FindForm("frmywtd"), action);
}

}  // namespace chinese
