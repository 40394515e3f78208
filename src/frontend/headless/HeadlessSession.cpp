/*
 * Sets up one run without a screen and tears it down. The constructor resets the global
 * application, installs this session's backend, app folder and a recording audio sink, sets the
 * screen size, sends modal loops into the script runner and seeds random numbers. The destructor
 * resets the application and detaches the backend and audio. RunScript parses the whole text
 * before any step runs. Wait moves the virtual clock forward and then lets the application process
 * pending releases.
 */
#include "frontend/headless/HeadlessSession.h"

#include "platform/Application.h"
#include "platform/Random.h"
#include "platform/RecordingAudio.h"
#include "platform/Scheduler.h"

namespace headless {

HeadlessSession::HeadlessSession(std::ostream& transcript, std::function<void()> start,
                                 const SessionOptions& options)
    : writer_(transcript), runner_(*this, std::move(start)) {
  auto& app = platform::App();
  app.Reset();
  app.SetBackend(&backend_);
  app.SetAppDir(options.appDir);
  platform::SetAudio(std::make_unique<platform::RecordingAudio>());
  backend_.SetScreen(options.screenWidth, options.screenHeight);
  backend_.SetModalLoop([this](const std::function<bool()>& done) { runner_.RunNested(done); });
  platform::SetRandSeed(options.seed);
  // Reseeding follows the virtual clock, so a run with a seed repeats exactly.
  std::uint32_t seed = options.seed;
  // Each reseed mixes the fixed seed with the current virtual time, so the same seed with the same
  // waits gives the same random numbers.
  platform::SetRandomizeSource([seed] {
    auto now = static_cast<std::uint32_t>(platform::Scheduler::Instance().Now());
    return seed ^ (now * 2654435761u);
  });
}

HeadlessSession::~HeadlessSession() {
  auto& app = platform::App();
  app.Reset();
  app.SetBackend(nullptr);
  platform::SetAudio(nullptr);
}

bool HeadlessSession::RunScript(const std::string& text, ScriptError& error) {
  std::vector<Step> steps;
  if (!ParseScript(text, steps, error)) return false;
  return runner_.Run(steps, error);
}

void HeadlessSession::Wait(int milliseconds) {
  platform::Scheduler::Instance().AdvanceBy(milliseconds);
  platform::App().ProcessReleases();
}

}  // namespace headless
