#pragma once
// Running a script headless in a test and checking its transcript. Expected
// lines are written "TIME|SUBJECT|EVENT|FIELD..." with "*" for any time; they
// must appear in the transcript in this order, other lines may come between.
#include <gtest/gtest.h>

#include <functional>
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

// "*" as the time matches any time; "*" as the last field matches any rest.
inline bool Matches(const std::string& line, const std::string& expected) {
  std::string want = Tabbed(expected);
  std::string have = line;
  if (want.rfind("*\t", 0) == 0) {
    std::size_t tab = have.find('\t');
    if (tab == std::string::npos) return false;
    have = have.substr(tab + 1);
    want = want.substr(2);
  }
  if (want.size() >= 2 && want.compare(want.size() - 2, 2, "\t*") == 0) {
    want.resize(want.size() - 1);
    return have.rfind(want, 0) == 0;
  }
  return have == want;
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
