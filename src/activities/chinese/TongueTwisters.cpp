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

services::ListPlayerValues TwisterValues() {
  services::ListPlayerValues values;
  values.caption = "绕口令";
  values.listFile = "Data\\XML\\绕口令.xml";
  values.itemFolder = "rkl";
  values.playerDesign = {73, 84, 456, 342};
  values.movieReveal = 20;
  values.playerReveal = 20;
  values.listColor = 5263440;
  values.firstText = "已经是第一个学习内容！";
  values.lastText = "已经是最后一个学习内容！\r\r您可以通过右上方的［目录］按钮进行浏览学习！";
  values.endIcon = platform::MessageIcon::Warning;
  values.itemCommands = false;
  return values;
}

}  // namespace

TongueTwisters::TongueTwisters() : ListPlayer("frmrkl", TwisterValues()) {
  Table().On("btnexit", [this](const std::string&) { Close(); });
  Table().On("btnprev", [this](const std::string&) { Getrec("prior"); });
  Table().On("btnnext", [this](const std::string&) { Getrec("next"); });
  Table().On("btnplay", [this](const std::string&) { Reselect(); });
  Table().On("btnmulu",
             [this](const std::string&) { services::OpenCatalogue(*this, CatalogueKey); });
}

void TongueTwisters::FormCreate() {
  LoadMovie();
  if (platform::Form* main = App().MainForm()) {
    lbList.SetBounds(0, 0, lbList.Width(), main->ClientHeight());
  }
  ApplyFlickerFree();
  InstallMessageHook();
  InstallRightClickFilter();
}

void TongueTwisters::FormShow() {
  services::ApplyScreenMode(*this);
  InstallMessageHook();
  LoadList();
  StopBackgroundMusic();
  SelectFirst();
  guarded([&] {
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
    Flashbg.SetVariable("str_biaoti", "【 " + lbList.Item(CurrentIndex()) + " 】");
    Flashbg.TCallFrame("_root", 0);
  });
}

void TongueTwisters::FormClose(platform::CloseAction& action) {
  DestroyPlayer();
  RemoveMessageHook();
  Unpark(App().FindForm("frmywtd"));
  ResumeBackgroundMusic();
  action = platform::CloseAction::Free;
}

}  // namespace chinese
