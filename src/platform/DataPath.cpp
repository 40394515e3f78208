/*
 * Maps paths the program builds onto the real, case-sensitive disk. A path is normalised to "/"
 * separators, the application-directory prefix is stripped without regard to case, and "." and
 * ".." are collapsed. Each remaining component is then looked up in its directory's real listing.
 * Listings are held in a process-wide cache keyed by directory path and re-read when the
 * directory's modification time changes; ForgetDirectoryCache empties it.
 */
#include "platform/DataPath.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "platform/Application.h"

namespace platform {
namespace {

// Turns backslashes into slashes and collapses runs of separators: "a\b\\c" becomes "a/b/c".
std::string Normalised(const std::string& path) {
  std::string result;
  result.reserve(path.size());
  for (char c : path) {
    char d = c == '\\' ? '/' : c;
    if (d == '/' && !result.empty() && result.back() == '/') continue;
    result += d;
  }
  return result;
}

// Empty components are dropped, so "/x/y/" gives {"x", "y"}.
std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string Lower(std::string text) {
  // ASCII letters only. Bytes above 127 are left as they are, so non-ASCII names match only when
  // spelled exactly.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : static_cast<char>(c);
  });
  return text;
}

// Entries of one directory by lower-case name; re-read when the directory changes.
struct Listing {
  // The directory's modification time when its listing was last read.
  struct timespec modified {};
  std::map<std::string, std::string> byLowerName;
};

std::map<std::string, Listing>& Cache() {
  static std::map<std::string, Listing> cache;
  return cache;
}

std::string FindEntry(const std::string& directory, const std::string& name) {
  struct stat info {};
  // A missing path or a non-directory gives an empty result, as does a name with no match.
  if (stat(directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return {};
  Listing& listing = Cache()[directory];
  // An empty listing is always re-read, so an empty directory is scanned on every lookup.
  if (listing.modified.tv_sec != info.st_mtim.tv_sec ||
      listing.modified.tv_nsec != info.st_mtim.tv_nsec || listing.byLowerName.empty()) {
    listing.byLowerName.clear();
    listing.modified = info.st_mtim;
    if (DIR* dir = opendir(directory.c_str())) {
      while (dirent* entry = readdir(dir)) {
        std::string entryName = entry->d_name;
        if (entryName == "." || entryName == "..") continue;
        // If two entries differ only in letter case, emplace keeps whichever readdir returned
        // first.
        listing.byLowerName.emplace(Lower(entryName), entryName);
      }
      closedir(dir);
    }
  }
  auto found = listing.byLowerName.find(Lower(name));
  return found == listing.byLowerName.end() ? std::string() : found->second;
}

std::string AppDirNormalised() {
  std::string dir = Normalised(App().AppDir());
  // Ensures exactly one trailing "/", so "/opt/app" and "/opt/app/" give the same base.
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && Lower(text.substr(0, prefix.size())) == Lower(prefix);
}

}  // namespace

std::string ResolvePath(const std::string& path) {
  std::string normal = Normalised(path);
  std::string base = AppDirNormalised();
  std::string relative;
  if (StartsWithNoCase(normal, base)) {
    relative = normal.substr(base.size());
  } else if (StartsWithNoCase(normal + "/", base)) {
    return base;
  } else if (!normal.empty() && normal[0] == '/') {
    return normal;  // chosen by the user, outside the data folder
  } else {
    relative = normal;
  }
  std::vector<std::string> kept;
  for (const std::string& part : Split(relative)) {
    if (part == ".") continue;
    if (part == "..") {
      // Climbing above the application directory gives an empty path: "a/../../x" pops "a", then
      // hits ".." with nothing left.
      if (kept.empty()) return {};
      kept.pop_back();
      continue;
    }
    kept.push_back(part);
  }
  std::string current = base;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    // The cache key is the directory without its trailing slash, except for the root "/".
    std::string directory = current.size() > 1 ? current.substr(0, current.size() - 1) : current;
    std::string entry = FindEntry(directory, kept[i]);
    // An unmatched component keeps the program's spelling. The result may then name a missing
    // file, and deeper components also stay as spelled.
    current += entry.empty() ? kept[i] : entry;
    if (i + 1 < kept.size()) current += '/';
  }
  return current;
}

bool FileExists(const std::string& path) {
  std::string resolved = ResolvePath(path);
  if (resolved.empty()) return false;
  struct stat info {};
  // Only regular files count. A directory gives false.
  return stat(resolved.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string DataPath(const std::string& relative) {
  return ResolvePath(App().AppDir() + relative);
}

std::string RelativeToAppDir(const std::string& path) {
  std::string normal = Normalised(path);
  std::string base = AppDirNormalised();
  // Unlike ResolvePath, this does no component matching and no ".." handling.
  if (StartsWithNoCase(normal, base)) normal = normal.substr(base.size());
  return normal;
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  // On failure, bytes is left untouched.
  bytes = buffer.str();
  return true;
}

void ForgetDirectoryCache() {
  Cache().clear();
}

std::string UrlForm(const std::string& path) {
  std::string result;
  for (std::size_t i = 0; i < path.size(); ++i) {
    // "C:\a\b" becomes "C|/a/b". The index is advanced past the backslash already written as "/".
    if (path[i] == ':' && i + 1 < path.size() && path[i + 1] == '\\') {
      result += "|/";
      ++i;
    } else {
      result += path[i] == '\\' ? '/' : path[i];
    }
  }
  return result;
}

}  // namespace platform
