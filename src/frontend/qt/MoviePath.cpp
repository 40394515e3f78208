/*
 * Turns the path forms movies receive into local file names, and keeps the result inside the
 * application's Data folder. Normalised makes backslashes into slashes and unwraps file: URLs.
 * MovieFile then handles drive-form, foreign absolute and relative paths, and MovieUrl wraps its
 * result as a file URL. Name comparisons ignore ASCII case.
 */
#include "frontend/qt/MoviePath.h"

#include <sys/stat.h>

#include <QUrl>
#include <algorithm>
#include <cctype>

#include "platform/Application.h"
#include "platform/DataPath.h"

namespace qt {
namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && Lower(text.substr(0, prefix.size())) == Lower(prefix);
}

// Example: "D|/x" or "D:/x"; backslashes have already become slashes.
bool IsDriveForm(const std::string& path) {
  return path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) &&
         (path[1] == '|' || path[1] == ':') && path[2] == '/';
}

// The part of a foreign absolute path from its "Data" folder on, or empty.
std::string FromDataFolder(const std::string& path) {
  // Matches whole path segments only. Example: "Games/App/Data/a.png" gives "Data/a.png", while a
  // segment named "database" is passed over.
  std::size_t start = 0;
  while (start < path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (Lower(path.substr(start, end - start)) == "data") return path.substr(start);
    start = end + 1;
  }
  return {};
}

bool InsideDataFolder(const std::string& file) {
  std::string data = platform::App().AppDir() + "Data/";
  // The second test accepts the Data folder itself, written without its trailing slash.
  return StartsWithNoCase(file, data) || Lower(file) + "/" == Lower(data);
}

bool IsChosenPicture(const std::string& file) {
  static const char* const extensions[] = {".png", ".jpg", ".jpeg", ".gif", ".bmp"};
  std::string lower = Lower(file);
  bool picture = std::any_of(std::begin(extensions), std::end(extensions), [&](const char* ext) {
    std::string e = ext;
    return lower.size() > e.size() && lower.compare(lower.size() - e.size(), e.size(), e) == 0;
  });
  struct stat info {};
  // The name must be longer than its extension, must have no "/../", and must name an existing
  // regular file.
  return picture && file.find("/../") == std::string::npos && stat(file.c_str(), &info) == 0 &&
         S_ISREG(info.st_mode);
}

std::string Normalised(const std::string& path) {
  std::string text = path;
  std::replace(text.begin(), text.end(), '\\', '/');
  if (StartsWithNoCase(text, "file:")) {
    std::string rest = text.substr(5);
    rest.erase(0, rest.find_first_not_of('/'));
    rest = QUrl::fromPercentEncoding(QByteArray::fromStdString(rest)).toStdString();
    text = IsDriveForm(rest) ? rest : "/" + rest;
  }
  return text;
}

}  // namespace

std::string MovieFile(const std::string& path) {
  std::string text = Normalised(path);
  if (text.empty()) return {};
  const std::string& appDir = platform::App().AppDir();
  std::string file;
  if (IsDriveForm(text)) {
    // The drive and everything before the Data segment are dropped, and the rest is placed under
    // the application directory.
    std::string relative = FromDataFolder(text.substr(3));
    if (relative.empty()) return {};
    file = platform::ResolvePath(appDir + relative);
  } else if (text[0] == '/' && !StartsWithNoCase(text, appDir)) {
    // An absolute path outside the application directory passes only as a chosen picture, returned
    // unresolved.
    return IsChosenPicture(text) ? text : std::string();
  } else {
    file = platform::ResolvePath(text[0] == '/' ? text : appDir + text);
  }
  // The check runs on the resolved name, so the resolved form is what must stay inside Data.
  return InsideDataFolder(file) ? file : std::string();
}

std::string MovieUrl(const std::string& path) {
  std::string file = MovieFile(path);
  if (file.empty()) return {};
  return QUrl::fromLocalFile(QString::fromStdString(file)).toString().toStdString();
}

}  // namespace qt
