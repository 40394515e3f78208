/*
 * Reads and writes single keys of an INI file whose names and values are stored in a double-byte
 * code page, going to the disk on every call. A read resolves the path and splits the bytes into
 * lines that keep their own endings. It then finds the first section and the first key whose
 * case-folded names match, and converts the value back to UTF-8. A write reads the whole file,
 * rebuilds it with one line changed or added, and replaces it through a temporary file and a
 * rename; any failure there throws Failure. The commit hook is one process-wide value shared by
 * every IniFile.
 */
#include "platform/IniFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/DataPath.h"
#include "platform/Guard.h"
#include "platform/TextEncoding.h"
#include "platform/Trace.h"

namespace platform {
namespace {

// A function-local static, so the hook is built on first use and SetCommitHook replaces it for all
// files at once.
IniFile::CommitHook& Hook() {
  static IniFile::CommitHook hook;
  return hook;
}

// One line of the file: its text and the exact break that followed it, which is empty for a last
// line without one, so joining the lines gives back the same bytes.
struct Line {
  std::string text;
  std::string ending;
};

// Bytes from 0x81 to 0xFE open a two-byte character, and the scans below step over the byte after
// one.
bool IsLeadByte(unsigned char c) {
  return c >= 0x81 && c <= 0xFE;
}

// Names compare without regard to the case of Latin letters; the second byte
// of a double-byte character is never a letter to fold.
std::string Folded(const std::string& gbk) {
  std::string folded = gbk;
  for (std::size_t i = 0; i < folded.size(); ++i) {
    auto c = static_cast<unsigned char>(folded[i]);
    if (IsLeadByte(c)) {
      // Skips the trailing byte, which may fall in the A to Z range and must stay as it is.
      ++i;
    } else if (c >= 'A' && c <= 'Z') {
      folded[i] = static_cast<char>(c + 32);
    }
  }
  return folded;
}

// The first `wanted` that is a character of its own, not the second byte of one.
std::size_t FindChar(const std::string& gbk, char wanted, std::size_t from = 0) {
  for (std::size_t i = from; i < gbk.size(); ++i) {
    auto c = static_cast<unsigned char>(gbk[i]);
    // The byte is compared before the lead-byte test, so only trailing bytes are stepped over and
    // never matched.
    if (gbk[i] == wanted) return i;
    if (IsLeadByte(c)) ++i;
  }
  return std::string::npos;
}

std::string Trimmed(const std::string& text) {
  std::size_t first = text.find_first_not_of(" \t");
  // An empty or all-blank text trims to the empty string.
  if (first == std::string::npos) return {};
  std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Line breaks inside a name or value would split its line in two.
std::string OneLine(const std::string& text) {
  std::string line;
  for (char c : text) {
    if (c != '\r' && c != '\n') line += c;
  }
  return line;
}

// Any line whose first non-blank character is '[' counts as a header. A missing ']' takes the rest
// of the line, so "[Main" names Main, and the name is trimmed.
bool SectionName(const std::string& line, std::string& name) {
  std::string text = Trimmed(line);
  if (text.empty() || text[0] != '[') return false;
  std::size_t close = FindChar(text, ']', 1);
  name = Trimmed(text.substr(1, close == std::string::npos ? std::string::npos : close - 1));
  return true;
}

// Splits at the first '=' that is not a trailing byte, so a value may itself hold '='. For
// example, "a = 'x=1'" gives key a and value x=1.
bool KeyAndValue(const std::string& line, std::string& key, std::string& value) {
  std::size_t equals = FindChar(line, '=');
  if (equals == std::string::npos) return false;
  key = Trimmed(line.substr(0, equals));
  value = Trimmed(line.substr(equals + 1));
  // Quotes come off only when both ends hold the same quote character; a lone quote character
  // stays as it is.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return true;
}

// The file's bytes; a missing file is empty. False when it exists but cannot be read.
bool ReadBytes(const std::string& path, std::string& bytes) {
  bytes.clear();
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // A missing file, or a path through something that is not a directory, reads as empty and
  // succeeds. Other open errors return false with errno still set for the caller's message.
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR;
  char buffer[8192];
  for (;;) {
    ssize_t n = read(fd, buffer, sizeof(buffer));
    // A read interrupted by a signal is retried rather than treated as an error.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int error = errno;
      close(fd);
      // close may change errno, so the read's error is put back for the caller.
      errno = error;
      return false;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  close(fd);
  // A parent may save the file from an editor as UTF-8 with a byte-order
  // mark: read it as such; the next write stores it in the program's code page.
  if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes = Utf8ToGbkLossy(bytes.substr(3));
  return true;
}

std::vector<Line> SplitLines(const std::string& bytes) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    // Each of "\r\n", "\r" and "\n" ends a line. For "a\r\nb" the lines are {a, \r\n} and {b,
    // empty}.
    std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back({bytes.substr(start), ""});
      break;
    }
    std::size_t next = end + 1;
    if (bytes[end] == '\r' && next < bytes.size() && bytes[next] == '\n') ++next;
    lines.push_back({bytes.substr(start, end - start), bytes.substr(end, next - end)});
    start = next;
  }
  return lines;
}

std::string LineEnding(const std::string& bytes) {
  // A file with any CRLF is taken as CRLF, and one with only LF as LF. An empty file, or one with
  // no breaks, gets CRLF. New lines use this ending.
  if (bytes.find("\r\n") != std::string::npos) return "\r\n";
  if (bytes.find('\n') != std::string::npos) return "\n";
  return "\r\n";
}

// Where a section's lines are: the header and the end (exclusive), or npos.
struct SectionSpan {
  std::size_t header = std::string::npos;
  std::size_t end = 0;
};

// Only the first section with the name counts. Its span ends at the next header of any name, so
// the lines of a later duplicate section are never searched.
SectionSpan FindSection(const std::vector<Line>& lines, const std::string& foldedSection) {
  SectionSpan span;
  std::string name;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!SectionName(lines[i].text, name)) continue;
    if (span.header != std::string::npos) {
      span.end = i;
      return span;
    }
    if (Folded(name) == foldedSection) span.header = i;
  }
  span.end = lines.size();
  return span;
}

