#include "activities/chinese/KnowledgeClassroom.h"

#include "platform/Application.h"
#include "platform/Guard.h"
#include "services/Catalogue.h"
#include "services/WindowPlacement.h"

namespace chinese {

using platform::App;
using platform::guarded;

namespace {

constexpr const char* CatalogueKey = "知识大课堂";

services::ListPlayerValues KnowledgeValues() {
  services::ListPlayerValues values;
  values.caption = "知识大课堂";
  values.listFile = "Data\\XML\\知识大课堂.xml";
  values.itemFolder = "baike";
  values.playerDesign = {73, 84, 456, 342};
  values.movieReveal = 20;
  values.playerReveal = 20;
  values.listColor = 4934475;
  values.firstText = "当前已经是第一个学习内容了！";
  values.lastText =
      "已经是最后一个学习内容！\r\r你可以通过［目录］按钮进行内容之间的快速浏览与学习！";
  values.endIcon = platform::MessageIcon::Information;
  values.itemCommands = true;
  return values;
}

}  // namespace

KnowledgeClassroom::KnowledgeClassroom() : ListPlayer("frmzsdkt", KnowledgeValues()) {
  Table().On("btnexit", [this](const std::string&) { Close(); });
  Table().On("btnprev", [this](const std::string&) { Getrec("prior"); });
  Table().On("btnnext", [this](const std::string&) { Getrec("next"); });
  Table().On("btnplay", [this](const std::string&) { Reselect(); });
  Table().On("btnmulu",
             [this](const std::string&) { services::OpenCatalogue(*this, CatalogueKey); });
}

void KnowledgeClassroom::FormCreate() {
  LoadMovie();
  if (platform::Form* main = App().MainForm()) {
    lbList.SetBounds(0, 0, lbList.Width(), main->ClientHeight());
  }
  InstallMessageHook();
  InstallRightClickFilter();
}

void KnowledgeClassroom::FormShow() {
  services::ApplyScreenMode(*this);
  Tag = -1;
  ApplyFlickerFree();
  StopBackgroundMusic();
  InstallMessageHook();
  LoadList();
  SelectFirst();
  guarded([&] {
    Flashbg.SetVariable("str_biaoti", "【 " + lbList.Item(0) + " 】");
    Flashbg.TCallFrame("_root", 0);
  });
  FocusMovie();
}

void KnowledgeClassroom::Selected(int row) {
  ShowTitle(row);
}

void KnowledgeClassroom::Stepped() {
  ShowTitle(CurrentIndex());
  Flashbg.TCallFrame("_root", 0);
}

void KnowledgeClassroom::ShowTitle(int row) {
  guarded([&] { Flashbg.SetVariable("str_biaoti", "【 " + lbList.Item(row) + " 】"); });
}

void KnowledgeClassroom::FormClose(platform::CloseAction& action) {
  ResumeBackgroundMusic();
  DestroyPlayer();
  RemoveMessageHook();
  Unpark(App().MainForm());
  action = platform::CloseAction::Free;
}

}  // namespace chinese
