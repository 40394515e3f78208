/*
 * Builds the form behaviour on top of Control. The client area is the outer size less the border
 * style's frame. A visibility change traces show or hide and runs FormShow or FormHide. Close and
 * ShowModal both ask FormClose for an action, starting from Hide, and ShowModal hands its wait to
 * the backend's RunModal.
 */
#include "platform/Form.h"

#include "platform/Application.h"
#include "platform/Trace.h"

namespace platform {

Frame FrameOf(BorderStyle style) {
  switch (style) {
    case BorderStyle::None:
      return {0, 0};
    case BorderStyle::Single:
    case BorderStyle::Dialog:
      return {6, 29};
    case BorderStyle::Sizeable:
      return {16, 39};
  }
  // Reached only for a value outside the enum.
  return {0, 0};
}

Form::Form(std::string name) : Control(nullptr, std::move(name), ControlKind::Form) {}

// A freed form's hook would run on freed memory at the next pointer message.
Form::~Form() {
  App().RemoveMessageHook(this);
}

int Form::ClientWidth() const {
  // An 800-wide Sizeable form gives 800 - 16 = 784.
  return Width() - FrameOf(border_).horizontal;
}
int Form::ClientHeight() const {
  return Height() - FrameOf(border_).vertical;
}

void Form::SetClientWidth(int width) {
  // Goes through SetWidth and SetBounds, so a resize realigns the children.
  SetWidth(width + FrameOf(border_).horizontal);
}
void Form::SetClientHeight(int height) {
  SetHeight(height + FrameOf(border_).vertical);
}

void Form::SetBorderStyle(BorderStyle style) {
  if (style == border_) return;
  border_ = style;
  Notify(Property::Border);
  // The outer size stays the same, so the client area changes and Client children are refitted.
  Realign();
}

void Form::SetWindowState(WindowState state) {
  if (state == state_) return;
  state_ = state;
  Notify(Property::WindowState);
}

void Form::SetStayOnTop(bool value) {
  stayOnTop_ = value;
  Notify(Property::StayOnTop);
}

void Form::SetDoubleBuffered(bool value) {
  doubleBuffered_ = value;
  Notify(Property::DoubleBuffered);
}

void Form::SetAlphaBlend(bool on, int value) {
  alphaBlend_ = on;
  alphaValue_ = value;
  Notify(Property::AlphaBlend);
}

void Form::SetTransparentColor(bool on) {
  transparentColor_ = on;
  Notify(Property::TransparentColor);
}

void Form::Show() {
  SetVisible(true);
  // The form is raised even when it was already visible.
  BringToFront();
}

void Form::Hide() {
  SetVisible(false);
}

void Form::SetVisible(bool visible) {
  if (visible == Visible()) return;
  // Traced before the state change. Control::SetVisible skips its own trace for forms, and
  // FormShow runs after Visible() is already true.
  Trace(Subject(), visible ? "show" : "hide");
  Control::SetVisible(visible);
  if (visible) {
    FormShow();
  } else {
    FormHide();
  }
}

void Form::Close() {
  if (modal_) {
    // While modal, closing only sets a result, which ends RunModal's wait. ShowModal then runs
    // FormClose.
    if (modalResult_ == mrNone) SetModalResult(mrCancel);
    return;
  }
  Trace(Subject(), "close");
  CloseAction action = CloseAction::Hide;
  FormClose(action);
  if (action == CloseAction::None) return;
  // For the main form, any action except None ends the application.
  if (App().MainForm() == this) {
    App().Terminate();
    return;
  }
  switch (action) {
    case CloseAction::Hide:
      Hide();
      break;
    case CloseAction::Minimize:
      SetWindowState(WindowState::Minimized);
      break;
    case CloseAction::Free:
      Hide();
      // The form is hidden first; the release happens later.
      Release();
      break;
    case CloseAction::None:
      break;
  }
}

void Form::SetModalResult(int result) {
  modalResult_ = result;
}

int Form::ShowModal() {
  modal_ = true;
  modalResult_ = mrNone;
  Show();
  Backend* backend = App().GetBackend();
  for (;;) {
    if (backend) {
      backend->RunModal([this] { return modalResult_ != mrNone || !Visible(); });
    }
    // A modal loop ended by hiding, or run without a backend, yields mrCancel.
    if (modalResult_ == mrNone) modalResult_ = mrCancel;
    Trace(Subject(), "close");
    CloseAction action = CloseAction::Hide;
    FormClose(action);
    // FormClose returning None vetoes the close: the result is reset and the wait starts again,
    // but only with a backend and while still visible.
    if (action != CloseAction::None || !backend || !Visible()) break;
    modalResult_ = mrNone;
  }
  modal_ = false;
  Hide();
  Trace(Subject(), "modal", {std::to_string(modalResult_)});
  return modalResult_;
}

void Form::Release() {
  App().Release(this);
}

void Form::SystemCommand(SysCommand command) {
  // Routed through the virtual WMSysCommand, so a subclass can intercept title-bar commands.
  WMSysCommand(command);
}

void Form::WMSysCommand(SysCommand command) {
  switch (command) {
    case SysCommand::Minimize:
      SetWindowState(WindowState::Minimized);
      break;
    case SysCommand::Maximize:
      SetWindowState(WindowState::Maximized);
      break;
    case SysCommand::Restore:
      SetWindowState(WindowState::Normal);
      break;
    case SysCommand::Close:
      Close();
      break;
  }
}

void Form::KeyPress(const std::string& character) {
  FormKeyPress(character);
}

}  // namespace platform
