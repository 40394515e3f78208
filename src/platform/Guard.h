#pragma once
// Many steps of the program are guarded: a failure skips the rest of the
// block and is swallowed, so the screen stays as it was and the next step runs.
#include <stdexcept>
#include <string>

namespace platform {

// A failure the program raises where a guarded block should stop.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs the block; true when it ran to its end.
template <class Block>
bool guarded(Block&& block) noexcept {
  try {
    block();
    return true;
  } catch (...) {
    return false;
  }
}

// Strict whole-number conversion: surrounding blanks allowed, anything else fails.
int StrToInt(const std::string& text);
// Whole-number conversion with a default for text that is not a number.
int StrToIntDef(const std::string& text, int fallback);

}  // namespace platform
