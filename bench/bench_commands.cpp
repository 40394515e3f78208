// Command words per second from a movie through its form's handler into the
// transcript (formatted, then dropped): a word the main menu takes without
// doing anything, a word no form knows, a card step on the picture cards
// (an XPath query per field and the movie variables), and a command step
// parsed and run by the script runner.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "app/Program.h"
#include "frontend/headless/HeadlessSession.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Movie.h"

namespace {

// The program started in `folder`, left at the screen `script` leads to.
struct Running {
  Running(const std::string& folder, const std::string& script) {
    options.appDir = folder;
    session = std::make_unique<headless::HeadlessSession>(transcript, app::StartProgram, options);
    headless::ScriptError error;
    ok = session->RunScript("start\n" + script, error);
  }
  platform::Movie* Movie(const std::string& form) {
    platform::Form* owner = platform::App().FindForm(form);
    return owner ? dynamic_cast<platform::Movie*>(owner->FindChild("Flashbg")) : nullptr;
  }
  benchsupport::NullStream transcript;
  headless::SessionOptions options;
  std::unique_ptr<headless::HeadlessSession> session;
  bool ok = false;
};

void Fire(benchmark::State& state, const std::string& script, const std::string& form,
          const std::vector<std::string>& words, const std::string& data = {}) {
  benchsupport::AppFolder folder(data);
  Running program(folder.Path(), script);
  platform::Movie* movie = program.Movie(form);
  if (!program.ok || !movie) {
    state.SkipWithError("the screen did not open");
    return;
  }
  std::size_t next = 0;
  for (auto _ : state) {
    movie->FireCommand(words[next], "");
    next = (next + 1) % words.size();
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_MenuWordWithoutAction(benchmark::State& state) {
  Fire(state, "", "frmMain", {"btnnormal"});
}
BENCHMARK(BM_MenuWordWithoutAction);

void BM_UnknownWord(benchmark::State& state) {
  Fire(state, "", "frmMain", {"btnNoSuchWord"});
}
BENCHMARK(BM_UnknownWord);

void BM_CardSteps(benchmark::State& state) {
  std::string data = benchsupport::BuiltDataFolder();
  if (data.empty()) {
    state.SkipWithError("no data folder: build it, or set QINGHE_DATA_DIR");
    return;
  }
  // Forward and back over the middle cards, never reaching an end.
  Fire(state, "cmd frmMain btnKTRW\nwait 100\ncmd frmKtrw btnDW\nwait 100\ncmd frmktrwall btnnext",
       "frmktrwall", {"btnnext", "btnPrior"}, data);
}
BENCHMARK(BM_CardSteps);

void BM_ScriptCommandStep(benchmark::State& state) {
  benchsupport::AppFolder folder({});
  Running program(folder.Path(), "");
  headless::ScriptError error;
  for (auto _ : state) {
    if (!program.session->RunScript("cmd frmMain btnnormal", error)) {
      state.SkipWithError(error.message.c_str());
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScriptCommandStep);

}  // namespace
