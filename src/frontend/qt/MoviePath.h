#pragma once
// Paths the program hands to movies come in several forms: "file:///" + the
// URL form of the application directory + a relative path, the bare URL form,
// a Windows drive form ("D|/…", "D:\…"), in any letter case. Movies turn them
// back into files here; nothing outside the data folder is ever given out,
// except a picture the child chose for the profile.
#include <string>

namespace qt {

// The file meant, or empty when the path leaves the data folder.
std::string MovieFile(const std::string& path);
// The same as a file URL ("file:///…"), or empty.
std::string MovieUrl(const std::string& path);

}  // namespace qt
