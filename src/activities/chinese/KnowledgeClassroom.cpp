/*
 * Shows a list of topics and plays the selected one in the base list player configured by
 * KnowledgeValues. Selecting a row only sets the movie's title. Stepping with the movie's commands
 * also rewinds the movie. Unlike the other list players here, it applies the flicker-free drawing
 * when shown rather than when created, and closing always returns to the main form.
 */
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

// designFields pass to the ListPlayer base, and itemCommands lets the movie's buttons step through
// the list.
const services::ListPlayerValues KnowledgeValues{
    .caption = "知识大课堂",
    .listFile = "Data\\XML\\知识大课堂.xml",
    .itemFolder = "baike",
    .playerDesign = {73, 84, 456, 342},
    .listColor = 4934475,
    .firstText = "当前已经是第一个学习内容了！",
    .lastText = "已经是最后一个学习内容！\r\r你可以通过［目录］按钮进行内容之间的快速浏览与学习！",
    .endIcon = platform::MessageIcon::Information,
    .itemCommands = true,
};

}  // namespace

KnowledgeClassroom::KnowledgeClassroom() : ListPlayer("frmzsdkt", KnowledgeValues) {
  AddSteppingCommands(CatalogueKey);
}

// Drawn without flicker only once shown, unlike its siblings.
void KnowledgeClassroom::FormCreate() {
  LoadMovie();
  FitListToMainForm();
  InstallMessageHook();
  InstallRightClickFilter();
}

void KnowledgeClassroom::FormShow() {
  services::ApplyScreenMode(*this);
  Tag = -1;
  ApplyFlickerFree();
  StopBackgroundMusic();
  // Installed at each showing as well as at creation.
  InstallMessageHook();
  LoadList();
  SelectFirst();
  ShowFirstTitle();
  FocusMovie();
}

void KnowledgeClassroom::Selected(int row) {
  ShowTitle(row);
}

void KnowledgeClassroom::Stepped() {
  ShowTitle(CurrentIndex());
  // Rewinds the movie so the stepped-to topic starts from its first frame.
  Flashbg.TCallFrame("_root", 0);
}

void KnowledgeClassroom::ShowTitle(int row) {
  guarded([&] { Flashbg.SetVariable("str_biaoti", "【 " + lbList.Item(row) + " 】"); });
}

void KnowledgeClassroom::FormClose(platform::CloseAction& action) {
  ResumeBackgroundMusic();
  // The player and the message hook go before the form is freed.
  DestroyPlayer();
  RemoveMessageHook();
  // Always returns to the main form, whichever form opened it.
  Unpark(App().MainForm());
  action = platform::CloseAction::Free;
}

}  // namespace chinese
