/*
 * Settings dialog backed by the shell's open Set.ini. FormShow centres the form and loads three
 * options into its check boxes. The save button writes them back and closes, the other exit button
 * only closes, and two buttons open the report and about screens in place of this form. Every ini
 * access goes through guarded, so a failure in one read or write keeps the default or earlier
 * value and the other accesses still run. remChinese_ carries the value read at show into the
 * save, where it decides whether a stored value is kept.
 */
#include "app/SettingsForm.h"

#include "platform/Application.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "services/Screens.h"
#include "services/Shell.h"

namespace app {

using services::Shell;

using platform::guarded;

namespace {
// Throws when the shell has no settings file open; each caller runs inside guarded, so that one
// access is skipped.
platform::IniFile& Settings() {
  if (!Shell().SettingsIni) throw platform::Failure("Set.ini is not open");
  return *Shell().SettingsIni;
}
}  // namespace

// Passes the form name and each control's name to its base, then gives every control a fixed
// caption, font and pixel bounds inside a 631×386 client area.
SettingsForm::SettingsForm()
    : platform::Form("frmset"),
      Label1(this, "Label1"),
      CheckBox1(this, "CheckBox1"),
      CheckBox3(this, "CheckBox3"),
      CheckBox2(this, "CheckBox2"),
      Label2(this, "Label2"),
      Label3(this, "Label3"),
      Label4(this, "Label4"),
      btnnotfull(this, "btnnotfull"),
      BitBtn1(this, "BitBtn1"),
      btnxxjl(this, "btnxxjl"),
      btnabout(this, "btnabout") {
  SetCaption("软件设置");
  SetBorderStyle(platform::BorderStyle::Single);
  SetStayOnTop(true);
  SetClientWidth(631);
  SetClientHeight(386);
  SetFont({"宋体", 19, 0x000000, false});
  Label1.Centered = true;
  Label1.SetCaption("软件设置");
  Label1.SetFont({"宋体", 19, 0x0000FF, true});
  Label1.SetBounds(0, 12, 631, 28);
  CheckBox1.SetCaption("直接全屏启动软件(需要重新启动本软件）");
  CheckBox1.SetBounds(40, 60, 560, 28);
  CheckBox3.SetCaption("汉字学习时，自动记忆进度");
  CheckBox3.SetBounds(40, 96, 560, 28);
  CheckBox2.SetCaption("界面启用无闪模式（如启用后界面显示有问题，请取消——默认不启用）");
  CheckBox2.SetBounds(40, 132, 560, 28);
  CheckBox2.SetHint(
      "如果启用无闪模式，进入软件各界面正常，\r\n\r\n那么建议启用，否则请重新将本设置取消。");
  CheckBox2.ShowHint = true;
  // CheckBox2 is built and given a hint but kept hidden; FormShow and the save still read and
  // write its state.
  CheckBox2.SetVisible(false);
  Label2.Centered = true;
  Label2.SetCaption("小提示");
  Label2.SetFont({"宋体", 19, 0x008000, true});
  Label2.SetBounds(0, 176, 631, 28);
  Label3.SetCaption("1、在大部分学习界面，双击动画播放内容，就可以最大化显示动画！");
  Label3.SetBounds(30, 212, 580, 48);
  Label4.SetCaption("2、绝大多数有“目录”的模块中，鼠标移到左侧，可以直接显示目录列表，方便选择！");
  Label4.SetBounds(30, 264, 580, 48);
  btnnotfull.SetCaption("保存并退出");
  btnnotfull.SetBounds(150, 328, 150, 40);
  btnnotfull.OnClick = [this] { btnnotfullClick(); };
  BitBtn1.SetCaption("直接退出");
  BitBtn1.SetBounds(330, 328, 150, 40);
  BitBtn1.Default = true;
  BitBtn1.OnClick = [this] { BitBtn1Click(); };
  btnxxjl.SetCaption("学习记录");
  btnxxjl.SetBounds(500, 328, 110, 40);
  btnxxjl.OnClick = [this] { btnxxjlClick(); };
  btnabout.SetCaption("关于");
  btnabout.SetBounds(20, 328, 110, 40);
  btnabout.OnClick = [this] { btnaboutClick(); };
}

void SettingsForm::FormShow() {
  auto& app = platform::App();
  // Centres the form on the screen each time it is shown.
  SetLeft((app.ScreenWidth() - Width()) / 2);
  SetTop((app.ScreenHeight() - Height()) / 2);
  remChinese_ = 0;
  // RemChinese is a number: 0 or above shows the box checked, and -1 (what the save writes)
  // unchecked; a missing key reads as 0, which means checked.
  guarded([&] { remChinese_ = Settings().ReadInteger("XHZSet", "RemChinese", 0); });
  CheckBox3.SetChecked(remChinese_ >= 0);
  bool flickerFree = false;
  guarded([&] { flickerFree = Settings().ReadBool("UserSet", "bNormal", false); });
  // The shell's flag is refreshed from the file at every show, not only when the form saves.
  Shell().FlickerFreeFlag = flickerFree;
  CheckBox2.SetChecked(flickerFree);
  // Full screen counts as on when the key or the file cannot be read.
  bool fullScreen = true;
  guarded([&] { fullScreen = Settings().ReadBool("UserSet", "bFullScreen", true); });
  CheckBox1.SetChecked(fullScreen);
}

void SettingsForm::btnnotfullClick() {
  guarded([&] {
    bool on = CheckBox2.Checked();
    // Booleans are written as the strings "1" and "0".
    Settings().WriteString("UserSet", "bNormal", on ? "1" : "0");
    Shell().FlickerFreeFlag = on;
  });
  guarded(
      [&] { Settings().WriteString("UserSet", "bFullScreen", CheckBox1.Checked() ? "1" : "0"); });
  guarded([&] {
    // Unchecking writes -1. Checking writes 0 only when the value read at show was negative, so a
    // non-negative value already in the file is left as it was.
    if (!CheckBox3.Checked()) {
      Settings().WriteInteger("XHZSet", "RemChinese", -1);
    } else if (remChinese_ < 0) {
      Settings().WriteInteger("XHZSet", "RemChinese", 0);
    }
  });
  // The form closes even when some of the writes above failed.
  Close();
}

void SettingsForm::BitBtn1Click() {
  Close();
}

}  // namespace app

namespace app {

// The settings form stays on top of everything, so it steps aside while the
// report is open; the report brings it back when it closes.
void SettingsForm::btnxxjlClick() {
  // CreateScreen may return null; the settings form then stays shown and nothing opens.
  platform::Form* report = services::CreateScreen("frmxxjl");
  if (!report) return;
  // Hides first, so this stay-on-top form does not sit over the screen that opens next.
  Hide();
  guarded([&] { report->Show(); });
}

// The about page steps in the same way.
void SettingsForm::btnaboutClick() {
  platform::Form* about = services::CreateScreen("frmabout");
  if (!about) return;
  Hide();
  guarded([&] { about->Show(); });
}

}  // namespace app
