#pragma once
// Qt's own messages (QML warnings among them) go to a log file, never to the
// child's screen or the terminal.
#include <QString>

namespace qt {

// $XDG_CACHE_HOME/qinghe/qinghe.log (or ~/.cache/…), else one in the temp folder.
QString LogPath();
void LogLine(const QString& line);
// Routes every Qt message into the log.
void InstallLog();

}  // namespace qt
