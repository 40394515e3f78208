/*
 * Connects each model form to a top-level Qt window. FormPeer builds its FormWindow lazily: until
 * the form first becomes visible, property changes are only remembered in pending_, and Make
 * replays them when it builds the window and its controls. From then on, changes go to the window
 * through window_->Apply, and the window's own close and minimize events go back to the model
 * through Dispatch. A shared stack of weak pointers keeps form windows in raise order, and
 * FormWindows reads it with stay-on-top forms last. Whether a form is on show (visible, not
 * minimized, on the screen) decides whether its movies play.
 */
#include "frontend/qt/FormPeer.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <functional>

#include "frontend/qt/EventDispatch.h"
#include "frontend/qt/FirstFrame.h"
#include "frontend/qt/MemoryRelease.h"
#include "frontend/qt/MoviePlayer.h"
#include "platform/Application.h"

namespace qt {
namespace {

using platform::BorderStyle;
using platform::Property;

// Every form window in the order they were last raised.
std::vector<QPointer<FormWindow>>& Stack() {
  // QPointer turns a deleted window into null instead of a dangling pointer; Forget prunes those
  // entries.
  static std::vector<QPointer<FormWindow>> stack;
  return stack;
}

void Forget(FormWindow* window) {
  auto& stack = Stack();
  // One pass removes both this window and any entry whose window is already gone.
  stack.erase(std::remove_if(stack.begin(), stack.end(),
                             [window](const QPointer<FormWindow>& w) { return !w || w == window; }),
              stack.end());
}

void RaiseInStack(FormWindow* window) {
  // Forgetting first keeps each window in the stack once, at the top.
  Forget(window);
  Stack().push_back(window);
}

Qt::WindowFlags FlagsOf(const platform::Form& form) {
  // Single gives a title, system menu, close and minimize buttons; Dialog has no minimize;
  // Sizeable also maximizes; None is frameless.
  Qt::WindowFlags flags = Qt::Window;
  const Qt::WindowFlags titled = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  switch (form.GetBorderStyle()) {
    case BorderStyle::None:
      flags |= Qt::FramelessWindowHint;
      break;
    case BorderStyle::Single:
      flags |= titled | Qt::WindowMinimizeButtonHint;
      break;
    case BorderStyle::Dialog:
      flags |= titled;
      break;
    case BorderStyle::Sizeable:
      flags |= titled | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
      break;
  }
  if (form.StayOnTop()) flags |= Qt::WindowStaysOnTopHint;
  return flags;
}

QRect ScreenRect(bool workArea) {
  QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen, 1024 x 768 at the origin is returned.
  if (!screen) return {0, 0, 1024, 768};
  return workArea ? screen->availableGeometry() : screen->geometry();
}

}  // namespace

FormWindow::FormWindow(platform::Control& form) : QWidget(nullptr), form_(&form) {
  // Closing a form window never quits the application by itself.
  setAttribute(Qt::WA_QuitOnClose, false);
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The window never closes itself; the model's Close is dispatched and decides what happens.
  event->ignore();
  if (applying_ || !form_) return;
  platform::Form* form = Form();
  // Marked first, so a screen opened by the close is timed from here.
  MarkCommand(form->Subject(), "close");
  Dispatch([form] { form->Close(); });
}

void FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Activation moves the window to the top of the stack, so the stack follows the order of focus.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) RaiseInStack(this);
  if (event->type() != QEvent::WindowStateChange || applying_ || !form_) return;
  auto* change = static_cast<QWindowStateChangeEvent*>(event);
  // Only crossing into or out of minimized counts; maximized to normal changes neither flag and
  // dispatches nothing.
  bool was = change->oldState() & Qt::WindowMinimized;
  bool is = windowState() & Qt::WindowMinimized;
  platform::Form* form = Form();
  if (is && !was) {
    Dispatch([form] { form->SystemCommand(platform::SysCommand::Minimize); });
  } else if (was && !is) {
    Dispatch([form] {
      form->SystemCommand(platform::SysCommand::Restore);
      // Restoring one form also restores the whole application when it was minimized as a whole.
      if (platform::App().Minimized()) platform::App().Restore();
    });
  }
}

namespace {

void ForEachMovie(platform::Control& parent, const std::function<void(MoviePlayer&)>& call) {
  for (platform::Control* child : parent.Children()) {
    // Every descendant is visited, so movies inside nested containers are reached too.
    if (auto* player = dynamic_cast<MoviePlayer*>(child->Peer())) call(*player);
    ForEachMovie(*child, call);
  }
}

}  // namespace

bool FormOnShow(platform::Form* form) {
  auto* peer = form ? dynamic_cast<FormPeer*>(form->Peer()) : nullptr;
  // A null form, or a peer that is not a FormPeer, reads as not on show.
  return peer && peer->OnShow();
}