std::size_t FindKey(const std::vector<Line>& lines, const SectionSpan& span,
                    const std::string& foldedKey) {
  std::string key, value;
  // Starts after the header, and the first matching key wins; lines without '=' are passed over.
  for (std::size_t i = span.header + 1; i < span.end; ++i) {
    if (KeyAndValue(lines[i].text, key, value) && Folded(key) == foldedKey) return i;
  }
  return std::string::npos;
}

std::string Joined(const std::vector<Line>& lines) {
  std::string bytes;
  for (const Line& line : lines) bytes += line.text + line.ending;
  return bytes;
}

// Returns the new file bytes in one of three ways: the key's line replaced in place, a line added
// to the section, or a new section with the key appended at the end of the file.
std::string Changed(const std::string& bytes, const std::string& section, const std::string& key,
                    const std::string& value) {
  std::vector<Line> lines = SplitLines(bytes);
  std::string ending = LineEnding(bytes);
  std::string entry = key + "=" + value;
  SectionSpan span = FindSection(lines, Folded(section));
  if (span.header == std::string::npos) {
    // A last line without a break gets one first, so the new header does not join it.
    if (!lines.empty() && lines.back().ending.empty()) lines.back().ending = ending;
    lines.push_back({"[" + section + "]", ending});
    lines.push_back({entry, ending});
    return Joined(lines);
  }
  std::size_t at = FindKey(lines, span, Folded(key));
  if (at != std::string::npos) {
    // Only the text changes; the line keeps its own ending.
    lines[at].text = entry;
    return Joined(lines);
  }
  // After the section's last line that is not blank, so blank lines that
  // separate it from the next section stay where they are.
  std::size_t insert = span.header + 1;
  for (std::size_t i = span.header + 1; i < span.end; ++i) {
    if (!Trimmed(lines[i].text).empty()) insert = i + 1;
  }
  // The line before the insert may be the file's last and lack a break; giving it the file's
  // ending keeps the entry on a line of its own.
  if (lines[insert - 1].ending.empty()) lines[insert - 1].ending = ending;
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insert), Line{entry, ending});
  return Joined(lines);
}

[[noreturn]] void Fail(const std::string& what, const std::string& path) {
  throw Failure("Unable to write to " + path + ": " + what);
}

std::string DirectoryOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string TargetOf(const std::string& path) {
  // An empty result means the path is refused, and the write throws before touching anything.
  std::string target = ResolvePath(path);
  if (target.empty()) Fail("outside the application directory", path);
  struct stat info {};
  if (lstat(target.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    // Replace the file the link points at, not the link.
    char real[PATH_MAX];
    // If realpath fails, the link's own path is kept.
    if (realpath(target.c_str(), real)) target = real;
  }
  return target;
}

void WriteAll(int fd, const std::string& bytes, const std::string& path) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes would repeat forever, so it fails as well.
    if (n <= 0) Fail(std::strerror(errno), path);
    written += static_cast<std::size_t>(n);
  }
}

