/*
 * Sets up the list-and-player base for the poem list and adds the practice button. The movie's
 * title variable follows the list: the first row on showing, the chosen row on selection, and the
 * current index on stepping. Stepping also restarts the movie at its first frame. Closing returns
 * to the form named frmywtd through the base's close helper.
 */
#include "activities/chinese/Poems.h"

#include "platform/Application.h"
#include "platform/Guard.h"
#include "services/Catalogue.h"
#include "services/MovieTable.h"
#include "services/Screens.h"
#include "services/WindowPlacement.h"

namespace chinese {

using platform::App;
using platform::guarded;

namespace {

constexpr const char* CatalogueKey = "学古诗";

const services::ListPlayerValues PoemValues{
    .caption = "学古诗",
    .listFile = "Data\\XML\\学古诗.xml",
    .itemFolder = "gushi",
    .playerDesign = {49, 72, 518, 389},
    .listColor = 4802889,
    .firstText = "已经是第一个学习内容！",
    .lastText =
        "已经是最后一个学习内容！\r\r您可以通过右上方的［目录］按钮进行浏览学习！\r\r"
        "也可以点击［练习］按钮进入练习模式！",
    .endIcon = platform::MessageIcon::Warning,
    .itemCommands = true,
};

}  // namespace

Poems::Poems() : ListPlayer("frmxgs", PoemValues) {
  AddSteppingCommands(CatalogueKey);
  Table().On("btnexcise", [this](const std::string&) { OpenPractice(); });
}

void Poems::FormShow() {
  services::ApplyScreenMode(*this);
  InstallMessageHook();
  LoadList();
  StopBackgroundMusic();
  SelectFirst();
  guarded([&] {
    // An empty list gives an empty title instead of reading a row that is not there.
    Flashbg.SetVariable("str_biaoti", lbList.Count() > 0 ? lbList.Item(0) : "");
    Flashbg.TCallFrame("_root", 0);
  });
  FocusMovie();
}

std::string Poems::EndTitle() const {
  // With the caption "学古诗" this gives "[ 学古诗 ] 说明！", the heading of the end-of-list messages.
  return "[ " + Caption() + " ] 说明！";
}

void Poems::Selected(int row) {
  ShowTitle(row);
}

void Poems::Stepped() {
  ShowTitle(CurrentIndex());
  guarded([&] { Flashbg.TCallFrame("_root", 0); });
}

void Poems::ShowTitle(int row) {
  guarded([&] { Flashbg.SetVariable("str_biaoti", lbList.Item(row)); });
}

// The poem is silenced with the idle movie of the data folder (a bare file
// name would be looked up wherever the program was started from).
void Poems::OpenPractice() {
  guarded([&] {
    if (platform::Movie* player = ItemPlayer()) {
      player->SetMovie(App().AppDir() + services::IdleMovie);
    }
  });
  platform::Form* practice = services::CreateScreen("frmXGS_Prac");
  // If the practice screen cannot be made, nothing opens, but the poem has already been silenced.
  if (practice) OpenForm(practice);
}

void Poems::FormClose(platform::CloseAction& action) {
  CloseBackTo(App().FindForm("frmywtd"), action);
}

}  // namespace chinese
