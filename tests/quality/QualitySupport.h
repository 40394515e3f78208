#pragma once
// The program run headless one step at a time, so a test can look at the
// live forms between steps; the data folder the data build made, when there
// is one; and whether anything is left on the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../ScriptCheck.h"
#include "app/Program.h"
#include "frontend/headless/HeadlessSession.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "services/ActivityForm.h"

namespace quality {

// The data folder of the data build: $QINGHE_DATA_DIR, else Data in this
// build folder; empty when neither exists.
inline std::string BuiltDataFolder() {
  namespace fs = std::filesystem;
  std::vector<fs::path> candidates;
  if (const char* named = std::getenv("QINGHE_DATA_DIR")) candidates.emplace_back(named);
  candidates.emplace_back(fs::path(QINGHE_BINARY_DIR) / "Data");
  for (const fs::path& candidate : candidates) {
    if (fs::is_directory(candidate / "XML")) return candidate.string();
  }
  return {};
}

#define QINGHE_NEED_DATA_FOLDER(folder)                                                 \
  if ((folder).empty())                                                                 \
  GTEST_SKIP() << "no data folder: build with -DQINGHE_DATA=ON or set QINGHE_DATA_DIR " \
                  "to a built Data folder"

// Any visible window that is not minimized and lies at least partly on the screen.
inline bool OnScreen(const platform::Form& form) {
  platform::Rect screen = platform::App().Screen();
  return form.Visible() && form.GetWindowState() != platform::WindowState::Minimized &&
         form.Width() > 0 && form.Height() > 0 && form.Left() > -form.Width() &&
         form.Top() > -form.Height() && form.Left() < screen.left + screen.width &&
         form.Top() < screen.top + screen.height;
}

inline bool SomethingOnScreen() {
  if (platform::App().Minimized()) return true;
  for (platform::Form* form : platform::App().Forms()) {
    if (OnScreen(*form)) return true;
  }
  return false;
}

inline std::vector<std::string> WordsOf(const platform::Form& form) {
  auto* activity = dynamic_cast<const services::ActivityForm*>(&form);
  return activity ? activity->Commands().Words() : std::vector<std::string>{};
}

// One run of the program; steps go in a few at a time.
class Program {
 public:
  explicit Program(const std::string& appDir, std::function<void()> start = app::StartProgram,
                   int screenWidth = 0, int screenHeight = 0) {
    headless::SessionOptions options;
    options.appDir = appDir;
    if (screenWidth > 0) options.screenWidth = screenWidth;
    if (screenHeight > 0) options.screenHeight = screenHeight;
    session_ = std::make_unique<headless::HeadlessSession>(out_, std::move(start), options);
  }
  ~Program() { session_.reset(); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Runs script lines; false with the reason in Problem() when a step could
  // not be done or an exception left the program.
  bool Do(const std::string& script) {
    headless::ScriptError error;
    try {
      if (session_->RunScript(script, error)) return true;
      problem_ = "line " + std::to_string(error.line) + ": " + error.message;
    } catch (const std::exception& exception) {
      problem_ = std::string("exception: ") + exception.what();
    }
    return false;
  }
  const std::string& Problem() const { return problem_; }
  bool Terminated() { return session_->Terminated(); }
  std::vector<std::string> Lines() const { return scriptcheck::SplitLines(out_.str()); }
  scriptcheck::Result Transcript() const {
    scriptcheck::Result result;
    result.ok = problem_.empty();
    result.lines = Lines();
    return result;
  }

  platform::Form* Form(const std::string& name) const { return platform::App().FindForm(name); }
  // Rows of a list on a live form; -1 when there is no such list.
  int Rows(const std::string& form, const std::string& list) const {
    platform::Form* owner = Form(form);
    auto* items = owner ? dynamic_cast<platform::ItemsControl*>(owner->FindChild(list)) : nullptr;
    return items ? items->Count() : -1;
  }

 private:
  std::ostringstream out_;
  std::unique_ptr<headless::HeadlessSession> session_;
  std::string problem_;
};

}  // namespace quality
