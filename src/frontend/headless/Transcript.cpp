/*
 * Turns each trace event of the model into one text line on a stream. The writer's constructor
 * installs a trace sink that stamps every event with the scheduler's current time, formats it with
 * FormatLine and writes it. The destructor removes that sink again. EscapeField keeps tabs and
 * line breaks inside text from splitting columns or lines.
 */
#include "frontend/headless/Transcript.h"

#include "platform/Scheduler.h"
#include "platform/Trace.h"

namespace headless {

// The backslash is escaped as well, so an escaped tab stays distinct from a real backslash
// followed by t: "a<tab>b" becomes a, backslash, t, b, while "a\tb" typed literally becomes a, two
// backslashes, t, b.
std::string EscapeField(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\t':
        escaped += "\\t";
        break;
      case '\r':
        escaped += "\\r";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\\':
        escaped += "\\\\";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string FormatLine(long long time, std::string_view subject, std::string_view event,
                       const std::vector<std::string>& fields) {
  std::string line = std::to_string(time);
  line += '\t';
  line += EscapeField(subject);
  line += '\t';
  // The event name goes in unescaped, unlike the subject and the fields.
  line += event;
  for (const std::string& field : fields) {
    line += '\t';
    line += EscapeField(field);
  }
  return line;
}

TranscriptWriter::TranscriptWriter(std::ostream& out) : out_(out) {
  platform::SetTraceSink([this](std::string_view subject, std::string_view event,
                                const std::vector<std::string>& fields) {
    out_ << FormatLine(platform::Scheduler::Instance().Now(), subject, event, fields) << '\n';
  });
}

void TranscriptWriter::Flush() {
  out_.flush();
}

TranscriptWriter::~TranscriptWriter() {
  // The sink is cleared first, so no later trace call reaches the lambda's captured this once the
  // writer is gone.
  platform::SetTraceSink(nullptr);
  out_.flush();
}

}  // namespace headless