FormPeer::FormPeer(platform::Control& form) : control_(form) {}

void FormPeer::Make() {
  window_ = new FormWindow(control_);
  // The FirstFrame watchers compare window object names with the form's name.
  window_->setObjectName(QString::fromStdString(control_.Name()));
  Stack().push_back(window_.data());
  // Remembered properties are replayed here except Visible, which Changed applies right after Make
  // returns.
  MakeControls(control_, pending_, [this](Property property) {
    if (property != Property::Visible) Apply(property);
  });
  // Cleared so no property is replayed twice.
  pending_.Clear();
}

FormPeer::~FormPeer() {
  if (!window_) return;
  Forget(window_);
  window_->Detach();
  window_->Apply([this] { window_->hide(); });
  // The window is deleted later by the event loop, not during this destructor.
  window_->deleteLater();
  ReleaseMemorySoon();
}

void FormPeer::Changed(Property property) {
  if (!window_) {
    // A hidden form builds nothing: every change except becoming visible is only remembered.
    if (property != Property::Visible || !Model().Visible()) {
      pending_.Remember(property);
      return;
    }
    Make();
  }
  Apply(property);
  if (property == Property::Visible || property == Property::Bounds ||
      property == Property::WindowState || property == Property::Border) {
    // These four properties can change whether the form is on show.
    UpdateOnShow();
  }
}

bool FormPeer::OnScreen() const {
  QRect outer = OuterRect(Model());
  // An empty rectangle counts as on screen; otherwise any overlap with the full screen counts, so
  // a form at Left 5000 on a 1366-wide screen is parked.
  return outer.isEmpty() || outer.intersects(ScreenRect(false));
}

void FormPeer::UpdateOnShow() {
  bool minimized = Model().GetWindowState() == platform::WindowState::Minimized;
  bool onShow = Model().Visible() && !minimized && OnScreen();
  if (onShow == onShow_) {
    // A form that stays off show still has Release called on each change.
    if (!onShow) window_->Release();
    return;
  }
  onShow_ = onShow;
  if (!onShow) {
    ForEachMovie(control_, [](MoviePlayer& player) { player.SetOnShow(false); });
    // The window is hidden only when visible and not minimized; a minimized window is left as it
    // is.
    if (window_->isVisible() && !minimized) window_->Apply([this] { window_->hide(); });
    window_->Release();
    return;
  }
  if (!window_->isVisible()) {
    // Back from a park.
    window_->Apply([this] {
      window_->show();
      window_->raise();
      // Activated only when enabled, as in ApplyVisible.
      if (Model().Enabled()) window_->activateWindow();
    });
    RaiseInStack(window_);
  }
  ForEachMovie(control_, [](MoviePlayer& player) { player.SetOnShow(true); });
}

void FormPeer::Apply(Property property) {
  switch (property) {
    case Property::Bounds:
      ApplyGeometry();
      break;
    case Property::Border:
    case Property::StayOnTop:
      ApplyFlags();
      ApplyGeometry();
      break;
    case Property::Caption:
      window_->setWindowTitle(QString::fromStdString(Model().Caption()));
      break;
    case Property::Visible:
      ApplyVisible();
      break;
    case Property::Enabled:
      window_->setEnabled(Model().Enabled());
      break;
    case Property::WindowState:
      ApplyState();
      break;
    case Property::AlphaBlend:
      // AlphaBlendValue 0 to 255 becomes opacity; for example, 128 gives about 0.50.
      window_->setWindowOpacity(Model().AlphaBlend() ? Model().AlphaBlendValue() / 255.0 : 1.0);
      break;
    case Property::TransparentColor:
      window_->setAttribute(Qt::WA_TranslucentBackground, Model().TransparentColor());
      // A transparent form gets no filled background, so the translucency shows through.
      window_->setAutoFillBackground(!Model().TransparentColor());
      break;
    case Property::Color: {
      QPalette palette = window_->palette();
      palette.setColor(QPalette::Window, ColorOf(Model().Color()));
      window_->setPalette(palette);
      // A colour change keeps autofill off for a transparent form.
      window_->setAutoFillBackground(!Model().TransparentColor());
      break;
    }
    case Property::Font:
      ApplyFont(*window_, Model().GetFont());
      break;
    case Property::Focus:
      if (window_->isVisible()) window_->activateWindow();
      break;
    case Property::ZOrder:
      if (window_->isVisible()) {
        window_->raise();
        RaiseInStack(window_);
      }
      break;
    default:
      break;
  }
}

