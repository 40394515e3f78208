#pragma once
// An INI file as Windows keeps one: "[section]" lines followed by
// "key=value" lines, names matched without regard to letter case, stored in
// code page 936. Every read and write goes to the file itself, so two
// readers of one file always agree.
#include <functional>
#include <string>

namespace platform {

class IniFile {
 public:
  explicit IniFile(std::string path);

  // A missing file, section or key gives the default.
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& fallback) const;
  // Decimal, or hexadecimal written "0x..."; anything else gives the default.
  int ReadInteger(const std::string& section, const std::string& key, int fallback) const;
  // Read as an integer: any value but 0 is true.
  bool ReadBool(const std::string& section, const std::string& key, bool fallback) const;

  // Creates the file, the section and the key as needed and keeps every other
  // line as it was. The file is replaced in one step, so it is always either
  // the old file or the new one. Throws Failure when the file cannot be
  // written (read-only, no folder, disk full).
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, int value);
  // Written as "1" or "0".
  void WriteBool(const std::string& section, const std::string& key, bool value);

  const std::string& FileName() const { return path_; }

  // Runs after the new contents are on disk under a temporary name and before
  // they replace the file; tests stand in for a crash or a full disk there.
  using CommitHook = std::function<void(const std::string& temporaryPath)>;
  static void SetCommitHook(CommitHook hook);

 private:
  std::string path_;
};

}  // namespace platform
