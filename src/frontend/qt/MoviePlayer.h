#pragma once
// The movie control: a QQuickWidget on the shared engine showing a QML movie
// from the data folder (whatever its file name says) on a 768 x 480 stage,
// scaled to fit and centred as a Flash player shows a movie. A player laid
// over another movie of the same form is transparent and stays on top of it.
// Pointer input passes the application's message hook first; right-button
// presses never reach a movie whose form installed the right-click filter.
//
// A movie costs only while its form is on show: it is made (from the file
// and everything the program told it meanwhile) when its form first comes
// on show; while the form is hidden or parked its animations and timers rest
// and the widget that drew it is given back, shrunk to nothing, the movie
// itself waiting for the form to come back. Given-back widgets wait in a
// small pool for the next movie to come on show: Qt Quick's software
// renderer leaves every picture a widget drew behind when the widget is
// deleted, so widgets are reused rather than made anew each show.
#include <QPointer>
#include <QQuickWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frontend/qt/WidgetPeer.h"
#include "platform/Movie.h"

class QQuickItem;
class QQmlPropertyMap;

namespace qt {

class MovieHost;
class MovieSession;

class MoviePlayer : public platform::MoviePeer, public WidgetHolder {
 public:
  // `overlay`: laid over another movie (a run-time item player).
  MoviePlayer(platform::Control& movie, bool overlay);
  ~MoviePlayer() override;
  QWidget* Widget() const override { return binding_ ? binding_->Widget() : nullptr; }
  void Changed(platform::Property property) override;

  void Load(const std::string& resolvedPath) override;
  void VariableSet(const std::string& name, const std::string& value) override;
  void CallFrame(const std::string& target, int frame) override;
  void GotoFrame(int frame) override;
  void SetPlaying(bool playing) override;

  // Its form came on show, or left it (hidden, parked, minimized).
  void SetOnShow(bool onShow);
  // Makes the widget and the movie of a movie on show now rather than after
  // the current event (a screenshot taken at once).
  void Present();

  // The movie's root item; null while blank or not made yet.
  QQuickItem* Root() const;
  QQmlPropertyMap* Variables() const;

 private:
  void PresentLater();
  void Realize();
  platform::Movie& Movie() const;
  void Layout();
  void Blank();
  void MakeView();
  void StackUnderLaterControls();
  void DropView();
  void TakeInput();
  void Rest();
  void Wake();
  // Runs a call on the movie now, or once it is made.
  void WhenMade(std::function<void()> call);

  void ApplyClearColor();

  static constexpr std::size_t kMostPending = 4096;
  platform::Control& control_;
  bool overlay_;
  QObject guard_;
  QQuickWidget* view_ = nullptr;
  std::unique_ptr<WidgetBinding> binding_;
  QQuickItem* stage_ = nullptr;
  QPointer<MovieSession> session_;
  QPointer<QObject> input_;
  std::vector<platform::Property> seen_;
  QString file_;
  bool stale_ = false;
  std::vector<std::function<void()>> pending_;
  bool onShow_ = false;
  std::vector<QPointer<QObject>> paused_;
  std::vector<QPointer<QObject>> stoppedTimers_;
};

// Deletes the widgets waiting in the pool (before the engine goes).
void ReleaseIdleMovieViews();

}  // namespace qt
