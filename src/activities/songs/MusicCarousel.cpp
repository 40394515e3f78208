/*
 * Plays children's songs in a ListPlayer screen. A category name picks both a list file,
 * Data\XML\<name>.xml, and an item folder, Music\<folder code>. Loading a category fills lbList
 * and selects its first song. Choosing a row records the time and passes the title and folder to
 * the background movie. When the item movie sends "return" and auto play is on, the next row is
 * chosen, wrapping to the first. The category, folder and auto-play flag live in the shared
 * CarouselState, so a category set by the opener through SetCategory is what FormShow loads.
 */
#include "activities/songs/MusicCarousel.h"

#include "platform/Application.h"
#include "platform/Guard.h"
#include "platform/Scheduler.h"
#include "services/Catalogue.h"
#include "services/WindowPlacement.h"

namespace songs {

using platform::App;
using platform::guarded;

namespace {

struct Category {
  const char* name;
  const char* folder;
};

// Maps each category name to its folder code; FolderOf searches this table by exact name.
constexpr Category Categories[] = {
    {"中文儿歌", "CHsong"},
    {"英文儿歌", "essong"},
    {"童谣", "TongYao"},
};

// An item movie that says "return" sooner than this after it was chosen is
// not taken as the end of its song, so a broken song never makes the
// carousel race through the list.
constexpr std::int64_t ShortestSongMs = 1000;

// The list file and item folder given here are starting values; LoadCategory replaces both on
// every show.
services::ListPlayerValues CarouselValues() {
  services::ListPlayerValues values;
  values.caption = "音乐转转乐";
  values.listFile = "Data\\XML\\中文儿歌.xml";
  values.itemFolder = "Music\\CHsong";
  values.playerDesign = {57, 58, 496, 374};
  values.movieReveal = 20;
  values.playerReveal = 20;
  values.listColor = 5263440;
  values.firstText = "当前已经是第一个儿歌（童谣）了！";
  values.lastText = "已经是最后一个儿歌（童谣），你可以通过［目录］按钮进行内容之间的快速浏览！";
  values.endIcon = platform::MessageIcon::Warning;
  values.itemCommands = false;
  return values;
}

}  // namespace

std::string FolderOf(const std::string& category) {
  for (const Category& entry : Categories) {
    if (category == entry.name) return entry.folder;
  }
  // Unknown names give an empty string, and UpdateMusicFolder then keeps the folder already in
  // use.
  return {};
}

MusicCarousel::MusicCarousel() : ListPlayer("frmyyzzl", CarouselValues()) {
  AddSteppingCommands([this] {
    services::OpenCatalogue(*this, Carousel().SongCategory, {}, "Data/picture/Music/");
  });
  Table().On("chkzhong", [this](const std::string&) { LoadCategory("中文儿歌"); });
  Table().On("chkying", [this](const std::string&) { LoadCategory("英文儿歌"); });
  Table().On("chktong", [this](const std::string&) { LoadCategory("童谣"); });
  // Only clears the flag, so the song now playing goes on but nothing follows it.
  Table().On("chkNotAuto", [](const std::string&) { Carousel().AutoPlay = false; });
  Table().On("chkAuto", [this](const std::string&) {
    // Replays the current row before turning auto play back on.
    Reselect();
    Carousel().AutoPlay = true;
  });
}

void MusicCarousel::FormCreate() {
  LoadMovie();
  if (platform::Form* main = App().MainForm()) {
    // Stretches the list to the main form's client height at its own width; skipped when there is
    // no main form.
    lbList.SetBounds(0, 0, lbList.Width(), main->ClientHeight());
  }
  ApplyFlickerFree();
  InstallMessageHook();
  InstallRightClickFilter();
}

void MusicCarousel::FormShow() {
  services::ApplyScreenMode(*this);
  // Installed again on each show because FormClose removes it.
  InstallMessageHook();
  // Background music stops while songs play; FormClose resumes it.
  StopBackgroundMusic();
  // Every opening starts with auto play on, whatever was chosen last time.
  Carousel().AutoPlay = true;
  LoadCategory(Carousel().SongCategory);
  guarded([&] {
    if (platform::Movie* player = ItemPlayer()) player->SetFocus();
  });
  FocusMovie();
}

void MusicCarousel::SetCategory(const std::string& category) {
  Carousel().SongCategory = category;
}

// A list that cannot be read leaves the play list empty and the player gone:
// no song of the category before plays on under this one's name.
void MusicCarousel::LoadCategory(const std::string& category) {
  Carousel().SongCategory = category;
  UpdateMusicFolder();
  // For example, "童谣" gives Data\XML\童谣.xml and Music\TongYao.
  SetListSource("Data\\XML\\" + category + ".xml", "Music\\" + Carousel().MusicFolder);
  LoadList();
  if (lbList.Count() > 0) {
    SelectFirst();
    return;
  }
  // With an empty list, the player is destroyed and the title is blanked, while str_type still
  // carries the folder.
  DestroyPlayer();
  guarded([&] {
    Flashbg.SetVariable("str_biaoti", "");
    Flashbg.SetVariable("str_type", Carousel().MusicFolder);
    Flashbg.TCallFrame("_root", 1);
  });
}

void MusicCarousel::UpdateMusicFolder() {
  std::string folder = FolderOf(Carousel().SongCategory);
  // An unknown category leaves MusicFolder at its previous value, so the paths built next point
  // into that folder.
  if (!folder.empty()) Carousel().MusicFolder = folder;
}

std::string MusicCarousel::EndTitle() const {
  return "青禾书童___提示！";
}

void MusicCarousel::Selected(int row) {
  // SongEnded measures against this stamp to ignore a "return" that comes too soon.
  selectedAt_ = platform::Scheduler::Instance().Now();
  guarded([&] {
    if (platform::Movie* player = ItemPlayer()) player->SetVariable("strdgg", "1");
  });
  guarded([&] {
    Flashbg.SetVariable("str_biaoti", lbList.Item(row));
    Flashbg.SetVariable("str_type", Carousel().MusicFolder);
  });
  guarded([&] { Flashbg.TCallFrame("_root", 1); });
}

void MusicCarousel::PlayerFSCommand(const std::string& command, const std::string&) {
  if (command == "return") SongEnded();
}

// The carousel plays round and round: after the last song comes the first.
void MusicCarousel::SongEnded() {
  if (!Carousel().AutoPlay) return;
  // Selected at 5000 ms with "return" at 5600 ms gives 600, which is under 1000, so nothing
  // happens.
  if (platform::Scheduler::Instance().Now() - selectedAt_ < ShortestSongMs) return;
  int count = lbList.Count();
  if (count == 0) return;
  // With 3 songs and the current index at 2, 2 + 1 >= 3, so play goes back to row 0.
  SetItemIndex(CurrentIndex() + 1 >= count ? 0 : CurrentIndex() + 1);
  Reselect();
}

void MusicCarousel::FormClose(platform::CloseAction& action) {
  DestroyPlayer();
  RemoveMessageHook();
  ResumeBackgroundMusic();
  // Returns to the English menu only when the hint is "frmyygj"; otherwise it goes back to the
  // main form. The main menu opens this screen with no hint.
  platform::Form* opener = Hint() == "frmyygj" ? App().FindForm("frmyygj") : App().MainForm();
  Unpark(opener);
  action = platform::CloseAction::Free;
}

}  // namespace songs
