/*
 * Writes files through a uniquely named temporary in the same folder, then renames it over the
 * target. It also clears temporaries left by processes that have ended. Each temporary's name
 * carries the writing process's id and a per-process counter. WriterOf reads the id back from a
 * name, and RemoveStaleTemporaries deletes a regular file only when that id belongs to another
 * process that no longer exists.
 */
#include "platform/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {
namespace {

std::string FolderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // A target in the root folder, such as "/x", gives "/" rather than an empty folder.
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool AllDigits(const std::string& text) {
  // Empty text and more than ten characters are refused before any conversion.
  if (text.empty() || text.size() > 10) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The process that wrote a temporary named ".NAME.PID.N.tmp", or 0 when the
// name is not one of ours.
pid_t WriterOf(const std::string& name) {
  const std::string suffix = ".tmp";
  // For ".save.ini.42.7.tmp", rest is ".save.ini.42.7", the counter is "7" and the pid is "42";
  // dots inside NAME do no harm, because both dots are found from the right.
  if (name.size() < 8 || name[0] != '.' || name.compare(name.size() - 4, 4, suffix) != 0) return 0;
  std::string rest = name.substr(0, name.size() - suffix.size());
  std::size_t counterDot = rest.rfind('.');
  if (counterDot == std::string::npos || counterDot == 0) return 0;
  std::size_t pidDot = rest.rfind('.', counterDot - 1);
  if (pidDot == std::string::npos || pidDot == 0) return 0;
  std::string pid = rest.substr(pidDot + 1, counterDot - pidDot - 1);
  if (!AllDigits(pid) || !AllDigits(rest.substr(counterDot + 1))) return 0;
  long value = std::stol(pid);
  // Zero and values above the largest positive 32-bit integer give 0, meaning not one of ours.
  return value > 0 && value <= 0x7fffffff ? static_cast<pid_t>(value) : 0;
}

// A process we may not signal still runs; only "no such process" means gone.
bool Running(pid_t pid) {
  // EPERM means the process exists but may not be signalled, so its temporary is kept.
  return kill(pid, 0) == 0 || errno != ESRCH;
}

}  // namespace

int CreateTemporaryBeside(const std::string& target, std::string& temporary) {
  // The counter keeps names apart within this process; the pid keeps them apart across processes.
  static unsigned counter = 0;
  std::string folder = FolderOf(target);
  std::string base = target.substr(target.rfind('/') + 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = folder + "/." + base + "." + std::to_string(getpid()) + "." +
                std::to_string(++counter) + ".tmp";
    // O_EXCL fails on an existing name, and only that EEXIST failure tries the next name, up to
    // 100; any other error returns -1 at once.
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

void SyncDirectory(const std::string& directory) {
  int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

bool WriteFileAtomically(const std::string& target, const std::string& bytes) {
  std::string temporary;
  int fd = CreateTemporaryBeside(target, temporary);
  if (fd < 0) return false;
  std::size_t written = 0;
  while (written < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    // A write interrupted by a signal is retried; a zero or failing write ends the loop with
    // written short of the size.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  // Contents are synced before the rename, so the rename does not reach the disk ahead of the
  // data.
  bool ok = written == bytes.size() && fsync(fd) == 0;
  // close runs even after a failed write, so the descriptor is always released.
  ok = close(fd) == 0 && ok;
  ok = ok && rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    unlink(temporary.c_str());
    return false;
  }
  SyncDirectory(FolderOf(target));
  return true;
}

int RemoveStaleTemporaries(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return 0;
  int removed = 0;
  std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    pid_t writer = WriterOf(name);
    // Our own temporaries, and those of processes still running, are kept.
    if (writer == 0 || writer == getpid() || Running(writer)) continue;
    std::string path = prefix + name;
    struct stat info {};
    // lstat keeps symbolic links, folders and other non-regular entries out of the deletion.
    if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (unlink(path.c_str()) == 0) ++removed;
  }
  closedir(dir);
  return removed;
}

}  // namespace platform
