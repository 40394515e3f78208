/*
 * Runs the photo card screen, where the constructor's table routes the movie's commands to picking
 * one of three own photos, choosing a ready-made picture or saving the profile. FormShow hands the
 * stored profile from the shared Shell state to the movie. Save and PickPhoto write each UserSet
 * key through WriteSetting and then update the Shell state, and Save also updates the main menu's
 * movie. A failed write never stops the change in memory; it only brings up the not-saved notice.
 */
#include "activities/photocard/PhotoCard.h"

#include <algorithm>
#include <optional>

#include "platform/Application.h"
#include "platform/DataPath.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/TextEncoding.h"
#include "services/Shell.h"
#include "services/WindowPlacement.h"

namespace photocard {

using platform::App;
using platform::guarded;
using platform::UrlForm;
using services::Shell;

namespace {

constexpr const char* DialogTitle = "请选择自宝义的大头贴图片！";
constexpr const char* DialogFilter =
    "支持的图片格式 (*.png;*.jpg;*.jpeg;*.gif;*.png)|*.png;*.jpg;*.jpeg;*.gif;*.png|"
    "Portable Network Graphics (*.png)|*.png|"
    "Portable network graphics (AlphaControls) (*.png)|*.png|"
    "JPEG 图像文件 (*.jpg)|*.jpg|"
    "JPEG 图像文件 (*.jpeg)|*.jpeg|"
    "gif 图片 (*.gif)|*.gif";
constexpr const char* MessageCaption = "大头贴说明！";
constexpr const char* NotSavedText =
    "大头贴没能保存到设置文件里。\r这次还能看到新的大头贴，下次打开青禾书童时会是原来的样子。";
constexpr const char* PathRefusedText =
    "这张图片的文件名或文件夹名里有存不下的文字（比如韩文或表情符号）。\r"
    "请把图片改个名字，或放到别的文件夹里，再选一次。";

// Ties each own-photo button to its settings key, the movie variable that shows it and the Shell
// field that holds it; PickPhoto reads row slot - 1, so slot runs from 1 to 3.
struct Slot {
  const char* command;
  const char* key;
  const char* variable;
  std::string services::ShellState::*picture;
};

const Slot Slots[] = {
    {"btnself1", "User_Picture_self1", "stra", &services::ShellState::UserPictureSelf1},
    {"btnself2", "User_Picture_self2", "strb", &services::ShellState::UserPictureSelf2},
    {"btnself3", "User_Picture_self3", "strc", &services::ShellState::UserPictureSelf3},
};

// Reads the byte count of a UTF-8 sequence from its lead byte: below 0x80 gives one, 110xxxxx
// gives two and 1110xxxx gives three, and any other byte is taken as four.
std::size_t CharLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  return 4;
}

// Bytes of multi-byte UTF-8 characters are all 0x80 or above, so only ASCII control bytes and DEL
// count here.
bool HasControl(const std::string& text) {
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7F) return true;
  }
  return false;
}

