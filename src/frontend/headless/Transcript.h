#pragma once
// The transcript: one event a line, tab-separated, text escaped, stamped with
// the scheduler's clock in milliseconds.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace headless {

std::string EscapeField(std::string_view text);
std::string FormatLine(long long time, std::string_view subject, std::string_view event,
                       const std::vector<std::string>& fields);

// Routes the model's trace into a stream for as long as it lives.
class TranscriptWriter {
 public:
  explicit TranscriptWriter(std::ostream& out);
  ~TranscriptWriter();
  TranscriptWriter(const TranscriptWriter&) = delete;
  TranscriptWriter& operator=(const TranscriptWriter&) = delete;
  // Hands what was written so far to the stream's file.
  void Flush();

 private:
  std::ostream& out_;
};

}  // namespace headless
