#pragma once
// Paths the program builds are the application directory joined as text with
// a relative path in either separator and any letter case. These helpers find
// the file on a case-sensitive disk and keep such paths inside the directory.
#include <string>

namespace platform {

// The file the program means by `path` (a full path it built, or a path
// relative to the application directory): separators normalised, doubled
// separators dropped, each component matched without regard to letter case.
// A program path that would climb out of the application directory gives an
// empty result. Other absolute paths (a photo the user chose) pass unchanged.
std::string ResolvePath(const std::string& path);
// A path in the form movies take it: ":\" becomes "|/", every other "\"
// becomes "/".
std::string UrlForm(const std::string& path);
bool FileExists(const std::string& path);
// Application directory + relative path, resolved.
std::string DataPath(const std::string& relative);
// The path relative to the application directory with "/" separators, as the
// transcript shows it; other paths unchanged.
std::string RelativeToAppDir(const std::string& path);
// The whole file as bytes; false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& bytes);
// Drops the resolver's directory cache (tests that create files call it).
void ForgetDirectoryCache();

}  // namespace platform
