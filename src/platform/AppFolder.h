#pragma once
// Where the application folder (the one holding Data/) is: beside the
// executable in a build or a portable copy, or ../share/qinghe/ of an
// installed bin/qinghe.
#include <string>

namespace platform {

// The application folder for an executable in `executableDir` (with its
// trailing separator).
std::string DefaultAppDir(const std::string& executableDir);
// Empty when `appDir` holds a data folder the program can read; otherwise
// what is wrong, naming the folder.
std::string DataFolderProblem(const std::string& appDir);

}  // namespace platform
