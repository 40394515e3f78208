/*
 * Connects the model's platform requests to Qt on the desktop. It creates peers: forms and movies
 * directly, and other controls through a LazyPeer that builds them from CreateControlPeer when
 * needed. It routes typed characters to the focused form, and it shows message boxes and picture
 * dialogs, translating buttons and filters between the model's conventions and Qt's. Queued
 * answers_ and picks_ are used first, and a scripted run on the offscreen platform gets default
 * answers without any dialog.
 */
#include "frontend/qt/DesktopBackend.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>
#include <QUrl>

#include "frontend/qt/ControlPeers.h"
#include "frontend/qt/EventDispatch.h"
#include "frontend/qt/FormPeer.h"
#include "frontend/qt/LazyPeer.h"
#include "frontend/qt/MoviePlayer.h"
#include "frontend/qt/PictureCheck.h"
#include "platform/Application.h"

namespace qt {
namespace {

using platform::MessageButtons;

// Typed characters go to the form that has the focus, as its key-press event;
// the control with the focus gets them too. Text fields keep theirs.
class KeyRouter : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    // Once per key: for the widget with its window's focus (the event then
    // travels up through the parents, which see it again).
    auto* widget = static_cast<QWidget*>(watched);
    QWidget* focus = widget->window()->focusWidget();
    // With a focus widget, only that widget's copy of the event goes on; with none, only the
    // window's copy does. Either way each key reaches the form once, not again as it climbs
    // through the parents.
    if (focus ? widget != focus : !widget->isWindow()) return false;
    if (qobject_cast<QLineEdit*>(widget)) return false;
    QString text = static_cast<QKeyEvent*>(event)->text();
    auto* window = dynamic_cast<FormWindow*>(widget->window());
    if (text.isEmpty() || !window || !window->Form()) return false;
    platform::Form* form = window->Form();
    // Returns false after dispatching, so Qt still delivers the key normally.
    Dispatch([&] { form->KeyPress(text.toStdString()); });
    return false;
  }
};

// The window a dialog belongs to: the owner if it is on the screen, else the
// active form's window.
QWidget* DialogParent(platform::Form* owner) {
  // An owner that is hidden or off the primary screen would put the dialog out of sight. Only a
  // form window counts as the fallback; otherwise the dialog has no parent.
  QWidget* window = WidgetOf(owner);
  QScreen* screen = QGuiApplication::primaryScreen();
  bool onScreen =
      window && window->isVisible() && screen && screen->geometry().intersects(window->geometry());
  if (onScreen) return window;
  QWidget* active = QApplication::activeWindow();
  return active && dynamic_cast<FormWindow*>(active) ? active : nullptr;
}

QMessageBox::Icon IconOf(platform::MessageIcon icon) {
  switch (icon) {
    case platform::MessageIcon::Information:
      return QMessageBox::Information;
    case platform::MessageIcon::Warning:
      return QMessageBox::Warning;
    case platform::MessageIcon::Error:
      return QMessageBox::Critical;
    case platform::MessageIcon::Question:
      return QMessageBox::Question;
    case platform::MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
      return QMessageBox::Ok;
    case MessageButtons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

int ResultOf(int button, MessageButtons buttons) {
  switch (button) {
    case QMessageBox::Ok:
      return platform::mrOk;
    case QMessageBox::Yes:
      return platform::mrYes;
    case QMessageBox::No:
      return platform::mrNo;
    case QMessageBox::Cancel:
      return platform::mrCancel;
  }
  // Any other result counts as Cancel, fitted to the buttons that were offered.
  return FitAnswer(platform::mrCancel, buttons);
}

}  // namespace

// Maps an answer onto the buttons offered. Ok alone always yields Ok. Ok becomes Yes in yes/no
// boxes. Cancel becomes No for YesNo. Yes and No become Ok and Cancel in OK boxes. For example,
// Cancel for YesNo gives No, and Yes for OkCancel gives Ok.
int FitAnswer(int answer, MessageButtons buttons) {
  bool yesNo = buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel;
  if (buttons == MessageButtons::Ok) return platform::mrOk;
  if (yesNo && answer == platform::mrOk) return platform::mrYes;
  if (buttons == MessageButtons::YesNo && answer == platform::mrCancel) return platform::mrNo;
  if (!yesNo && answer == platform::mrYes) return platform::mrOk;
  if (!yesNo && answer == platform::mrNo) return platform::mrCancel;
  return answer;
}

QString DialogFilter(const std::string& filter) {
  QStringList parts = QString::fromStdString(filter).split('|');
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1].split(';', Qt::SkipEmptyParts).join(' ');
    QString text = parts[i].trimmed();
    // Qt reads the patterns from the last brackets of the text.
    int open = text.lastIndexOf('(');
    if (open >= 0 && text.endsWith(')')) text = text.left(open).trimmed();
    filters << text + " (" + patterns + ")";
  }
  return filters.join(";;");
}

