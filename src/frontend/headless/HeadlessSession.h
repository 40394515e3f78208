#pragma once
// One run of the program without a screen: the backend, the transcript and
// the script runner together, with virtual time. Tests make one per case.
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "frontend/headless/HeadlessBackend.h"
#include "frontend/headless/ScriptRunner.h"
#include "frontend/headless/Transcript.h"

namespace headless {

struct SessionOptions {
  std::string appDir = "./";
  int screenWidth = 1920;
  int screenHeight = 1080;
  std::uint32_t seed = 0;
};

class HeadlessSession : public ScriptHost {
 public:
  HeadlessSession(std::ostream& transcript, std::function<void()> start,
                  const SessionOptions& options = {});
  ~HeadlessSession() override;

  // Parses and runs a whole script; false with the line and reason on failure.
  bool RunScript(const std::string& text, ScriptError& error);
  HeadlessBackend& Backend() { return backend_; }

  void QueueAnswer(int result) override { backend_.QueueAnswer(result); }
  void QueuePick(std::optional<std::string> path) override { backend_.QueuePick(std::move(path)); }
  void Wait(int milliseconds) override;
  void Shot(const std::string&) override {}
  bool Terminated() override { return backend_.Terminated(); }

 private:
  HeadlessBackend backend_;
  TranscriptWriter writer_;
  ScriptRunner runner_;
};

}  // namespace headless
