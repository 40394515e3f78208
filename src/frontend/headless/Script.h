#pragma once
// The script language: one step a line, blank-separated fields, a field with
// blanks in double quotes, "#" starting a comment.
#include <string>
#include <vector>

namespace headless {

struct Step {
  int line = 0;
  std::vector<std::string> fields;  // fields[0] is the verb
};

struct ScriptError {
  int line = 0;
  std::string message;
};

// Splits one line into fields; false with a message on an unclosed quote or a bad escape.
bool SplitFields(const std::string& line, std::vector<std::string>& fields, std::string& error);
// Parses and checks every line before anything runs.
bool ParseScript(const std::string& text, std::vector<Step>& steps, ScriptError& error);
// Writes a field so that SplitFields gives it back.
std::string QuoteField(const std::string& field);

}  // namespace headless
