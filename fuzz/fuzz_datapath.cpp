// Paths the program builds from outside text (content files, movie variables)
// never leave the application directory: the resolver gives a path inside it,
// nothing, or an absolute path that never named the directory at all.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/DataPath.h"

namespace {

using fuzzsupport::Check;

std::string Normalised(const std::string& path) {
  std::string result;
  for (char c : path) {
    char d = c == '\\' ? '/' : c;
    if (d == '/' && !result.empty() && result.back() == '/') continue;
    result += d;
  }
  return result;
}

bool Inside(const std::string& resolved, const std::string& base) {
  if (resolved.compare(0, base.size(), base) != 0) return false;
  std::string rest = "/" + resolved.substr(base.size()) + "/";
  return rest.find("/../") == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string base = fuzzsupport::Scratch().Path();
  std::string text(reinterpret_cast<const char*>(data), size);
  for (const std::string& path : {text, base + text, base + "Data\\" + text}) {
    std::string resolved = platform::ResolvePath(path);
    if (resolved.empty() || Inside(resolved, base)) continue;
    // Only a path that never started in the directory may lead elsewhere.
    std::string normal = Normalised(path);
    Check(normal == resolved && normal[0] == '/', "a program path stays in its directory");
  }
  return 0;
}