QString MessageText(const std::string& text) {
  QString result = QString::fromStdString(text);
  // "\r\n" is replaced first, so that it does not turn into two line breaks.
  result.replace("\r\n", "\n");
  result.replace('\r', '\n');
  return result;
}

DesktopBackend::DesktopBackend() : keys_(new KeyRouter) {
  // The router watches every object in the application; deleting it in the destructor also removes
  // it as a filter.
  qApp->installEventFilter(keys_);
}

DesktopBackend::~DesktopBackend() {
  delete keys_;
}

std::unique_ptr<platform::ControlPeer> DesktopBackend::CreatePeer(platform::Control& control) {
  if (control.Kind() == platform::ControlKind::Form) {
    return std::make_unique<FormPeer>(control);
  }
  platform::Control* parent = control.Parent();
  if (control.Kind() == platform::ControlKind::Movie) {
    // A movie made while its parent already has one is a player laid over it.
    bool overlay = false;
    if (parent) {
      for (platform::Control* sibling : parent->Children()) {
        overlay |= sibling != &control && sibling->Kind() == platform::ControlKind::Movie;
      }
    }
    return std::make_unique<MoviePlayer>(control, overlay);
  }
  // The widget is built only once the LazyPeer has a parent widget to hand to the factory.
  return std::make_unique<LazyPeer>(control, [&control](QWidget* parentWidget) {
    return CreateControlPeer(control, parentWidget);
  });
}

namespace {
// A script on the offscreen platform has nobody to click a dialog: it gets
// the headless answers (OK, and Cancel for the picture dialog).
bool NobodyToAnswer(bool scripted) {
  return scripted && QGuiApplication::platformName() == "offscreen";
}
}  // namespace

int DesktopBackend::ShowMessage(const platform::MessageRequest& request) {
  // A set modalLoop_ marks a scripted run. Each queued answer is used once, in order, and is
  // fitted to the buttons offered.
  if (!answers_.empty() || NobodyToAnswer(static_cast<bool>(modalLoop_))) {
    int answer = platform::mrOk;
    if (!answers_.empty()) {
      answer = answers_.front();
      answers_.pop_front();
    }
    return FitAnswer(answer, request.buttons);
  }
  QMessageBox box(IconOf(request.icon), QString::fromStdString(request.caption),
                  MessageText(request.text), ButtonsOf(request.buttons),
                  DialogParent(request.owner));
  int button = box.exec();
  AfterEvent();
  return ResultOf(button, request.buttons);
}

std::optional<std::string> DesktopBackend::PickPicture(const platform::PictureRequest& request) {
  if (!picks_.empty()) {
    auto pick = picks_.front();
    picks_.pop_front();
    return pick;
  }
  if (NobodyToAnswer(static_cast<bool>(modalLoop_))) return std::nullopt;
  QString file = QFileDialog::getOpenFileName(DialogParent(request.owner),
                                              QString::fromStdString(request.title), QString(),
                                              DialogFilter(request.filter));
  AfterEvent();
  // An empty name means the dialog was cancelled.
  if (file.isEmpty()) return std::nullopt;
  // Only a picture that decodes and is not too large is taken; anything else
  // is explained and changes nothing.
  std::string problem = PictureProblem(file.toStdString());
  if (!problem.empty()) {
    platform::App().MessageBox(request.owner, problem, request.title,
                               platform::MessageIcon::Warning);
    return std::nullopt;
  }
  return file.toStdString();
}

void DesktopBackend::ShellOpen(const std::string& address) {
  // Nothing is opened while a modal loop is set.
  if (modalLoop_) return;
  QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromStdString(address)));
}

platform::Rect DesktopBackend::Screen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen, a 1024x768 area at the origin is reported.
  if (!screen) return {0, 0, 1024, 768};
  QRect r = screen->geometry();
  return {r.x(), r.y(), r.width(), r.height()};
}

platform::Rect DesktopBackend::WorkArea() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {0, 0, 1024, 768};
  QRect r = screen->availableGeometry();
  return {r.x(), r.y(), r.width(), r.height()};
}

void DesktopBackend::RunModal(const std::function<bool()>& done) {
  if (modalLoop_) {
    // A set modal loop takes over the whole wait.
    modalLoop_(done);
    return;
  }
  QEventLoop loop;
  while (!done() && !terminated_) {
    // The call blocks until events arrive; done and terminated_ are checked again after each
    // batch.
    loop.processEvents(QEventLoop::WaitForMoreEvents);
    AfterEvent();
  }
}

void DesktopBackend::MinimizeAll() {
  MinimizeWindows();
}

void DesktopBackend::RestoreAll() {
  RestoreWindows();
}

void DesktopBackend::Terminate() {
  // terminated_ also ends any RunModal loop still waiting.
  terminated_ = true;
  QCoreApplication::exit(0);
}

}  // namespace qt
