/*
 * Finds the application folder and checks its data folder. DefaultAppDir tries the executable's
 * own folder first. If that holds no data folder, it switches to share/qinghe/ under the parent
 * folder when that holds a data folder or when the executable sits in a folder named bin.
 * DataFolderIn finds the data folder's name in any letter case, so both checks look at the name
 * actually on the disk. DataFolderProblem turns a missing or unreadable data folder into text.
 */
#include "platform/AppFolder.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

// The data folder's name as it is on the disk ("Data", "data", "DATA"), or "Data".
std::string DataFolderIn(const std::string& appDir) {
  DIR* dir = opendir(appDir.c_str());
  std::string found = "Data";
  if (!dir) return found;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    // Compares the four letters without regard to case, so "DaTa" also matches; when several
    // spellings exist, the first one readdir returns wins.
    if (name.size() == 4 && (name[0] | 0x20) == 'd' && (name[1] | 0x20) == 'a' &&
        (name[2] | 0x20) == 't' && (name[3] | 0x20) == 'a') {
      found = name;
      break;
    }
  }
  closedir(dir);
  return found;
}

bool IsFolder(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string Parent(const std::string& folder) {
  std::string trimmed = folder;
  while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
  // Trailing slashes go first, so "/opt/app/bin/" gives "/opt/app/"; a name with no slash gives
  // "./".
  std::size_t slash = trimmed.rfind('/');
  if (slash == std::string::npos) return "./";
  return trimmed.substr(0, slash + 1);
}

std::string LastName(const std::string& folder) {
  std::string trimmed = folder;
  while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
  // "/opt/app/bin/" gives "bin"; with no slash, rfind gives npos, npos + 1 wraps to 0, and the
  // whole name is returned.
  return trimmed.substr(trimmed.rfind('/') + 1);
}

}  // namespace

std::string DefaultAppDir(const std::string& executableDir) {
  std::string beside = WithSlash(executableDir);
  if (IsFolder(beside + DataFolderIn(beside))) return beside;
  std::string installed = Parent(beside) + "share/qinghe/";
  if (IsFolder(installed + DataFolderIn(installed)) || LastName(beside) == "bin") return installed;
  return beside;
}

std::string DataFolderProblem(const std::string& appDir) {
  std::string folder = WithSlash(appDir);
  std::string data = folder + DataFolderIn(folder);
  if (!IsFolder(data)) return "there is no data folder " + data;
  DIR* dir = opendir(data.c_str());
  // Listing and opening files inside need both read and search permission, so either one missing
  // counts as unreadable.
  if (!dir || access(data.c_str(), R_OK | X_OK) != 0) {
    if (dir) closedir(dir);
    return "the data folder " + data + " cannot be read";
  }
  closedir(dir);
  return {};
}

}  // namespace platform
