/*
 * One reader screen serves many categories. The opener sets a category, and each showing derives
 * the list file and the item-movie folder from it, reloads the list and sets the movie's title.
 * The table maps category names to folders, and the opener's form name, read from Hint at close,
 * decides which menu comes back. The screen is hidden rather than freed on close, so it keeps its
 * category until a new one is set.
 */
#include "activities/chinese/TextReader.h"

#include "platform/Application.h"
#include "platform/Guard.h"
#include "services/Catalogue.h"
#include "services/MovieTable.h"
#include "services/WindowPlacement.h"

namespace chinese {

using platform::App;
using platform::guarded;

namespace {

struct Category {
  const char* name;
  const char* folder;
};

constexpr Category Categories[] = {
    {"弟子规", "dzg"},       {"语文游戏", "ywyx"},    {"童话故事", "tonghua"},
    {"寓言故事", "cstory"},  {"英语故事", "estory"},  {"轻松说口语", "qssky"},
    {"趣味游戏", "qwyx"},    {"数学游戏", "sxyx"},    {"数学讲堂", "sxjt"},
    {"图形天地", "txtd"},    {"空间与方位", "kjyfw"}, {"快乐连线", "kllx"},
    {"布置与装扮", "bzyzb"}, {"趣味填色", "qwts"},    {"跟我学折纸", "gwxzz"},
    {"七巧板", "qqb"},
};

// The menus that open the reader; any other Hint brings nothing back.
constexpr const char* Openers[] = {"frmywtd", "frmsxly", "frmyygj", "frmwsqqs"};

services::ListPlayerValues ReaderValues() {
  services::ListPlayerValues values;
  // Left empty here because FormShow sets the caption from the category each time.
  values.caption = "";
  values.playerDesign = {49, 72, 518, 389};
  values.movieReveal = 20;
  values.playerReveal = 20;
  values.listColor = 5592405;
  values.firstText = "已经是第一个学习内容！";
  values.lastText = "已经是最后一个学习内容！\r\r您可以通过右上方的［目录］按钮进行浏览学习！";
  values.endIcon = platform::MessageIcon::Warning;
  values.itemCommands = true;
  return values;
}

}  // namespace

// Matches the exact name one entry at a time; an unknown category gives an empty folder, which
// TextReader::ItemMovie turns into no item movies.
std::string ReaderFolderOf(const std::string& category) {
  for (const Category& entry : Categories) {
    if (category == entry.name) return entry.folder;
  }
  return {};
}

TextReader::TextReader() : ListPlayer("frmdzg", ReaderValues()) {
  lbList.SetWidth(153);
  // The catalogue opened from here is the one for the category on screen at that moment.
  AddSteppingCommands([this] { services::OpenCatalogue(*this, category_); });
}

void TextReader::FormCreate() {
  LoadMovie();
  ApplyFlickerFree();
  InstallRightClickFilter();
}

// A category names a file: one that is no plain name, or that the reader
// does not know, gives an empty list and no item movies rather than the last
// category's.
void TextReader::FormShow() {
  services::ApplyScreenMode(*this);
  InstallMessageHook();
  SetCaption(category_);
  if (platform::Form* main = App().MainForm()) {
    lbList.SetBounds(0, 0, lbList.Width(), main->ClientHeight());
  }
  StopBackgroundMusic();
  folder_ = ReaderFolderOf(category_);
  // For example, "童话故事" reads Data\XML\童话故事.xml, and its item movies come from the tonghua folder.
  std::string file =
      services::IsSafeContentName(category_) ? "Data\\XML\\" + category_ + ".xml" : "";
  SetListSource(file, folder_);
  if (file.empty()) {
    lbList.Clear();
    // The index is reset to 0 so that stepping starts from the top of the empty list.
    SetItemIndex(0);
  } else {
    LoadList();
  }
  SelectFirst();
  guarded([&] {
    Flashbg.SetVariable("str_biaoti", lbList.Count() > 0 ? lbList.Item(0) : "");
    // The movie also gets the folder name, which is empty for an unknown category.
    Flashbg.SetVariable("str_type", folder_);
    Flashbg.TCallFrame("_root", 0);
  });
  FocusMovie();
}

std::string TextReader::EndTitle() const {
  return "[ " + Caption() + " ] 说明！";
}

std::string TextReader::ItemMovie(int row) const {
  // With no folder there is nothing to play, instead of a path inside an unnamed folder.
  if (folder_.empty()) return {};
  return ListPlayer::ItemMovie(row);
}

void TextReader::Selected(int row) {
  ShowTitle(row);
}

void TextReader::Stepped() {
  ShowTitle(CurrentIndex());
  guarded([&] { Flashbg.TCallFrame("_root", 0); });
}

void TextReader::ShowTitle(int row) {
  guarded([&] { Flashbg.SetVariable("str_biaoti", lbList.Item(row)); });
}

void TextReader::FormClose(platform::CloseAction& action) {
  ResumeBackgroundMusic();
  for (const char* opener : Openers) {
    // Only the menu whose name equals Hint is brought back.
    if (Hint() == opener) Unpark(App().FindForm(opener));
  }
  guarded([&] {
    if (platform::Movie* player = ItemPlayer()) {
      // The item movie is silenced while the hidden screen waits for its next showing.
      player->SetMovie(App().AppDir() + services::IdleMovie);
    }
  });
  RemoveMessageHook();
  action = platform::CloseAction::Hide;
}

}  // namespace chinese
