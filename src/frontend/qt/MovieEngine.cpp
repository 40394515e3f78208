/*
 * Makes the shared QML engine on first use as a child of the application object, and lets it be
 * deleted on request. Because the engine is held in a QPointer, the pointer clears when the engine
 * is deleted, and the next call makes a fresh engine.
 */
#include "frontend/qt/MovieEngine.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlError>

#include "frontend/qt/Log.h"
#include "platform/DataPath.h"

namespace qt {
namespace {

QPointer<QQmlEngine>& Engine() {
  static QPointer<QQmlEngine> engine;
  return engine;
}

}  // namespace

QQmlEngine& MovieEngine() {
  QPointer<QQmlEngine>& engine = Engine();
  if (!engine) {
    engine = new QQmlEngine(QCoreApplication::instance());
    engine->addImportPath(QString::fromStdString(platform::DataPath("Data/qml")));
    engine->setOutputWarningsToStandardError(false);
    // Warnings go to the log instead of standard error.
    QObject::connect(engine, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
      for (const QQmlError& warning : warnings) LogLine("qml " + warning.toString());
    });
  }
  return *engine;
}

void ReleaseMovieEngine() {
  delete Engine().data();
}

}  // namespace qt
