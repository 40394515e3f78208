// Headless start-up to the main menu: the splash, the main form with the
// profile and the background music, every long-lived form, the menu shown.
// Once in an empty folder, once in a copy of the data build's folder.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "app/Program.h"
#include "frontend/headless/HeadlessSession.h"
#include "platform/Application.h"
#include "platform/Form.h"

namespace {

void StartUp(benchmark::State& state, const std::string& data) {
  benchsupport::AppFolder folder(data);
  benchsupport::NullStream transcript;
  headless::SessionOptions options;
  options.appDir = folder.Path();
  for (auto _ : state) {
    headless::HeadlessSession session(transcript, app::StartProgram, options);
    headless::ScriptError error;
    if (!session.RunScript("start", error)) state.SkipWithError(error.message.c_str());
    platform::Form* main = platform::App().MainForm();
    if (!main || !main->Visible()) state.SkipWithError("the main menu is not shown");
  }
}

void BM_StartUpEmptyFolder(benchmark::State& state) {
  StartUp(state, {});
}
BENCHMARK(BM_StartUpEmptyFolder)->Unit(benchmark::kMicrosecond);

void BM_StartUpDataFolder(benchmark::State& state) {
  std::string data = benchsupport::BuiltDataFolder();
  if (data.empty()) {
    state.SkipWithError("no data folder: build it, or set QINGHE_DATA_DIR");
    return;
  }
  StartUp(state, data);
}
BENCHMARK(BM_StartUpDataFolder)->Unit(benchmark::kMicrosecond);

}  // namespace