// Strips only the space character, so a text of nothing but spaces gives an empty string and " ab
// " gives "ab".
std::string Trimmed(const std::string& text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// Example: "A$5$draw$sing" gives name "A", age "5" and hobby "draw$sing"; "A$5" leaves the hobby
// empty, because the second find fails and the age runs to the end.
Profile SplitProfile(const std::string& args) {
  Profile profile;
  std::size_t first = args.find('$');
  profile.name = args.substr(0, first);
  if (first == std::string::npos) return profile;
  std::size_t second = args.find('$', first + 1);
  profile.age = args.substr(first + 1, second == std::string::npos ? second : second - first - 1);
  if (second != std::string::npos) profile.hobby = args.substr(second + 1);
  return profile;
}

// Tests one character at a time, so one bad character is dropped instead of the whole field, and a
// sequence cut short at the end is clipped to the bytes left. Example: "  小明" followed by a tab
// loses the tab, then its leading spaces, giving "小明".
std::string Storable(const std::string& field) {
  std::string kept;
  for (std::size_t i = 0; i < field.size();) {
    std::size_t length =
        std::min(CharLength(static_cast<unsigned char>(field[i])), field.size() - i);
    std::string character = field.substr(i, length);
    std::string gbk;
    if (!HasControl(character) && platform::Utf8ToGbk(character, gbk)) kept += character;
    i += length;
  }
  return Trimmed(kept);
}

PhotoCard::PhotoCard() : ActivityForm("frmdtt") {
  SetCaption("大头贴");
  SetBorderStyle(platform::BorderStyle::Single);
  SetClientWidth(592);
  SetClientHeight(350);
  SetColor(0xFFFFFF);
  SetStayOnTop(true);
  Table().On("btnexit", [this](const std::string&) { Close(); });
  Table().On("myself", [this](const std::string& args) { chosen_ = Storable(args); });
  for (int slot = 1; slot <= 3; ++slot) {
    Table().On(Slots[slot - 1].command, [this, slot](const std::string&) { PickPhoto(slot); });
  }
  // The form makes no length check of its own; it only shows the notice when the movie sends this
  // command.
  Table().On("btnsavenamenone", [this](const std::string&) {
    App().MessageBox(this, "宝宝的姓名，至少要2个字噢！", MessageCaption,
                     platform::MessageIcon::Information);
  });
  Table().On("btnsave", [this](const std::string& args) { Save(args); });
}

void PhotoCard::FormCreate() {
  if (Shell().FlickerFreeFlag) SetDoubleBuffered(true);
  InstallRightClickFilter();
}

void PhotoCard::FormShow() {
  LoadMovie();
  // Cleared on each showing, so a picture chosen but left unsaved last time is not written by the
  // next Save.
  chosen_.clear();
  HandProfileToMovie();
  FocusMovie();
  services::ApplyScreenMode(*this);
}

void PhotoCard::HandProfileToMovie() {
  const auto& shell = Shell();
  guarded([&] {
    Flashbg.SetVariable("strpath", "file:///" + shell.AppDirUrl + "Data/picture/LookRec/");
    Flashbg.SetVariable("stra", shell.UserPictureSelf1);
    Flashbg.SetVariable("strb", shell.UserPictureSelf2);
    Flashbg.SetVariable("strc", shell.UserPictureSelf3);
    Flashbg.SetVariable("str_selfimg", shell.UserPicture);
    Flashbg.SetVariable("str_name", shell.UserName);
    Flashbg.SetVariable("str_age", shell.UserAge);
    Flashbg.SetVariable("str_love", shell.UserHobby);
    Flashbg.SetVariable("bNormal", shell.FlickerFreeFlag ? "true" : "false");
    Flashbg.TCallFrame("_root", 0);
  });
}

// The path is stored as it is (nothing is copied), so one that code page 936
// cannot hold is refused rather than saved with "?" in it.
void PhotoCard::PickPhoto(int slot) {
  // A cancelled dialog returns with nothing changed. The setting is written first, and the Shell
  // field and the movie change even if that write failed.
  guarded([&] {
    std::optional<std::string> picked = App().PickPicture(this, DialogTitle, DialogFilter);
    if (!picked) return;
    std::string path = UrlForm(*picked);
    std::string gbk;
    if (HasControl(path) || !platform::Utf8ToGbk(path, gbk)) {
      App().MessageBox(this, PathRefusedText, MessageCaption, platform::MessageIcon::Warning);
      return;
    }
    const Slot& chosen = Slots[slot - 1];
    bool saved = WriteSetting(chosen.key, path);
    // Pointer to member: sets the Shell field of this slot, such as UserPictureSelf2 for slot 2.
    Shell().*chosen.picture = path;
    guarded([&] {
      Flashbg.SetVariable(chosen.variable, path);
      Flashbg.SetVariable("str_tran", std::to_string(slot));
      Flashbg.TCallFrame("film_zdy1", 0);
    });
    if (!saved) TellNotSaved();
  });
}

// Every key is written on its own, so one that fails leaves no half-written
// card behind the others; memory and the main menu change all the same.
void PhotoCard::Save(const std::string& args) {
  Profile profile = SplitProfile(args);
  // Storable runs after the split, and the same cleaned values go to the file and to the Shell
  // fields below.
  profile = {Storable(profile.name), Storable(profile.age), Storable(profile.hobby)};
  auto& shell = Shell();
  bool saved = WriteSetting("User_Name", profile.name);
  saved &= WriteSetting("User_Age", profile.age);
  saved &= WriteSetting("User_Love", profile.hobby);
  // With no picture chosen during this showing, User_Picture is left as it is and the current
  // picture stays.
  if (!chosen_.empty()) {
    saved &= WriteSetting("User_Picture", chosen_);
    shell.UserPicture = chosen_;
  }
  shell.UserName = profile.name;
  shell.UserAge = profile.age;
  shell.UserHobby = profile.hobby;
  // Runs whether or not a picture was chosen, so the main menu below gets the picture after
  // UrlForm.
  shell.UserPicture = UrlForm(shell.UserPicture);
  ShowOnMainMenu();
  if (!saved) TellNotSaved();
  Close();
  guarded([] {
    if (platform::Form* main = App().MainForm()) main->Show();
  });
}

void PhotoCard::ShowOnMainMenu() {
  // A main form that is not an ActivityForm has no movie to update, so nothing is done.
  auto* main = dynamic_cast<services::ActivityForm*>(App().MainForm());
  if (!main) return;
  const auto& shell = Shell();
  guarded([&] {
    main->Flashbg.SetVariable("str_selfimg", shell.UserPicture);
    main->Flashbg.SetVariable("str_name", shell.UserName);
    main->Flashbg.SetVariable("bFullScreen", shell.FullScreenFlag ? "true" : "false");
    main->Flashbg.SetVariable("str_age", shell.UserAge);
    main->Flashbg.SetVariable("str_love", shell.UserHobby);
    main->Flashbg.TCallFrame("_root", 1);
  });
}

bool PhotoCard::WriteSetting(const std::string& key, const std::string& value) {
  return guarded([&] {
    // A missing settings file is turned into a failure, so it is reported as not saved, like a
    // failed write.
    if (!Shell().SettingsIni) throw platform::Failure("no settings file");
    Shell().SettingsIni->WriteString("UserSet", key, value);
  });
}

void PhotoCard::TellNotSaved() {
  App().MessageBox(this, NotSavedText, MessageCaption, platform::MessageIcon::Warning);
}

void PhotoCard::FormClose(platform::CloseAction& action) {
  Unpark(App().MainForm());
  // Hiding rather than freeing keeps this form and its handlers for the next opening.
  action = platform::CloseAction::Hide;
}

}  // namespace photocard
