// The script parser on arbitrary text: it never crashes, every step it
// accepts has a known verb, and fields written with QuoteField split back
// into the same fields.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "frontend/headless/Script.h"

namespace {

using fuzzsupport::Check;

// A line SplitFields refuses must carry a reason. One it accepts is rebuilt by quoting each field
// and joining them with single spaces, and must split back into exactly the same fields.
void CheckRoundTrip(const std::string& line) {
  std::vector<std::string> fields;
  std::string error;
  if (!headless::SplitFields(line, fields, error)) {
    Check(!error.empty(), "a refused line says why");
    return;
  }
  std::string rewritten;
  for (const std::string& field : fields) {
    if (!rewritten.empty()) rewritten += ' ';
    rewritten += headless::QuoteField(field);
  }
  std::vector<std::string> again;
  Check(headless::SplitFields(rewritten, again, error), "quoted fields split again");
  Check(again == fields, "quoted fields split into the same fields");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<headless::Step> steps;
  headless::ScriptError error;
  if (headless::ParseScript(text, steps, error)) {
    int previous = 0;
    for (const headless::Step& step : steps) {
      Check(!step.fields.empty(), "a step has a verb");
      // Line numbers strictly increase, so no two steps share a line and steps keep their source
      // order.
      Check(step.line > previous, "steps keep their line order");
      previous = step.line;
    }
  } else {
    Check(error.line >= 1 && !error.message.empty(), "a refused script names line and reason");
  }
  // Each newline-separated line gets its own round-trip check. Because the loop runs while start
  // <= size, empty text and text ending in '\n' also check an empty last line: "a\n" checks "a"
  // and then "".
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    CheckRoundTrip(text.substr(start, end - start));
    start = end + 1;
  }
  return 0;
}
