#pragma once
// A top-level window. Left, Top, Width and Height are the outer geometry;
// the client area is the outer size less the frame of the border style.
#include <string>

#include "platform/Control.h"

namespace platform {

enum class BorderStyle { None, Single, Sizeable, Dialog };
enum class WindowState { Normal, Minimized, Maximized };
enum class CloseAction { None, Hide, Free, Minimize };
enum class SysCommand { Minimize, Maximize, Restore, Close };

enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// The frame each border style adds around the client area, the same on every backend.
struct Frame {
  int horizontal;  // left + right
  int vertical;    // caption + top + bottom
};
Frame FrameOf(BorderStyle style);

class Form : public Control {
 public:
  explicit Form(std::string name);
  ~Form() override;

  int ClientWidth() const override;
  int ClientHeight() const override;
  void SetClientWidth(int width);
  void SetClientHeight(int height);

  BorderStyle GetBorderStyle() const { return border_; }
  void SetBorderStyle(BorderStyle style);
  WindowState GetWindowState() const { return state_; }
  void SetWindowState(WindowState state);
  bool StayOnTop() const { return stayOnTop_; }
  void SetStayOnTop(bool value);
  bool DoubleBuffered() const { return doubleBuffered_; }
  void SetDoubleBuffered(bool value);
  bool AlphaBlend() const { return alphaBlend_; }
  int AlphaBlendValue() const { return alphaValue_; }
  void SetAlphaBlend(bool on, int value = 255);
  bool TransparentColor() const { return transparentColor_; }
  void SetTransparentColor(bool on);
  std::string HelpKeyword;

  // Shows the form; FormShow runs when it turns visible.
  void Show();
  void Hide();
  void SetVisible(bool visible) override;
  // Runs FormClose; hides or frees the form as the close action says.
  void Close();
  // Shows the form and runs the backend's modal loop until it ends.
  int ShowModal();
  bool Modal() const { return modal_; }
  int GetModalResult() const { return modalResult_; }
  void SetModalResult(int result);
  // Frees the form once the current event has been handled.
  void Release();

  // The window's system menu or title-bar buttons.
  void SystemCommand(SysCommand command);
  // A character typed while the form has the focus.
  virtual void KeyPress(const std::string& character);

  // Life cycle, in the order the program sees it.
  virtual void FormCreate() {}
  virtual void FormShow() {}
  virtual void FormHide() {}
  virtual void FormClose(CloseAction& action) { (void)action; }
  virtual void FormKeyPress(const std::string& character) { (void)character; }
  virtual void WMSysCommand(SysCommand command);

 protected:
  bool TracesBounds() const override { return true; }

 private:
  BorderStyle border_ = BorderStyle::Sizeable;
  WindowState state_ = WindowState::Normal;
  bool stayOnTop_ = false;
  bool doubleBuffered_ = false;
  bool alphaBlend_ = false;
  int alphaValue_ = 255;
  bool transparentColor_ = false;
  bool modal_ = false;
  int modalResult_ = mrNone;
};

}  // namespace platform
