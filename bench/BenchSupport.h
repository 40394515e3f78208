#pragma once
// What the program-level benchmarks share: a transcript that goes nowhere
// (the lines are still formatted), and the application folder to run in.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <streambuf>
#include <string>

namespace benchsupport {

class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

class NullStream : public std::ostream {
 public:
  NullStream() : std::ostream(&buffer_) {}

 private:
  NullBuffer buffer_;
};

// The data folder of the data build: $QINGHE_DATA_DIR, else build/Data of the
// source tree; empty when there is none.
inline std::string BuiltDataFolder() {
  namespace fs = std::filesystem;
  const char* named = std::getenv("QINGHE_DATA_DIR");
  fs::path folder = named ? fs::path(named) : fs::path(QINGHE_SOURCE_DIR) / "build" / "Data";
  return fs::is_directory(folder / "XML") ? folder.string() : std::string();
}

// A throw-away application folder, removed when the program ends: a copy of
// `data` as its Data folder, or an empty Data/self.
class AppFolder {
 public:
  explicit AppFolder(const std::string& data) {
    namespace fs = std::filesystem;
    static int counter = 0;
    root_ = fs::temp_directory_path() /
            ("qinghe-bench-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::create_directories(root_);
    if (data.empty()) {
      fs::create_directories(root_ / "Data" / "self");
    } else {
      fs::copy(data, root_ / "Data", fs::copy_options::recursive);
    }
  }
  ~AppFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  std::string Path() const { return root_.string() + "/"; }

 private:
  std::filesystem::path root_;
};

}  // namespace benchsupport