void FormPeer::ApplyFlags() {
  Qt::WindowFlags flags = FlagsOf(Model());
  // Unchanged flags return early; Qt hides a widget whose flags are set, so a shown window is
  // shown again.
  if (window_->windowFlags() == flags) return;
  bool shown = window_->isVisible();
  window_->Apply([&] {
    window_->setWindowFlags(flags);
    if (shown) window_->show();
  });
}

void FormPeer::ApplyGeometry() {
  QRect client;
  if (Model().GetWindowState() == platform::WindowState::Maximized) {
    bool bordered = Model().GetBorderStyle() != BorderStyle::None;
    platform::Frame frame = platform::FrameOf(Model().GetBorderStyle());
    // A maximized bordered form fills the work area, and a borderless one fills the whole screen.
    QRect area = ScreenRect(bordered);
    // Client equals outer minus frame: with frame 8 by 34 on a 1366 x 728 area at 0,0, the client
    // is at 4,30 and 1358 x 694.
    client = QRect(area.left() + frame.horizontal / 2,
                   area.top() + frame.vertical - frame.horizontal / 2,
                   area.width() - frame.horizontal, area.height() - frame.vertical);
  } else {
    platform::Frame frame = platform::FrameOf(Model().GetBorderStyle());
    client = QRect(Model().Left() + frame.horizontal / 2,
                   Model().Top() + frame.vertical - frame.horizontal / 2,
                   Model().Width() - frame.horizontal, Model().Height() - frame.vertical);
  }
  // A frame larger than the form would give a zero or negative size, so each side is clamped to at
  // least 1.
  client.setWidth(std::max(1, client.width()));
  client.setHeight(std::max(1, client.height()));
  window_->Apply([&] {
    // A fixed size keeps the user from resizing the window away from the model's bounds.
    window_->setFixedSize(client.size());
    window_->setGeometry(client);
  });
}

void FormPeer::ApplyState() {
  window_->Apply([this] {
    switch (Model().GetWindowState()) {
      case platform::WindowState::Minimized:
        if (window_->isVisible()) window_->showMinimized();
        break;
      case platform::WindowState::Normal:
      case platform::WindowState::Maximized:
        // Normal and maximized only undo a minimize; the maximized size comes from ApplyGeometry
        // below, not from Qt's maximized state.
        if (window_->isMinimized()) window_->showNormal();
        break;
    }
  });
  ApplyGeometry();
}

void FormPeer::ApplyVisible() {
  if (!Model().Visible()) {
    window_->Apply([this] { window_->hide(); });
    return;
  }
  // Flags and geometry are set before the window is shown, including for a parked form.
  ApplyFlags();
  ApplyGeometry();
  window_->Apply([this] {
    window_->setWindowModality(Model().Modal() ? Qt::ApplicationModal : Qt::NonModal);
  });
  // A form shown while parked stays off the screen until it comes back.
  if (!OnScreen()) return;
  window_->Apply([this] {
    window_->setWindowModality(Model().Modal() ? Qt::ApplicationModal : Qt::NonModal);
    window_->show();
    window_->raise();
    if (Model().Enabled()) window_->activateWindow();
  });
  RaiseInStack(window_);
}

std::vector<FormWindow*> FormWindows() {
  std::vector<FormWindow*> normal, onTop;
  for (const QPointer<FormWindow>& window : Stack()) {
    // Entries for deleted or detached windows are skipped.
    if (!window || !window->Form()) continue;
    (window->Form()->StayOnTop() ? onTop : normal).push_back(window);
  }
  // Stay-on-top windows come last, and each group keeps its raise order.
  normal.insert(normal.end(), onTop.begin(), onTop.end());
  return normal;
}

QRect OuterRect(const platform::Form& form) {
  QRect outer(form.Left(), form.Top(), form.Width(), form.Height());
  if (form.GetWindowState() != platform::WindowState::Maximized) return outer;
  // A maximized form takes the work area or the whole screen, matching ApplyGeometry.
  return ScreenRect(form.GetBorderStyle() != BorderStyle::None);
}

void RealizeShownMovies() {
  for (FormWindow* window : FormWindows()) {
    // Only forms on show present their movies.
    if (FormOnShow(window->Form())) {
      ForEachMovie(*window->Form(), [](MoviePlayer& player) { player.Present(); });
    }
  }
}

void MinimizeWindows() {
  for (FormWindow* window : FormWindows()) {
    // Only visible windows are minimized, and each change goes through Apply.
    if (window->isVisible()) window->Apply([window] { window->showMinimized(); });
  }
}

void RestoreWindows() {
  for (FormWindow* window : FormWindows()) {
    // Only minimized windows are restored to normal.
    if (window->isMinimized()) window->Apply([window] { window->showNormal(); });
  }
}

}  // namespace qt
