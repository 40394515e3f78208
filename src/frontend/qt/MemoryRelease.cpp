#include "frontend/qt/MemoryRelease.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QPointer>
#include <QTimer>
#include <cstdlib>  // says whether this is glibc

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "frontend/qt/Log.h"

namespace qt {
namespace {

// Long enough for the next screen to have made itself and painted.
constexpr int kSettleMilliseconds = 2000;

}  // namespace

void ReleaseMemory() {
  QElapsedTimer took;
  took.start();
  // Qt's font cache keeps every engine it made, with its glyphs, until its
  // own count of their cost runs over, and that count leaves the glyphs out.
  // Engines a text on show still holds live on; the rest go.
  QFont::cleanup();
#ifdef __GLIBC__
  malloc_trim(0);
#endif
  LogLine(QString("memory: released in %1 ms").arg(took.elapsed()));
}

void ReleaseMemorySoon() {
  // The timer goes with the application; a later one makes its own.
  static QPointer<QTimer> timer;
  if (!timer) {
    if (!QCoreApplication::instance()) return;
    timer = new QTimer(QCoreApplication::instance());
    timer->setSingleShot(true);
    timer->setInterval(kSettleMilliseconds);
    QObject::connect(timer, &QTimer::timeout, &ReleaseMemory);
  }
  timer->start();
}

}  // namespace qt
