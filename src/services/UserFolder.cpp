#include "services/UserFolder.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/Application.h"
#include "platform/AtomicFile.h"
#include "platform/DataPath.h"
#include "platform/ProgramState.h"

namespace services {
namespace {

struct UserFolderState {
  std::string appDir;
  std::string folder;
};

bool IsFolder(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Writable(const std::string& folder) {
  return access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string DataHome() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  std::string base = home && home[0] == '/' ? home : "";
  if (base.empty()) {
    if (const passwd* entry = getpwuid(getuid())) base = entry->pw_dir ? entry->pw_dir : "";
  }
  return base.empty() ? std::string() : base + "/.local/share";
}

// Creates the folder and those above it that are missing, for this user only.
bool MakeFolders(const std::string& folder) {
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    std::string part = folder.substr(0, slash);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  return IsFolder(folder) && Writable(folder);
}

// The user's own folder, holding a copy of the shipped Set.ini from the first
// start on; empty when it cannot be made.
std::string HomeFolder(const std::string& shippedSettings) {
  std::string home = DataHome();
  if (home.empty()) return {};
  std::string folder = home + "/qinghe";
  if (!MakeFolders(folder)) return {};
  std::string settings = folder + "/Set.ini";
  std::string bytes;
  if (!platform::FileExists(settings) && platform::ReadWholeFile(shippedSettings, bytes)) {
    platform::WriteFileAtomically(settings, bytes);
  }
  return folder + "/";
}

// bin/qinghe with its data in share/qinghe/: a system-wide install, which
// keeps nothing of a child's in the shared folder even when it may (root).
bool Installed() {
  const std::string& appDir = platform::App().AppDir();
  const std::string tail = "/share/qinghe/";
  return appDir.size() >= tail.size() &&
         appDir.compare(appDir.size() - tail.size(), tail.size(), tail) == 0;
}

// The user's own copy of the program (a build, a USB stick) keeps its data
// where it always did, even when that folder is missing or refuses writes.
bool Portable(const std::string& self) {
  if (Installed()) return false;
  if (IsFolder(self)) return Writable(self);
  std::string data = platform::DataPath("Data");
  return !IsFolder(data) || Writable(data);
}

std::string Choose() {
  std::string self = platform::DataPath("Data/self");
  if (!Portable(self)) {
    std::string home = HomeFolder(self + "/Set.ini");
    if (!home.empty()) return home;
  }
  return self + "/";
}

// Killed saves leave temporaries in the folder and in the folders writers
// keep there (drawings, say); nothing deeper is ours.
void RemoveStaleTemporaries(const std::string& folder) {
  platform::RemoveStaleTemporaries(folder);
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat info {};
    std::string path = folder + name;
    if (lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
      platform::RemoveStaleTemporaries(path);
    }
  }
  closedir(dir);
}

}  // namespace

const std::string& UserFolder() {
  auto& state = platform::ModuleState<UserFolderState>();
  const std::string& appDir = platform::App().AppDir();
  if (state.folder.empty() || state.appDir != appDir) {
    state.appDir = appDir;
    state.folder = Choose();
    RemoveStaleTemporaries(state.folder);
  }
  return state.folder;
}

std::string UserFile(const std::string& name) {
  return UserFolder() + name;
}

}  // namespace services
