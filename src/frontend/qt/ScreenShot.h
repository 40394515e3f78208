#pragma once
// A picture of the whole screen as the program laid it out: every visible
// form window drawn at its place, bottom first, with a plain frame and caption
// where the form has a border. Works without a display server.
#include <QImage>
#include <QString>

namespace qt {

QImage ScreenShot();
bool SaveScreenShot(const QString& file);

}  // namespace qt