// The new contents go to a temporary file beside the old one, reach the disk,
// and then take its name in one rename.
void ReplaceFile(const std::string& target, const std::string& bytes) {
  struct stat info {};
  bool exists = stat(target.c_str(), &info) == 0;
  // An existing file with no write bits, or one this process may not write, is refused before any
  // temporary file is made.
  if (exists && ((info.st_mode & 0222) == 0 || access(target.c_str(), W_OK) != 0)) {
    Fail("the file is read-only", target);
  }
  std::string temporary;
  // The temporary file is made in the target's directory, so the rename below stays on one file
  // system, where rename swaps the name in one step.
  int fd = CreateTemporaryBeside(target, temporary);
  if (fd < 0) Fail(std::strerror(errno), target);
  try {
    WriteAll(fd, bytes, target);
    // The replacement keeps the old file's permission bits; a new file keeps the temporary file's
    // mode.
    if (exists) fchmod(fd, info.st_mode & 07777);
    // The data must be on disk before the rename, or a crash could leave the name pointing at
    // incomplete contents.
    if (fsync(fd) != 0) Fail(std::strerror(errno), target);
    int closed = close(fd);
    // Marked closed before the result is checked, so the catch block does not close the descriptor
    // a second time.
    fd = -1;
    if (closed != 0) Fail(std::strerror(errno), target);
    if (Hook()) Hook()(temporary);
    if (rename(temporary.c_str(), target.c_str()) != 0) Fail(std::strerror(errno), target);
  } catch (...) {
    // Every failure after the temporary file exists removes it, and the error goes on to the
    // caller.
    if (fd >= 0) close(fd);
    unlink(temporary.c_str());
    throw;
  }
  SyncDirectory(DirectoryOf(target));
}

bool ParseHex(const std::string& digits, int& value) {
  // At most eight digits, so the value fits in 32 bits.
  if (digits.empty() || digits.size() > 8) return false;
  unsigned long parsed = 0;
  for (char c : digits) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return false;
    }
    parsed = parsed * 16 + static_cast<unsigned long>(digit);
  }
  // Values above 0x7FFFFFFF wrap through uint32, so "FFFFFFFF" gives -1.
  value = static_cast<int>(static_cast<std::uint32_t>(parsed));
  return true;
}

}  // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {}

void IniFile::SetCommitHook(CommitHook hook) {
  Hook() = std::move(hook);
}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& fallback) const {
  // A path that cannot be resolved reads as missing and gives the default.
  std::string resolved = ResolvePath(path_);
  if (resolved.empty()) return fallback;
  std::string bytes;
  ReadBytes(resolved, bytes);
  std::vector<Line> lines = SplitLines(bytes);
  // Section and key arrive in UTF-8 and are converted to the code page before folding, so they
  // compare byte for byte with the stored names.
  SectionSpan span = FindSection(lines, Folded(Utf8ToGbkLossy(section)));
  if (span.header == std::string::npos) return fallback;
  std::size_t at = FindKey(lines, span, Folded(Utf8ToGbkLossy(key)));
  if (at == std::string::npos) return fallback;
  std::string name, value;
  KeyAndValue(lines[at].text, name, value);
  // The value is stored in the code page and returned in UTF-8.
  return GbkToUtf8Lossy(value);
}

int IniFile::ReadInteger(const std::string& section, const std::string& key, int fallback) const {
  std::string text = Trimmed(ReadString(section, key, ""));
  int value = 0;
  // "0x1F" gives 31 and "$FF" gives 255. A bad hex digit gives the default rather than a decimal
  // try. A bare "0x" or "$" is too short for these tests and goes on to StrToIntDef.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    return ParseHex(text.substr(2), value) ? value : fallback;
  }
  if (text.size() > 1 && text[0] == '$') return ParseHex(text.substr(1), value) ? value : fallback;
  return StrToIntDef(text, fallback);
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool fallback) const {
  // The default is passed on as 1 or 0, so a missing key returns it unchanged; values such as "2"
  // or "-1" read as true.
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::WriteString(const std::string& section, const std::string& key,
                          const std::string& value) {
  std::string target = TargetOf(path_);
  std::string old;
  // Writing over a file that could not be read would lose its other lines.
  if (!ReadBytes(target, old)) Fail(std::strerror(errno), target);
  // Breaks are stripped before conversion, so the section, key and value each stay on the line
  // Changed puts them on.
  std::string bytes = Changed(old, Utf8ToGbkLossy(OneLine(section)), Utf8ToGbkLossy(OneLine(key)),
                              Utf8ToGbkLossy(OneLine(value)));
  ReplaceFile(target, bytes);
  // Traced only after the file is replaced; a failed write has already thrown.
  Trace("ini", "write", {section, key, value});
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

}  // namespace platform
