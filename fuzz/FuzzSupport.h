#pragma once
// What the fuzz targets share: a scratch application directory for the
// process (in memory when /dev/shm exists, so writes cost nothing), and a
// check that turns a broken property into a crash libFuzzer keeps.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <streambuf>
#include <string>

#include "platform/Application.h"

namespace fuzzsupport {

inline void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", what);
  std::abort();
}

class ScratchDir {
 public:
  ScratchDir() {
    std::filesystem::path base =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    root_ = base / ("qinghe-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "Data" / "XML");
    std::filesystem::create_directories(root_ / "Data" / "self");
    platform::App().SetAppDir(root_.string());
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  // The application directory with its trailing separator.
  std::string Path() const { return root_.string() + "/"; }

  void Write(const std::string& relative, const std::uint8_t* data, std::size_t size) const {
    std::ofstream(root_ / relative, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }

 private:
  std::filesystem::path root_;
};

// A stream that formats and drops, for transcripts no one reads.
class NullStream : public std::ostream {
 public:
  NullStream() : std::ostream(&buffer_) {}

 private:
  struct Drop : std::streambuf {
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
  } buffer_;
};

// One scratch directory for the whole run, removed at exit.
inline ScratchDir& Scratch() {
  static ScratchDir dir;
  return dir;
}

}  // namespace fuzzsupport
