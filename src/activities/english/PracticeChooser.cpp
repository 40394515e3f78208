/*
 * Shows the practice chooser. Three styled buttons open the keyboard game, open the listening
 * game, or close the form. The bottom bar's text follows the pointer: a hint over a game button,
 * the resting text elsewhere. LayOut centres the buttons on the letters menu's size when that menu
 * can be found. tim_formTimer releases the chooser, and closing brings back the letters menu.
 */
#include "activities/english/PracticeChooser.h"

#include "activities/english/LettersMenu.h"
#include "platform/Application.h"
#include "platform/Guard.h"
#include "services/Screens.h"
#include "services/WindowPlacement.h"

namespace english {

using platform::App;
using platform::guarded;

namespace {

constexpr const char* RestingText = "享受快乐的练习，简单而实用！";
constexpr const char* KeyboardText = "小朋友，在本练习中，直接按键盘上对应的字母就可以进行练习了！";
constexpr const char* ListenText = "小朋友，在本练习中，根据对应的发音，用鼠标选择相应的字母！";
constexpr int ButtonWidth = 296;
constexpr int ButtonHeight = 49;
constexpr int ButtonSpacing = 96;
constexpr int BarHeight = 57;

void StyleButton(platform::Button& button, const char* caption, std::uint32_t color,
                 const char* hint) {
  button.SetBounds(0, 0, ButtonWidth, ButtonHeight);
  button.SetColor(color);
  button.SetFont({"微软雅黑", 21, 0xFFFFFF, true});
  button.SetCaption(caption);
  // Without a hint the button shows none; the close button is styled this way.
  button.ShowHint = hint != nullptr;
  if (hint) button.SetHint(hint);
}

}  // namespace

PracticeChooser::PracticeChooser()
    : ActivityForm("frmABCChoise"),
      btn_keyboard(this, "btn_keyboard"),
      btn_listen(this, "btn_listen"),
      btn_close(this, "btn_close"),
      pnlbottom(this, "pnlbottom"),
      lblstate(&pnlbottom, "lblstate") {
  SetCaption("开心学字母——练习类型");
  SetColor(0x000000);
  SetBorderStyle(platform::BorderStyle::Single);
  Flashbg.SetVisible(false);  // ordinary controls only
  StyleButton(btn_keyboard, "键盘练习", 0x2E9E3C, KeyboardText);
  StyleButton(btn_listen, "听读音选字母", 0x9C3C8E, ListenText);
  StyleButton(btn_close, "返　回", 0xB05A1E, nullptr);
  pnlbottom.SetColor(0x525252);
  lblstate.Centered = true;
  lblstate.Transparent = true;
  lblstate.SetFont({"宋体", 14, 0x00FFFF, false});
  lblstate.SetCaption(RestingText);

  btn_keyboard.OnClick = [this] { OpenGame("frmABCKeyboard"); };
  btn_listen.OnClick = [this] { OpenGame("frmabcgame"); };
  btn_close.OnClick = [this] { Close(); };
  // hover builds a mouse handler that shows the given text; only Move events change the bar.
  auto hover = [this](const char* text) {
    return [this, text](const platform::MouseEvent& event) {
      if (event.action == platform::MouseAction::Move) ShowState(text);
    };
  };
  btn_keyboard.OnMouse = hover(KeyboardText);
  btn_listen.OnMouse = hover(ListenText);
  // The pointer moving anywhere else has left both buttons.
  OnMouse = hover(RestingText);
  // The bar is not part of the form's own surface, so it needs its own handler to restore the
  // resting text.
  pnlbottom.OnMouse = hover(RestingText);
}

void PracticeChooser::FormCreate() {
  ApplyFlickerFree();
  services::ApplyScreenMode(*this);
}

void PracticeChooser::FormShow() {
  LayOut();
  ShowState(RestingText);
}

// Laid out from the letters menu's size, so that the buttons stand where the
// menu's own practice entry was.
void PracticeChooser::LayOut() {
  int width = ClientWidth();
  int height = ClientHeight();
  if (platform::Form* menu = App().FindForm("frmkxxzm")) {
    width = menu->Width();
    height = menu->Height();
  }
  // The bar uses the chooser's own client size, while the buttons use the menu's size when the
  // menu exists.
  pnlbottom.SetBounds(0, ClientHeight() - BarHeight, ClientWidth(), BarHeight);
  lblstate.SetBounds(0, (BarHeight - 20) / 2, ClientWidth(), 20);
  // With a menu of 800 by 600, left is 252 and top is (600 - 57 - 49) / 2 = 247, so the keyboard,
  // listen and close buttons stand at 151, 247 and 343.
  int left = (width - ButtonWidth) / 2;
  int top = (height - BarHeight - ButtonHeight) / 2;
  btn_listen.SetBounds(left, top, ButtonWidth, ButtonHeight);
  btn_keyboard.SetBounds(left, top - ButtonSpacing, ButtonWidth, ButtonHeight);
  btn_close.SetBounds(left, top + ButtonSpacing, ButtonWidth, ButtonHeight);
}

void PracticeChooser::ShowState(const std::string& text) {
  // Every pointer move calls this, so the caption is set only when the text really changes.
  if (lblstate.Caption() != text) lblstate.SetCaption(text);
}

void PracticeChooser::OpenGame(const std::string& form) {
  OpenForm(services::CreateScreen(form));
}

// The games bring back the letters menu, never the chooser: once its game is
// up the chooser has nothing left to do and is freed rather than parked.
void PracticeChooser::tim_formTimer() {
  // The timer is turned off before Release so it cannot fire again on a form being freed.
  tim_form.SetEnabled(false);
  Release();
}

void PracticeChooser::FormClose(platform::CloseAction& action) {
  // The letters menu comes back from here as well as from the games, and the chooser is always
  // freed, never parked.
  LettersMenu::BringBack();
  StopBackgroundMusic();
  action = platform::CloseAction::Free;
}

}  // namespace english
