#pragma once
// Running a script headless in a test and checking its transcript. Expected
// lines are written "TIME|SUBJECT|EVENT|FIELD..." with "*" for any one field
// (the time, say) and a last "*" for any rest; they must appear in the
// transcript in this order, other lines may come between.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/headless/HeadlessSession.h"

namespace scriptcheck {

struct Result {
  bool ok = false;
  headless::ScriptError error;
  std::vector<std::string> lines;
  std::string Text() const {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
  }
};

inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Runs the script in a fresh program; `start` is what the script's "start" does.
// `before` runs after the session is set up and before the script (to lay out files, say).
inline Result Run(const std::string& script, std::function<void()> start,
                  headless::SessionOptions options = {}, std::function<void()> before = {}) {
  std::ostringstream out;
  Result result;
  {
    headless::HeadlessSession session(out, std::move(start), options);
    if (before) before();
    result.ok = session.RunScript(script, result.error);
  }
  result.lines = SplitLines(out.str());
  return result;
}

inline std::string Tabbed(const std::string& expected) {
  std::string line = expected;
  for (char& c : line) {
    if (c == '|') c = '\t';
  }
  return line;
}

inline std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    std::size_t tab = line.find('\t', start);
    fields.push_back(
        line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

// A field "*" matches any one field; a last field "*" matches any rest.
// The last value SUBJECT (e.g. "frmMain.Flashbg") gave the variable NAME:
// what the movie finally shows. Empty when it was never set.
inline std::optional<std::string> LastSet(const Result& run, const std::string& subject,
                                          const std::string& name) {
  std::optional<std::string> value;
  for (const std::string& line : run.lines) {
    std::vector<std::string> fields = SplitTabs(line);
    if (fields.size() >= 5 && fields[1] == subject && fields[2] == "set" && fields[3] == name) {
      value = fields[4];
    }
  }
  return value;
}

inline bool Matches(const std::string& line, const std::string& expected) {
  std::vector<std::string> want = SplitTabs(Tabbed(expected));
  std::vector<std::string> have = SplitTabs(line);
  for (std::size_t i = 0; i < want.size(); ++i) {
    if (want[i] == "*" && i + 1 == want.size()) return have.size() >= want.size();
    if (i >= have.size() || (want[i] != "*" && want[i] != have[i])) return false;
  }
  return have.size() == want.size();
}

inline ::testing::AssertionResult InOrder(const Result& result,
                                          const std::vector<std::string>& expected) {
  std::size_t at = 0;
  for (const std::string& want : expected) {
    while (at < result.lines.size() && !Matches(result.lines[at], want)) ++at;
    if (at == result.lines.size()) {
      return ::testing::AssertionFailure() << "missing (in order): " << want << "\ntranscript:\n"
                                           << result.Text();
    }
    ++at;
  }
  return ::testing::AssertionSuccess();
}

inline int Count(const Result& result, const std::string& expected) {
  int count = 0;
  for (const auto& line : result.lines) count += Matches(line, expected) ? 1 : 0;
  return count;
}

}  // namespace scriptcheck
