#pragma once
// The movie control: a QQuickWidget on the shared engine showing a QML movie
// from the data folder (whatever its file name says) on a 768 x 480 stage,
// scaled to fit and centred as a Flash player shows a movie. A player laid
// over another movie of the same form is transparent and stays on top of it.
// Pointer input passes the application's message hook first; right-button
// presses never reach a movie whose form installed the right-click filter.
#include <QPointer>
#include <QQuickWidget>
#include <string>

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
  MoviePlayer(platform::Control& movie, QWidget* parent, bool overlay);
  ~MoviePlayer() override;
  QWidget* Widget() const override { return binding_.Widget(); }
  void Changed(platform::Property property) override;

  void Load(const std::string& resolvedPath) override;
  void VariableSet(const std::string& name, const std::string& value) override;
  void CallFrame(const std::string& target, int frame) override;
  void GotoFrame(int frame) override;
  void SetPlaying(bool playing) override;

  // The movie's root item; null while blank.
  QQuickItem* Root() const;
  QQmlPropertyMap* Variables() const;

 private:
  platform::Movie& Movie() const;
  void Layout();
  void Blank();

  void ApplyClearColor();

  platform::Control& control_;
  bool overlay_;
  QObject guard_;
  QQuickWidget* view_;
  WidgetBinding binding_;
  QQuickItem* stage_;
  QPointer<MovieSession> session_;
  QPointer<QObject> input_;
};

}  // namespace qt
