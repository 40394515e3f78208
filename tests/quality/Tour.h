#pragma once
// A visit of every screen: each word of the main menu, each word of the
// screen that opens, and every word of whatever that opens in turn, each
// path from a fresh start. After every step something must be on the screen
// and no step may fail.
#include <set>
#include <string>
#include <vector>

#include "QualitySupport.h"

namespace quality {

struct TourReport {
  int paths = 0;
  std::set<std::string> screens;  // forms seen on the screen
  std::vector<std::string> problems;
  std::vector<std::string> lines;  // every path's transcript, the folder written DIR/
};

class Tour {
 public:
  explicit Tour(std::string appDir) : appDir_(std::move(appDir)) {}

  TourReport Run() {
    std::vector<std::string> menuWords;
    {
      Program program(appDir_);
      Step(program, "start", "start");
      if (platform::Form* main = platform::App().MainForm()) menuWords = WordsOf(*main);
      Keep(program);
    }
    for (const std::string& word : menuWords) {
      std::string opening = "cmd frmMain " + headless::QuoteField(word) + "\nwait 100";
      std::vector<std::pair<std::string, std::vector<std::string>>> opened;
      {
        Program program(appDir_);
        if (Step(program, "start", word) && Step(program, opening, word)) opened = Screens();
        Keep(program);
      }
      for (const auto& [screen, words] : opened) {
        for (const std::string& inner : words) VisitPath(opening, screen, inner);
      }
    }
    return report_;
  }

 private:
  // The screens on view other than the main menu, newest last, with their words.
  std::vector<std::pair<std::string, std::vector<std::string>>> Screens(
      const std::set<std::string>& except = {}) {
    std::vector<std::pair<std::string, std::vector<std::string>>> screens;
    for (platform::Form* form : platform::App().Forms()) {
      if (!OnScreen(*form)) continue;
      report_.screens.insert(form->Name());
      if (form == platform::App().MainForm() || except.count(form->Name())) continue;
      screens.emplace_back(form->Name(), WordsOf(*form));
    }
    return screens;
  }

  void VisitPath(const std::string& opening, const std::string& screen, const std::string& word) {
    Program program(appDir_);
    std::string path = opening + " / " + screen + " " + word;
    bool going =
        Step(program, "start", path) && Step(program, opening, path) &&
        Step(program, "cmd " + screen + " " + headless::QuoteField(word) + "\nwait 100", path);
    std::vector<std::pair<std::string, std::vector<std::string>>> inner;
    if (going) inner = Screens({screen});
    for (const auto& [name, words] : inner) {
      for (const std::string& innerWord : words) {
        platform::Form* form = program.Form(name);
        if (!going || !form || !OnScreen(*form)) break;
        going = Step(program, "cmd " + name + " " + headless::QuoteField(innerWord) + "\nwait 100",
                     path);
      }
    }
    // Back to the menu, the newest window first.
    for (int round = 0; going && round < 10; ++round) {
      platform::Form* newest = nullptr;
      for (platform::Form* form : platform::App().Forms()) {
        if (form != platform::App().MainForm() && OnScreen(*form)) newest = form;
      }
      if (!newest) break;
      std::string name = newest->Name();
      going = Step(program, "close " + name + "\nwait 100", path);
      if (going && program.Form(name) && OnScreen(*program.Form(name))) break;
    }
    Keep(program);
  }

  bool Step(Program& program, const std::string& script, const std::string& path) {
    if (program.Terminated()) return false;
    if (!program.Do(script)) {
      report_.problems.push_back(path + ": " + program.Problem());
      return false;
    }
    if (!program.Terminated() && !SomethingOnScreen()) {
      report_.problems.push_back(path + ": nothing on the screen after '" + script + "'");
      return false;
    }
    return !program.Terminated();
  }

  void Keep(const Program& program) {
    ++report_.paths;
    for (std::string line : program.Lines()) {
      for (std::size_t at; (at = line.find(appDir_)) != std::string::npos;) {
        line.replace(at, appDir_.size(), "DIR/");
      }
      report_.lines.push_back(line);
    }
  }

  std::string appDir_;
  TourReport report_;
};

}  // namespace quality
