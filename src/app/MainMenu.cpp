/*
 * The program's main form. FormCreate carries out start-up in order: it sets defaults, reads the
 * profile and options from Set.ini, derives the screen mode and window size, loads the movie,
 * checks the audio library, hands the profile to the movie and starts background music. The
 * constructor binds each movie command. Open shows a form that already exists by name, and OpenNew
 * creates a registered screen and passes it a hint and a category. The shared Shell() state
 * written here is read by other screens. Closing pauses music and hides the menu.
 */
#include "app/MainMenu.h"

#include "app/WebLinks.h"
#include "platform/Application.h"
#include "platform/AudioLibrary.h"
#include "platform/DataPath.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "services/Screens.h"
#include "services/Shell.h"
#include "services/Sound.h"
#include "services/UserFolder.h"
#include "services/WindowPlacement.h"

namespace app {

using services::ApplyScreenMode;
using services::Shell;

using platform::App;
using platform::guarded;
using platform::UrlForm;

MainMenu::MainMenu() : ActivityForm("frmMain") {
  SetCaption("青禾书童");
  SetBorderStyle(platform::BorderStyle::Single);
  SetColor(0x000000);
  SetClientWidth(768);
  SetClientHeight(480);
  tim_form.SetEnabled(false);

  auto& commands = Table();
  commands.On("btnExit", [this](const std::string&) { Close(); });
  // Brings the window to the front and focuses the movie before resizing into full screen.
  commands.On("btnFull", [this](const std::string&) {
    Shell().FullScreenFlag = true;
    BringToFront();
    FocusMovie();
    SwitchScreenMode(true);
  });
  commands.On("btnNotFull", [this](const std::string&) {
    Shell().FullScreenFlag = false;
    SwitchScreenMode(false);
  });
  commands.On("btnDTT", [this](const std::string&) { Open("frmdtt"); });
  commands.On("btnWeb", [this](const std::string&) { OpenWebPage(WebSitePage); });
  // Two command names share one handler, both opening MorePage.
  commands.On({"btntaobao", "btnBQ"}, [this](const std::string&) { OpenWebPage(MorePage); });
  commands.On("btnKTRW", [this](const std::string&) { Open("frmKtrw"); });
  commands.On("btnYWTD", [this](const std::string&) { Open("frmywtd"); });
  commands.On("btnSXLY", [this](const std::string&) { Open("frmsxly"); });
  commands.On("btnYYGJ", [this](const std::string&) { Open("frmyygj"); });
  commands.On("btnYZXLY", [this](const std::string&) { Open("frmyzxly"); });
  commands.On("btnWSQQS", [this](const std::string&) { Open("frmwsqqs"); });
  commands.On("btnZSDKT", [this](const std::string&) { OpenNew("frmzsdkt"); });
  commands.On("btnzhlx", [this](const std::string&) { OpenNew("frmzhlx", "百科"); });
  // MusicCarousel receives "中文儿歌" through CategoryScreen::SetCategory and loads it when shown.
  commands.On("btnMusic", [this](const std::string&) { OpenNew("frmyyzzl", {}, "中文儿歌"); });
  commands.On("btnset", [](const std::string&) {
    guarded([] {
      if (auto* settings = App().FindForm("frmset")) settings->Show();
    });
  });
  // Both commands are accepted and do nothing.
  commands.On({"btnnormal", "btnnotnormal"}, [](const std::string&) {});
  commands.On("btnCloseMusic", [](const std::string&) { services::TurnBackgroundMusicOff(); });
  commands.On("btnOpenMusic", [](const std::string&) { services::TurnBackgroundMusicOn(); });
}

void MainMenu::FormCreate() {
  auto& shell = Shell();
  // Defaults come first, so they stand if reading Set.ini fails inside the guarded blocks.
  shell.FullScreenFlag = true;
  shell.FlickerFreeFlag = false;
  shell.BackgroundMusicOn = true;
  // ReadProfile creates SettingsIni and ReadOptions reads through it, so this order is required.
  ReadProfile();
  ReadOptions();
  // Derived only after ReadOptions may have changed FullScreenFlag.
  shell.ScreenMode = shell.FullScreenFlag ? "FullScreen" : "NotFullScreen";
  ComputeWindowSize();
  shell.AppDirUrl = UrlForm(App().AppDir());
  LoadMovie();
  ApplyScreenMode(*this);
  // Recorded after ApplyScreenMode, which can change the client size.
  shell.StageHeight = ClientHeight();
  CheckAudioLibrary();
  HandProfileToMovie();
  InstallRightClickFilter();
  guarded([&] { Flashbg.TCallFrame("_root", 1); });
  services::StartBackgroundMusic();
}

void MainMenu::ReadProfile() {
  auto& shell = Shell();
  guarded([&] {
    shell.SettingsIni = std::make_shared<platform::IniFile>(services::UserFile("Set.ini"));
    auto& ini = *shell.SettingsIni;
    shell.UserName = ini.ReadString("UserSet", "User_Name", "");
    shell.UserAge = ini.ReadString("UserSet", "User_Age", "");
    shell.UserHobby = ini.ReadString("UserSet", "User_Love", "");
    shell.UserPicture = UrlForm(ini.ReadString("UserSet", "User_Picture", ""));
    shell.UserPictureSelf1 = UrlForm(ini.ReadString("UserSet", "User_Picture_self1", ""));
    shell.UserPictureSelf2 = UrlForm(ini.ReadString("UserSet", "User_Picture_self2", ""));
    shell.UserPictureSelf3 = UrlForm(ini.ReadString("UserSet", "User_Picture_self3", ""));
    Flashbg.SetVariable("str_selfimg", shell.UserPicture);
    Flashbg.SetVariable("str_name", shell.UserName);
    Flashbg.SetVariable("str_age", shell.UserAge);
    Flashbg.SetVariable("str_love", shell.UserHobby);
  });
}

void MainMenu::ReadOptions() {
  auto& shell = Shell();
  guarded([&] {
    shell.FullScreenFlag = shell.SettingsIni->ReadBool("UserSet", "bFullScreen", true);
    shell.FlickerFreeFlag = shell.SettingsIni->ReadBool("UserSet", "bNormal", false);
  });
}

void MainMenu::ComputeWindowSize() {
  auto& shell = Shell();
  int clientHeightBefore = ClientHeight();
  SetHeight(App().ScreenHeight() * 4 / 5);
  // Keeps the aspect ratio by scaling the width by new over old client height, multiplying first.
  // For example, 768 × 480 becoming 840 high gives 768 * 840 / 480 = 1344.
  SetClientWidth(ClientWidth() * ClientHeight() / clientHeightBefore);
  shell.WindowClientHeight = ClientHeight();
  shell.WindowClientWidth = ClientWidth();
}

void MainMenu::CheckAudioLibrary() {
  guarded([] {
    auto& audio = platform::Audio();
    // Only the high 16 bits of the version are compared with 0x0204; on a mismatch the error is
    // shown but Init still runs.
    if ((audio.GetVersion() >> 16) != 0x0204) {
      App().MessageBox(nullptr, "播放声音的库文件版本不合适!", "", platform::MessageIcon::Error);
    }
    audio.Init(-1, 44100, 0);
  });
}

void MainMenu::HandProfileToMovie() {
  const auto& shell = Shell();
  guarded([&] {
    Flashbg.SetVariable("str_selfimg", shell.UserPicture);
    // The movie receives the flag as the text "true" or "false".
    Flashbg.SetVariable("bFullScreen", shell.FullScreenFlag ? "true" : "false");
    Flashbg.SetVariable("str_name", shell.UserName);
    Flashbg.SetVariable("str_age", shell.UserAge);
    Flashbg.SetVariable("str_love", shell.UserHobby);
    Flashbg.SetVariable("strbq", OwnershipNotice);
  });
}

void MainMenu::FormShow() {
  FocusMovie();
}

void MainMenu::FormClose(platform::CloseAction&) {
  services::PauseBackgroundMusic();
  // The menu is hidden, not freed, and the close action is left as it came.
  guarded([&] { Hide(); });
}

void MainMenu::Open(const std::string& formName) {
  // Areas still to come have no form yet: the menu stays as it is.
  platform::Form* form = App().FindForm(formName);
  // Unlike OpenNew, this only finds a form that already exists, such as the long-lived ones
  // created at start-up.
  if (form) OpenForm(form);
}

void MainMenu::OpenNew(const std::string& formName, const std::string& hint,
                       const std::string& category) {
  // Null when no factory is registered under the name, and then nothing opens.
  platform::Form* form = services::CreateScreen(formName);
  if (!form) return;
  if (!hint.empty()) guarded([&] { form->SetHint(hint); });
  // Only screens that also implement CategoryScreen receive a category, and an empty one is never
  // passed.
  if (auto* target = dynamic_cast<services::CategoryScreen*>(form); target && !category.empty()) {
    target->SetCategory(category);
  }
  OpenForm(form);
}

void MainMenu::OpenWebPage(const char* page) {
  guarded([&] { App().ShellOpen("file:///" + Shell().AppDirUrl + page); });
}

void MainMenu::SwitchScreenMode(bool fullScreen) {
  auto& shell = Shell();
  shell.ScreenMode = fullScreen ? "FullScreen" : "NotFullScreen";
  SetHeight(App().ScreenHeight() * 4 / 5);
  // Uses the fixed 768:480 ratio rather than the current width; a client height of 840 gives 1344.
  SetClientWidth(ClientHeight() * 768 / 480);
  shell.WindowClientHeight = ClientHeight();
  shell.WindowClientWidth = ClientWidth();
  ApplyScreenMode(*this);
  shell.StageHeight = ClientHeight();
}

}  // namespace app
