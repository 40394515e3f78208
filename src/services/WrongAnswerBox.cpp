/*
 * The wrong-answer dialog lays itself out at a fixed 479 x 290 client area and centres on the
 * screen when created and again on each show. Any close sets OK and only hides it. ShowWrongAnswer
 * finds the form by the name "frminfo", sets lblkey and shows it modally inside platform::guarded.
 * RightAnswerPause keeps one held answer for ShowHeld; a close that comes while that dialog is up
 * is only recorded, and ShowHeld releases the form afterwards.
 */
#include "services/WrongAnswerBox.h"

#include <utility>

#include "platform/Application.h"
#include "platform/Guard.h"

namespace services {

namespace {

constexpr int kClientWidth = 479;
constexpr int kClientHeight = 290;
constexpr std::uint32_t kRed = 0x0000FF;  // colours are written as Windows keeps them: 0xBBGGRR

}  // namespace

WrongAnswerBox::WrongAnswerBox()
    : platform::Form("frminfo"),
      Image2(this, "Image2"),
      lblkey(this, "lblkey"),
      Button5(this, "Button5") {
  Button5.OnClick = [this] { Button5Click(); };
}

void WrongAnswerBox::FormCreate() {
  SetCaption("答错啦！");
  SetBorderStyle(platform::BorderStyle::Dialog);
  SetColor(0xF0F0F0);
  SetDoubleBuffered(true);
  platform::Frame frame = platform::FrameOf(GetBorderStyle());
  // The frame sizes are added so that the client area, not the outer window, measures 479 x 290.
  SetBounds(Left(), Top(), kClientWidth + frame.horizontal, kClientHeight + frame.vertical);
  CentreOnScreen();

  Image2.SetBounds(0, 0, kClientWidth, kClientHeight);
  Image2.Stretch = true;

  lblkey.SetBounds(307, 47, 171, 40);
  lblkey.Transparent = true;
  lblkey.SetFont({"宋体", 29, kRed, true});

  Button5.SetBounds(326, 232, 141, 46);
  Button5.SetCaption("确定");
  Button5.SetFont({"微软雅黑", 14, kRed, true});
}

void WrongAnswerBox::FormShow() {
  CentreOnScreen();
}

void WrongAnswerBox::FormClose(platform::CloseAction& action) {
  // The close box ends the dialog as "确定" does.
  SetModalResult(platform::mrOk);
  // Hide, not free, keeps the one dialog alive for the next ShowWrongAnswer.
  action = platform::CloseAction::Hide;
}

void WrongAnswerBox::Button5Click() {
  Close();
}

void WrongAnswerBox::CentreOnScreen() {
  platform::Rect screen = platform::App().Screen();
  SetBounds(screen.left + (screen.width - Width()) / 2, screen.top + (screen.height - Height()) / 2,
            Width(), Height());
}

void ShowWrongAnswer(const std::string& key) {
  auto* box = dynamic_cast<WrongAnswerBox*>(platform::App().FindForm("frminfo"));
  if (!box) return;
  platform::guarded([&] {
    box->lblkey.SetCaption(key);
    box->ShowModal();
  });
}

void RightAnswerPause::Hold(std::string answer) {
  held_ = std::move(answer);
}

void RightAnswerPause::Drop() {
  held_.reset();
}

bool RightAnswerPause::ShowHeld() {
  if (!held_) return true;
  // The answer is moved out and cleared before the modal dialog, so a ShowHeld reached while the
  // dialog is up finds nothing held and returns true.
  std::string answer = std::move(*held_);
  held_.reset();
  showing_ = true;
  ShowWrongAnswer(answer);
  showing_ = false;
  if (!closedUnderBox_) return true;
  form_.Release();
  return false;
}

platform::CloseAction RightAnswerPause::CloseAction() {
  closedUnderBox_ = showing_;
  return showing_ ? platform::CloseAction::Hide : platform::CloseAction::Free;
}

}  // namespace services
