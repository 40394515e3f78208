/*
 * Parses whole strings as 32-bit integers, throwing Failure with a message naming the text.
 * StrToIntDef returns a fallback instead.
 */
#include "platform/Guard.h"

#include <cerrno>
#include <cstdlib>

namespace platform {

int StrToInt(const std::string& text) {
  // Only spaces and tabs are trimmed: " 42 " gives 42, but "1e3" and "" throw.
  std::size_t first = text.find_first_not_of(" \t");
  std::size_t last = text.find_last_not_of(" \t");
  if (first == std::string::npos) throw Failure("'" + text + "' is not a valid integer value");
  std::string trimmed = text.substr(first, last - first + 1);
  // trimmed is non-empty here, since the all-blank case has already thrown.
  std::size_t start = (trimmed[0] == '-' || trimmed[0] == '+') ? 1 : 0;
  if (start == trimmed.size()) throw Failure("'" + text + "' is not a valid integer value");
  for (std::size_t i = start; i < trimmed.size(); ++i) {
    if (trimmed[i] < '0' || trimmed[i] > '9') {
      throw Failure("'" + text + "' is not a valid integer value");
    }
  }
  errno = 0;
  long long value = std::strtoll(trimmed.c_str(), nullptr, 10);
  // ERANGE catches values beyond long long. The explicit bounds reject "2147483648".
  if (errno == ERANGE || value > 2147483647LL || value < -2147483648LL) {
    throw Failure("'" + text + "' is not a valid integer value");
  }
  return static_cast<int>(value);
}

int StrToIntDef(const std::string& text, int fallback) {
  try {
    return StrToInt(text);
  } catch (const Failure&) {
    // Any parse failure gives the fallback: StrToIntDef("x", -1) is -1.
    return fallback;
  }
}

}  // namespace platform
