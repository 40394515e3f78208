/*
 * Writes build outputs so that a file is either left as it was or replaced whole. WriteWhole first
 * compares the current contents with the new bytes and does nothing when they match. Otherwise it
 * writes a temporary file beside the target, lets an optional check inspect it, and renames it
 * over the target. Each failure path tries to remove the temporary before throwing.
 */
#include "OutputFile.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ContentTable.h"

namespace content {
namespace {

// A missing or unreadable file reads as "different", so WriteWhole goes on to create it.
bool HoldsBytes(const std::string& path, const std::string& bytes) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) return false;
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str() == bytes;
}

}  // namespace

bool WriteWhole(const std::string& path, const std::string& bytes,
                const std::function<void(const std::string&)>& check) {
  namespace fs = std::filesystem;
  if (HoldsBytes(path, bytes)) return false;
  const fs::path target(path);
  std::error_code error;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
  // The process id in the name keeps two builds running at once from writing the same temporary
  // file.
  const std::string temporary = path + ".tmp" + std::to_string(getpid());
  {
    std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!stream.flush()) {
      fs::remove(temporary, error);
      throw TableError(path + ": cannot write the file");
    }
  }
  try {
    if (check) check(temporary);
  } catch (...) {
    fs::remove(temporary, error);
    throw;
  }
  fs::rename(temporary, target, error);
  if (error) {
    fs::remove(temporary, error);
    throw TableError(path + ": cannot replace the file");
  }
  return true;
}

}  // namespace content
