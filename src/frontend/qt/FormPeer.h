#pragma once
// A form is a top-level window. The model's Left, Top, Width and Height are
// the outer geometry; the window's client area is put where the model's frame
// constants say it is, whatever frame the window manager really draws. The
// close box and the minimize box ask the model, which decides.
//
// The window is made when the form is first shown, with its controls. A form
// is "on show" while it is visible, not minimized and on the screen; a form
// parked off the screen or hidden gives its window back to the window system
// (the native window and its backing image), and its movies rest.
#include <QWidget>
#include <memory>
#include <vector>

#include "frontend/qt/LazyPeer.h"
#include "frontend/qt/WidgetPeer.h"
#include "platform/Form.h"

namespace qt {

// Both are made while the form's constructor still runs: they keep the form
// and read it only later.
class FormWindow : public QWidget {
 public:
  explicit FormWindow(platform::Control& form);
  // The form is gone; the window only waits to be deleted.
  void Detach() { form_ = nullptr; }
  // Frees the native window and its backing image of a hidden window; showing
  // it makes them again.
  void Release() {
    if (!isVisible() && testAttribute(Qt::WA_WState_Created)) destroy();
  }
  platform::Form* Form() const { return static_cast<platform::Form*>(form_); }
  // Runs a window change the model asked for, without reporting it back.
  template <class Change>
  void Apply(Change change) {
    bool before = applying_;
    applying_ = true;
    change();
    applying_ = before;
  }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  platform::Control* form_;
  bool applying_ = false;
};

class FormPeer : public platform::ControlPeer, public WidgetHolder {
 public:
  explicit FormPeer(platform::Control& form);
  ~FormPeer() override;
  QWidget* Widget() const override { return window_; }
  void Changed(platform::Property property) override;
  bool OnShow() const { return onShow_; }

 private:
  void Apply(platform::Property property);
  void Make();
  // Follows a change of visibility, place or state: shows or gives back the
  // window and wakes or rests the movies.
  void UpdateOnShow();
  bool OnScreen() const;
  void ApplyFlags();
  void ApplyGeometry();
  void ApplyState();
  void ApplyVisible();

  platform::Form& Model() const { return static_cast<platform::Form&>(control_); }

  platform::Control& control_;
  QPointer<FormWindow> window_;
  PendingChanges pending_;
  bool onShow_ = false;
};

// True while the form is visible, not minimized and on the screen.
bool FormOnShow(platform::Form* form);

// The live windows of forms, bottom of the stack first (windows kept on top last).
std::vector<FormWindow*> FormWindows();
// The outer rectangle the model gives a form, in screen coordinates.
QRect OuterRect(const platform::Form& form);
void MinimizeWindows();
// Makes at once the movie widgets and movies of forms on show that wait for
// the current event to end.
void RealizeShownMovies();
void RestoreWindows();

}  // namespace qt
