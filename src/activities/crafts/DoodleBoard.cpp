/*
 * Saves drawings from the doodle movie and shows the newest ones back to it. On the save command,
 * the movie's data URL is checked and decoded to PNG bytes, then written under a new dated name in
 * the user's drawings folder, and the gallery strip handed to the movie is rebuilt. Showing the
 * form also rebuilds the strip. Closing silences the movie, brings back the form named frmwsqqs
 * and frees the screen.
 */
#include "activities/crafts/DoodleBoard.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "platform/Application.h"
#include "platform/AtomicFile.h"
#include "platform/Guard.h"
#include "platform/Trace.h"
#include "services/Shell.h"
#include "services/UserFolder.h"
#include "services/WindowPlacement.h"

namespace crafts {

using platform::App;
using platform::guarded;

namespace {

namespace fs = std::filesystem;

constexpr const char* kFolder = "drawings";
constexpr const char* kCaption = "[ 小手涂鸦 ] 说明！";
constexpr const char* kNothing = "画板上还没有画，先画一画再保存吧！";
constexpr const char* kNotSaved = "这幅画没能保存好，请再试一次，或者请大人看看。";
constexpr const char* kPngPrefix = "data:image/png;base64,";
// Far beyond a board of 1040 x 660 pixels, even without compression.
constexpr std::size_t kMostBytes = 8 * 1024 * 1024;

// Gives the position in the standard base64 alphabet, or -1 for any other character, including '='
// and whitespace.
int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Strict: only the alphabet, padding at the end, whole groups of four.
std::string DecodeStrictBase64(const std::string& text) {
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == '=' && text.size() - end < 2) --end;
  // The length check counts the whole text, padding included, so unpadded input is refused.
  if (text.size() % 4 != 0) return {};
  std::string bytes;
  bytes.reserve(end * 3 / 4);
  unsigned bits = 0;
  int count = 0;
  for (std::size_t i = 0; i < end; ++i) {
    int value = Base64Value(text[i]);
    if (value < 0) return {};
    // Every 4 characters carry 24 bits and give 3 bytes; with padding, the last group gives 2 or 1
    // bytes and its leftover bits are dropped.
    bits = (bits << 6) | static_cast<unsigned>(value);
    count += 6;
    if (count >= 8) {
      count -= 8;
      bytes.push_back(static_cast<char>((bits >> count) & 0xFF));
    }
  }
  return bytes;
}

std::string Stamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r (POSIX) fills a local copy of the broken-down time.
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// "涂鸦-20261213-094512.png", with "-2", "-3" … for more in the same second.
std::string DatedName(const std::string& folder) {
  std::string stem = "涂鸦-" + Stamp();
  std::string name = stem + ".png";
  std::error_code error;
  // Tries "-2", "-3" and so on until a name is free; if the existence check itself reports an
  // error, the current name is used.
  for (int n = 2; fs::exists(folder + name, error); ++n) {
    name = stem + "-" + std::to_string(n) + ".png";
  }
  return name;
}

bool IsDrawingName(const std::string& name) {
  // Needs a name longer than ".png" itself, and skips hidden files.
  return name.size() > 4 && name[0] != '.' && name.compare(name.size() - 4, 4, ".png") == 0;
}

}  // namespace

std::string PngOfDataUrl(const std::string& url) {
  static const std::string prefix = kPngPrefix;
  // Only PNG data URLs are taken; anything else gives an empty result, which SaveDrawing reports
  // as an empty board.
  if (url.compare(0, prefix.size(), prefix) != 0) return {};
  // Caps the encoded length before decoding: 8 MiB / 3 * 4 + 4 = 11184812 characters, enough for
  // the byte limit plus padding.
  if (url.size() - prefix.size() > kMostBytes / 3 * 4 + 4) return {};
  std::string png = DecodeStrictBase64(url.substr(prefix.size()));
  static const std::string signature = "\x89PNG\r\n\x1a\n";
  // The decoded bytes must start with the 8-byte PNG signature and go past it; a failed decode
  // gives no bytes and fails here too.
  if (png.size() <= signature.size() || png.compare(0, signature.size(), signature) != 0) return {};
  return png;
}

std::vector<std::string> SavedDrawings(const std::string& folder, std::size_t most) {
  std::vector<std::pair<fs::file_time_type, std::string>> found;
  std::error_code error;
  // A missing or unreadable folder gives no entries, and so an empty list.
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    std::string name = entry.path().filename().string();
    std::error_code ignored;
    if (!IsDrawingName(name) || !entry.is_regular_file(ignored)) continue;
    found.emplace_back(entry.last_write_time(ignored), name);
  }
  // Newest first by write time; entries with equal times are ordered by name, descending.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second > b.second;
  });
  std::vector<std::string> names;
  // Returns at most `most` names; a limit of zero gives none.
  for (std::size_t i = 0; i < found.size() && i < most; ++i) names.push_back(found[i].second);
  return names;
}

DoodleBoard::DoodleBoard() : ActivityForm("frmxsty") {
  SetCaption("小手涂鸦");
  SetColor(0x000000);
  Table().On("btnexit", [this](const std::string&) { Close(); });
  Table().On("btnsave", [this](const std::string&) { SaveDrawing(); });
}

void DoodleBoard::FormCreate() {
  LoadMovie();
  services::ApplyScreenMode(*this);
  if (services::Shell().FlickerFreeFlag) ApplyFlickerFree();
  InstallRightClickFilter();
}

void DoodleBoard::FormShow() {
  HandDrawings();
  FocusMovie();
}

// The movie hands its picture over as a PNG address; only this form writes it.
void DoodleBoard::SaveDrawing() {
  std::string png;
  // The movie's variable is read inside guarded; if nothing comes back, png stays empty and the
  // board counts as empty.
  guarded([&] { png = PngOfDataUrl(Flashbg.GetVariable("strdrawing")); });
  if (png.empty()) return Tell(kNothing);
  std::string folder = services::UserFolder() + kFolder + "/";
  ::mkdir(folder.c_str(), 0700);
  std::string name = DatedName(folder);
  // A failed write leaves the gallery strip as it was.
  if (!platform::WriteFileAtomically(folder + name, png)) {
    App().MessageBox(this, kNotSaved, kCaption, platform::MessageIcon::Warning);
    return;
  }
  // The trace records the path relative to the user folder and the size in bytes.
  platform::Trace(Name(), "save", {std::string(kFolder) + "/" + name, std::to_string(png.size())});
  HandDrawings();
}

// The strip: the newest drawings as file addresses, "|" between them.
void DoodleBoard::HandDrawings() {
  std::string folder = services::UserFolder() + kFolder + "/";
  std::string strip;
  for (const std::string& name : SavedDrawings(folder, kStripSize)) {
    if (!strip.empty()) strip += "|";
    // Each entry is a file URL made of the folder plus the name, newest first.
    strip += "file://" + folder + name;
  }
  guarded([&] { Flashbg.SetVariable("strgallery", strip); });
}

void DoodleBoard::Tell(const char* text) {
  App().MessageBox(this, text, kCaption, platform::MessageIcon::Information);
}

// Made anew at every opening, so it goes when it closes.
void DoodleBoard::FormClose(platform::CloseAction& action) {
  LoadIdleMovie();
  Unpark(App().FindForm("frmwsqqs"));
  action = platform::CloseAction::Free;
}

}  // namespace crafts
