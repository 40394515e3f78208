/*
 * Builds the learn-pinyin screen on the shared list-and-player base, with a fixed layout,
 * end-of-list texts and button commands. A table of 63 topics follows the play-list rows in order,
 * and each selection hands its row's topic to the movie as "strtopic". Showing the screen loads
 * the list and selects the first row. The matching game is opened with the caption that picks its
 * pinyin cards. Closing frees this screen and brings back the form named frmywtd.
 */
#include "activities/chinese/LearnPinyin.h"

#include "platform/Application.h"
#include "platform/Guard.h"
#include "services/MovieTable.h"
#include "services/Screens.h"
#include "services/WindowPlacement.h"

namespace chinese {

using platform::App;
using platform::guarded;

namespace {

services::ListPlayerValues PinyinValues() {
  services::ListPlayerValues values;
  values.caption = "学拼音";
  values.listFile = "Data\\XML\\学拼音.xml";
  values.itemFolder = "xpy";
  values.playerDesign = {58, 98, 466, 340};
  values.movieReveal = 3;
  values.playerReveal = 20;
  values.listColor = 5263440;
  values.firstText = "已经是第一个学习内容了！";
  values.lastText =
      "已经是最后一个学习内容！\r\r你可以点击右侧的学习项目，进行其它内容的学习！\r\r"
      "也可以点击左侧的《对对碰》进行拼音小游戏噢^_^";
  values.endIcon = platform::MessageIcon::Warning;
  return values;
}

// The five groups are flattened in order, so row numbers run straight through them: the 6 simple
// finals take rows 0 to 5, the 14 compound finals take rows 6 to 19, and so on up to 63 rows in
// all.
std::vector<PinyinTopic> MakeTopics() {
  struct Group {
    const char* name;
    std::vector<const char*> topics;
  };
  const Group groups[] = {
      {"单韵母", {"a", "o", "e", "i", "u", "ü"}},
      {"复韵母",
       {"ai", "ei", "ui", "ao", "ou", "iu", "ie", "üe", "er", "an", "en", "in", "un", "ün"}},
      {"后鼻韵母", {"ang", "eng", "ing", "ong"}},
      {"声母", {"b", "p", "m",  "f",  "d",  "t", "n", "l", "g", "k", "h", "j",
                "q", "x", "zh", "ch", "sh", "r", "z", "c", "s", "y", "w"}},
      {"整体认读音节",
       {"zhi", "chi", "shi", "ri", "zi", "ci", "si", "yi", "wu", "yu", "ye", "yue", "yuan", "yin",
        "yun", "ying"}},
  };
  std::vector<PinyinTopic> topics;
  for (const Group& group : groups) {
    for (const char* topic : group.topics) topics.push_back({group.name, topic});
  }
  return topics;
}

}  // namespace

// Built once on the first call and shared after that; the vector never changes, so the returned
// reference stays valid for the whole run.
const std::vector<PinyinTopic>& PinyinTopics() {
  static const std::vector<PinyinTopic> topics = MakeTopics();
  return topics;
}

LearnPinyin::LearnPinyin() : ListPlayer("frmxpy", PinyinValues()) {
  Table().On("btnexit", [this](const std::string&) { Close(); });
  Table().On("btnprior", [this](const std::string&) { Getrec("prior"); });
  Table().On("btnnext", [this](const std::string&) { Getrec("next"); });
  Table().On("Listindex", [this](const std::string&) { Listindex(); });
  Table().On("btnddp", [this](const std::string&) { OpenMatchingGame(); });
}

void LearnPinyin::FormCreate() {
  LoadMovie();
  ApplyFlickerFree();
  InstallMessageHook();
  InstallRightClickFilter();
}

void LearnPinyin::FormShow() {
  services::ApplyScreenMode(*this);
  if (platform::Form* main = App().MainForm()) {
    // The list keeps its own width and is stretched to the main form's full client height; with no
    // main form it keeps its bounds.
    lbList.SetBounds(0, 0, lbList.Width(), main->ClientHeight());
  }
  InstallMessageHook();
  LoadList();
  StopBackgroundMusic();
  SelectFirst();
  ShowFirstTitle();
  guarded([&] {
    if (ItemPlayer()) ItemPlayer()->SetFocus();
  });
  FocusMovie();
}

void LearnPinyin::Selected(int row) {
  const auto& topics = PinyinTopics();
  // A row outside the table, such as -1 for no selection, leaves the movie's topic as it was.
  if (row >= 0 && row < static_cast<int>(topics.size())) {
    Flashbg.SetVariable("strtopic", topics[static_cast<std::size_t>(row)].topic);
  }
}

void LearnPinyin::OpenMatchingGame() {
  guarded([&] {
    platform::Form* game = services::CreateScreen("frmpyddp");
    if (!game) throw platform::Failure("no matching game");
    // The caption must be set before Show, because the matching game picks its cards by this exact
    // caption when it is shown.
    game->SetCaption("拼音对对碰");
    guarded([&] {
      // The item movie is swapped for the idle one from the program folder, so its sound stops
      // while the game is open.
      if (ItemPlayer()) ItemPlayer()->SetMovie(App().AppDir() + services::IdleMovie);
    });
    game->Show();
  });
  // Runs whether or not the game screen could be made.
  tim_form.SetEnabled(true);
}

// A new screen is made at every opening, so this one goes when it closes.
void LearnPinyin::FormClose(platform::CloseAction& action) {
  ResumeBackgroundMusic();
  DestroyPlayer();
  RemoveMessageHook();
  Unpark(App().FindForm("frmywtd"));
  action = platform::CloseAction::Free;
}

}  // namespace chinese
