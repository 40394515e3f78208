/*
 * Runs a script against the live Qt windows by acting as the host of the shared script runner. The
 * constructor gives the backend a nested-loop callback, so a modal form opened during a step keeps
 * running the script's later steps. The destructor takes that callback back. Wait flushes the
 * transcript and spins a local event loop in real time. Pointer turns movie steps into synthetic
 * Qt mouse events, and buttons_ carries the held buttons from one step to the next.
 */
#include "frontend/qt/DesktopSession.h"

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include "frontend/headless/Script.h"
#include "frontend/qt/DesktopBackend.h"
#include "frontend/qt/EventDispatch.h"
#include "frontend/qt/FirstFrame.h"
#include "frontend/qt/Log.h"
#include "frontend/qt/SchedulerDriver.h"
#include "frontend/qt/ScreenShot.h"
#include "frontend/qt/WidgetPeer.h"
#include "platform/Control.h"

namespace qt {

DesktopSession::DesktopSession(DesktopBackend& backend, std::ostream& transcript,
                               std::function<void()> start)
    : backend_(backend), writer_(transcript), runner_(*this, [start] { Dispatch(start); }) {
  // The backend calls this while a script is set, so a modal form's loop runs the runner's nested
  // steps until done returns true.
  backend_.SetScripted([this](const std::function<bool()>& done) { runner_.RunNested(done); });
}

DesktopSession::~DesktopSession() {
  // Cleared so the backend never calls back into a session that no longer exists.
  backend_.SetScripted(nullptr);
}

bool DesktopSession::RunScript(const std::string& text, headless::ScriptError& error) {
  std::vector<headless::Step> steps;
  // A parse failure returns before any step runs, with error filled in by the parser.
  if (!headless::ParseScript(text, steps, error)) return false;
  return runner_.Run(steps, error);
}

void DesktopSession::QueueAnswer(int result) {
  backend_.QueueAnswer(result);
}

void DesktopSession::QueuePick(std::optional<std::string> path) {
  backend_.QueuePick(std::move(path));
}

// What happened so far is in the transcript file while the script waits, so
// a watcher outside (a test driving the real mouse) can follow it.
void DesktopSession::Wait(int milliseconds) {
  // Pending releases and the clock re-arm from earlier steps are handled before the transcript is
  // flushed.
  AfterEvent();
  writer_.Flush();
  QEventLoop loop;
  // A precise timer keeps the wait close to the asked milliseconds; exec returns when the timer
  // quits the loop.
  QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
  if (SchedulerDriver* driver = SchedulerDriver::Instance()) driver->Pump();
}

void DesktopSession::Shot(const std::string& file) {
  QString name = QString::fromStdString(file);
  if (!SaveScreenShot(name)) LogLine("cannot save the screenshot " + name);
}

// A screen may open on a command word, on a click, key or press on one of a
// form's controls (a game's return button) or when a form is closed.
void DesktopSession::Stepping(const headless::Step& step) {
  const auto& fields = step.fields;
  // "close FORM" has only two fields, so it is marked here, before the length check drops
  // two-field steps.
  if (fields.size() == 2 && fields[0] == "close") MarkCommand(fields[1], "close");
  if (fields.size() < 3) return;
  const std::string& verb = fields[0];
  if (verb == "cmd") {
    MarkCommand(fields[1], fields[2]);
  } else if (verb == "click" || verb == "key" || verb == "drag" ||
             (verb == "mouse" && fields.size() >= 4 && fields[3] != "move")) {
    // For example, "click Main btnGo" marks "Main.btnGo click"; a "mouse" step whose fourth field
    // is "move" is not marked.
    MarkCommand(fields[1] + "." + fields[2], verb);
  }
}

bool DesktopSession::Pointer(platform::Control& control, const platform::MouseEvent& event) {
  using platform::MouseAction;
  // Only movie controls get real events; any other control, or a hidden movie, returns false.
  QWidget* widget = control.Kind() == platform::ControlKind::Movie ? WidgetOf(&control) : nullptr;
  if (!widget || !widget->isVisible()) return false;
  bool right = event.action == MouseAction::RightDown || event.action == MouseAction::RightUp;
  // A move carries no button, right-down and right-up use the right button, and every other action
  // uses the left.
  Qt::MouseButton button = event.action == MouseAction::Move ? Qt::NoButton
                           : right                           ? Qt::RightButton
                                                             : Qt::LeftButton;
  QEvent::Type type = QEvent::MouseMove;
  if (event.action == MouseAction::Down || event.action == MouseAction::RightDown) {
    type = QEvent::MouseButtonPress;
    // Held buttons persist across steps, so a later move reports the button as still down, as a
    // drag needs.
    buttons_ |= button;
  } else if (event.action == MouseAction::Up || event.action == MouseAction::RightUp) {
    type = QEvent::MouseButtonRelease;
    buttons_ &= ~Qt::MouseButtons(button);
  } else if (event.action == MouseAction::DoubleClick) {
    type = QEvent::MouseButtonDblClick;
  }
  QPointF at(event.x, event.y);
  // The global position comes from the widget's own mapping, and sendEvent delivers it before
  // Pointer returns.
  QMouseEvent mouse(type, at, widget->mapToGlobal(at), button, buttons_, Qt::NoModifier);
  QApplication::sendEvent(widget, &mouse);
  return true;
}

bool DesktopSession::Terminated() {
  return backend_.Terminated();
}

}  // namespace qt
