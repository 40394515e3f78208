/*
 * Writes timestamped lines to a log file opened on first use, and sends Qt's messages through the
 * same writer. The file sits under the cache folder; if that fails, a per-user file in the temp
 * folder is used. If neither opens, lines are dropped.
 */
#include "frontend/qt/Log.h"

#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTextStream>

namespace qt {
namespace {

// An empty XDG_CACHE_HOME falls back to $HOME/.cache; with neither set, the result is empty.
QString CacheFolder() {
  QString base = qEnvironmentVariable("XDG_CACHE_HOME");
  if (base.isEmpty() && !qEnvironmentVariableIsEmpty("HOME")) {
    base = qEnvironmentVariable("HOME") + "/.cache";
  }
  return base.isEmpty() ? QString() : base + "/qinghe";
}

QFile& LogFile() {
  static QFile file;
  if (!file.isOpen()) {
    QString folder = CacheFolder();
    if (!folder.isEmpty() && QDir().mkpath(folder)) {
      file.setFileName(folder + "/qinghe.log");
      // Truncate starts each run with a fresh log. If both opens fail, the next call tries again.
      if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return file;
    }
    file.setFileName(QDir::tempPath() + QString("/qinghe-%1.log").arg(getuid()));
    (void)file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
  }
  return file;
}

void WriteMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  // Indexed by QtMsgType: debug 0, warning 1, critical 2, fatal 3, info 4.
  static const char* const kinds[] = {"debug", "warning", "critical", "fatal", "info"};
  LogLine(QString("%1 %2").arg(kinds[static_cast<int>(type)], message));
}

}  // namespace

QString LogPath() {
  return LogFile().fileName();
}

void LogLine(const QString& line) {
  QFile& file = LogFile();
  if (!file.isOpen()) return;
  QTextStream out(&file);
  out << QDateTime::currentDateTime().toString("hh:mm:ss.zzz") << ' ' << line << '\n';
  // Flushing after each line puts it in the file at once.
  out.flush();
}

void InstallLog() {
  qInstallMessageHandler(WriteMessage);
}

}  // namespace qt
