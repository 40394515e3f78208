/*
 * Measures start-up and screen-switch times by watching paint events of QML movie widgets through
 * application-wide event filters. Each watcher waits for a paint of a QQuickWidget whose root item
 * has children, then logs the time and deletes itself later. Start-up times come from the kernel's
 * process start record. Switch times come from one shared LastCommand timer, which MarkCommand
 * restarts and WatchSwitch checks. WatchFirstFrame needs qApp to exist, because it installs its
 * filters there.
 */
#include "frontend/qt/FirstFrame.h"

#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTimer>
#include <fstream>
#include <sstream>
#include <string>

#include "frontend/qt/Log.h"

namespace qt {
namespace {

// Milliseconds since this process started, from the kernel's own record.
long long SinceProcessStart() {
  std::ifstream in("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The command name inside the parentheses may contain spaces, so fields are read only from after
  // the last ')'.
  std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return -1;
  // Adding 2 skips the ')' and the space; the next field is field 3, so counting starts at 3 and
  // field 22 holds the start time in clock ticks since boot.
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  long long started = 0;
  for (int i = 3; i <= 22 && fields >> field; ++i) {
    if (i == 22) started = std::stoll(field);
  }
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  long long nowMs = now.tv_sec * 1000LL + now.tv_nsec / 1000000;
  // Ticks become milliseconds through the tick rate: 250 ticks at 100 per second is 2500 ms,
  // subtracted from milliseconds since boot to give the process age.
  return nowMs - started * 1000LL / sysconf(_SC_CLK_TCK);
}

class FirstFrameWatch : public QObject {
 public:
  explicit FirstFrameWatch(std::string file) : file_(std::move(file)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    auto* view = qobject_cast<QQuickWidget*>(watched);
    // A view with an empty scene is skipped, so the frame counted shows the movie's content.
    if (!view || !view->isVisible() || !view->rootObject() ||
        view->rootObject()->childItems().isEmpty()) {
      return false;
    }
    long long since = SinceProcessStart();
    std::ofstream(file_) << "first_frame_ms=" << since << "\n";
    LogLine(QString("start-up: first frame painted at %1 ms").arg(since));
    // Removed and deleted after its first match, so the file is written once.
    qApp->removeEventFilter(this);
    deleteLater();
    return false;
  }

 private:
  std::string file_;
};

// With QINGHE_FRAME_OF naming a form as well: from the first event that
// reaches the form's window (its controls are being added, so the form is
// being made) to the first paint of its movie, in "form_frame_ms=N".
class FormFrameWatch : public QObject {
 public:
  FormFrameWatch(std::string file, QString form) : file_(std::move(file)), form_(std::move(form)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Until the timer runs, events are only checked for reaching the form's top-level window, and
    // the first such event starts the clock.
    if (!started_.isValid()) {
      if (watched->isWidgetType() && watched->objectName() == form_ &&
          static_cast<QWidget*>(watched)->isWindow()) {
        started_.start();
      }
      return false;
    }
    if (event->type() != QEvent::Paint) return false;
    auto* view = qobject_cast<QQuickWidget*>(watched);
    // The painting view must belong to the named form's window.
    if (!view || !view->isVisible() || view->window()->objectName() != form_ ||
        !view->rootObject() || view->rootObject()->childItems().isEmpty()) {
      return false;
    }
    std::ofstream(file_) << "form_frame_ms=" << started_.elapsed() << "\n";
    LogLine(QString("%1: first frame painted %2 ms after it was made")
                .arg(form_)
                .arg(started_.elapsed()));
    qApp->removeEventFilter(this);
    deleteLater();
    return false;
  }

 private:
  std::string file_;
  QString form_;
  QElapsedTimer started_;
};

struct LastCommand {
  QElapsedTimer since;
  QString what;
};

LastCommand& Command() {
  // A function-local static, so MarkCommand and every SwitchWatch share one record.
  static LastCommand command;
  return command;
}

// The first paint, with the movie in it, of a movie widget in the form's window.
class SwitchWatch : public QObject {
 public:
  explicit SwitchWatch(QString form) : form_(std::move(form)) {
    qApp->installEventFilter(this);
    // A movie that never paints (a missing file) is not waited for long.
    QTimer::singleShot(5000, this, [this] { deleteLater(); });
  }
  // The filter is removed however the watcher ends: after its first matching paint or after the
  // 5000 ms timeout.
  ~SwitchWatch() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    auto* view = qobject_cast<QQuickWidget*>(watched);
    if (!view || view->window()->objectName() != form_ || !view->rootObject() ||
        view->rootObject()->childItems().isEmpty()) {
      return false;
    }
    LogLine(QString("switch: %1 first frame %2 ms after %3")
                .arg(form_)
                .arg(Command().since.elapsed())
                .arg(Command().what));
    deleteLater();
    return false;
  }

 private:
  QString form_;
};

}  // namespace

void MarkCommand(const std::string& subject, const std::string& command) {
  Command().since.start();
  Command().what = QString::fromStdString(subject + " " + command);
}

void WatchSwitch(const std::string& form) {
  // Only a form that comes on show while a command is answered.
  if (!Command().since.isValid() || Command().since.elapsed() > 1000) return;
  // Owns itself and is freed by its own deleteLater.
  new SwitchWatch(QString::fromStdString(form));
}

void MarkStartup(const char* step) {
  LogLine(QString("start-up: %1 at %2 ms").arg(step).arg(SinceProcessStart()));
}

void WatchFirstFrame() {
  QByteArray file = qgetenv("QINGHE_FIRST_FRAME");
  if (file.isEmpty()) return;
  QByteArray form = qgetenv("QINGHE_FRAME_OF");
  // Without a form name, the first movie frame of any window is timed from process start.
  if (form.isEmpty()) {
    qApp->installEventFilter(new FirstFrameWatch(file.toStdString()));
  } else {
    qApp->installEventFilter(new FormFrameWatch(file.toStdString(), QString::fromUtf8(form)));
  }
}

}  // namespace qt
