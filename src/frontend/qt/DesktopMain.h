#pragma once
// The desktop program: Qt windows, QML movies, real sound. With a script it
// runs the script against the real windows, writes the transcript to standard
// output and exits when the script ends.
#include <string>

namespace qt {

int DesktopMain(int argc, char** argv, const std::string& appDir, const std::string& scriptPath);

}  // namespace qt
