/*
 * Turns script text into checked steps and turns single fields back into script text. ParseScript
 * cuts the text at each newline and numbers the lines from one. It gives each line to SplitFields,
 * skips lines that give no fields, and checks each remaining step's verb, field count and numeric
 * fields against the verb table before keeping it. The first bad line stops parsing and reports
 * its number and message. QuoteField reverses SplitFields for one field, so generated steps read
 * back unchanged.
 */
#include "frontend/headless/Script.h"

#include <map>

#include "platform/Guard.h"

namespace headless {

// Blanks, tabs and carriage returns separate fields. A '#' only starts a comment where a field
// would begin, so `say "a b" x#y` gives say, a b and x#y.
bool SplitFields(const std::string& line, std::vector<std::string>& fields, std::string& error) {
  fields.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '#') break;
    std::string field;
    if (c == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d != '\\') {
          field += d;
          continue;
        }
        // A backslash as the line's last character leaves closed false, so it is reported as an
        // unclosed quote.
        if (i >= line.size()) break;
        char e = line[i++];
        switch (e) {
          case '"':
          case '\\':
            field += e;
            break;
          case 'r':
            field += '\r';
            break;
          case 'n':
            field += '\n';
            break;
          case 't':
            field += '\t';
            break;
          default:
            error = std::string("unknown escape \\") + e;
            return false;
        }
      }
      if (!closed) {
        error = "unclosed quote";
        return false;
      }
    } else {
      // An unquoted field keeps any quote or '#' inside it literally, so a"b is one
      // three-character field.
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
        field += line[i++];
      }
    }
    fields.push_back(field);
  }
  return true;
}

namespace {

// Both bounds are inclusive. For example, cmd allows 2 or 3 fields, so "cmd Main play" passes and
// "cmd Main" fails.
struct Arity {
  std::size_t least;
  std::size_t most;  // fields after the verb
};

const std::map<std::string, Arity>& Verbs() {
  static const std::map<std::string, Arity> verbs = {
      {"start", {0, 0}},    {"cmd", {2, 3}},     {"var", {3, 3}},      {"wait", {1, 1}},
      {"answer", {1, 1}},   {"pick", {1, 1}},    {"draw", {1, 10000}}, {"key", {2, 2}},
      {"click", {2, 3}},    {"mouse", {5, 5}},   {"drag", {4, 4}},     {"close", {1, 1}},
      {"minimize", {1, 1}}, {"restore", {0, 0}}, {"shot", {1, 1}},
  };
  return verbs;
}

// Anything StrToInt accepts without throwing platform::Failure counts as a number.
bool IsNumber(const std::string& text) {
  try {
    platform::StrToInt(text);
    return true;
  } catch (const platform::Failure&) {
    return false;
  }
}

// Returns an empty string when the step is valid, otherwise the message. Names of forms, controls
// and movies are not checked here; the runner resolves them when the step executes.
std::string CheckStep(const Step& step) {
  const std::string& verb = step.fields[0];
  auto found = Verbs().find(verb);
  if (found == Verbs().end()) return "unknown step '" + verb + "'";
  std::size_t count = step.fields.size() - 1;
  if (count < found->second.least || count > found->second.most) {
    return "wrong number of fields for '" + verb + "'";
  }
  const auto& f = step.fields;
  // The second StrToInt only runs after IsNumber succeeds, and it rejects negative waits.
  if (verb == "wait" && (!IsNumber(f[1]) || platform::StrToInt(f[1]) < 0)) {
    return "wait needs milliseconds";
  }
  if (verb == "answer" && f[1] != "ok" && f[1] != "cancel" && f[1] != "yes" && f[1] != "no") {
    return "answer must be ok, cancel, yes or no";
  }
  if (verb == "draw") {
    for (std::size_t i = 1; i < f.size(); ++i) {
      if (!IsNumber(f[i])) return "draw needs whole numbers";
    }
  }
  // The row is checked only when click has its optional fourth field.
  if (verb == "click" && f.size() == 4 && !IsNumber(f[3])) return "click row must be a number";
  if (verb == "mouse") {
    static const char* actions[] = {"move", "down", "up", "dblclick", "rdown", "rup"};
    bool known = false;
    for (const char* action : actions) known = known || f[3] == action;
    if (!known) return "mouse action must be move, down, up, dblclick, rdown or rup";
    if (!IsNumber(f[4]) || !IsNumber(f[5])) return "mouse needs X and Y";
  }
  if (verb == "drag" && (!IsNumber(f[3]) || !IsNumber(f[4]))) return "drag needs X and Y";
  return {};
}

}  // namespace

// The loop runs while start is at most size, so text ending in a newline yields a final empty
// line, which is skipped. Empty text gives zero steps. On failure, steps holds the lines accepted
// before the bad one.
bool ParseScript(const std::string& text, std::vector<Step>& steps, ScriptError& error) {
  steps.clear();
  int number = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    Step step{number, {}};
    std::string message;
    if (!SplitFields(line, step.fields, message)) {
      error = {number, message};
      return false;
    }
    // Blank and comment-only lines still advance the line count, so reported numbers match the
    // text.
    if (step.fields.empty()) continue;
    message = CheckStep(step);
    if (!message.empty()) {
      error = {number, message};
      return false;
    }
    steps.push_back(std::move(step));
  }
  return true;
}

// An empty field must be quoted, because an unquoted empty field would vanish, so it is written as
// "". A blank, tab, quote, backslash, '#', CR or LF also forces quoting, so a\b is written as
// "a\\b".
std::string QuoteField(const std::string& field) {
  bool plain = !field.empty();
  for (char c : field) {
    if (c == ' ' || c == '\t' || c == '"' || c == '\\' || c == '#' || c == '\r' || c == '\n') {
      plain = false;
    }
  }
  if (plain) return field;
  std::string quoted = "\"";
  for (char c : field) {
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\r':
        quoted += "\\r";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\t':
        quoted += "\\t";
        break;
      default:
        quoted += c;
    }
  }
  return quoted + "\"";
}

}  // namespace headless
