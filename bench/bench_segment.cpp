// How soon an example sentence starts: the word cards cut each sentence out
// of one long recording (Data/systxt/sten.dat, FLAC as the data build writes
// it) with the segment player. Here a 20-minute recording is made once, and
// each benchmark is the whole command, from the segment player's open (the
// old stream freed, the file opened, the place found) until the stream plays
// at the sentence's start, on OpenAL's null device. One benchmark per place
// in the recording; report medians:
//   bench_segment --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/AudioLibrary.h"
#include "platform/OpenALAudio.h"
#include "services/Sound.h"

namespace {

constexpr int kRate = 22050;
constexpr int kMinutes = 20;

// A recording of kMinutes: a voice-like hum of changing pitch, syllables of
// 0.2 s, and the pauses between sentences.
std::string Recording() {
  static const std::string path = [] {
    std::string file = (std::filesystem::temp_directory_path() / "qinghe-bench-sten.dat").string();
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!out) return std::string();
    std::vector<short> second(kRate);
    double phase = 0;
    for (int s = 0; s < kMinutes * 60; ++s) {
      for (int i = 0; i < kRate; ++i) {
        double t = s + static_cast<double>(i) / kRate;
        bool pause = std::fmod(t, 4.0) > 3.4;
        double pitch = 140 + 60 * std::sin(t * 1.7) + 30 * std::sin(t * 13.0);
        phase += 2 * M_PI * pitch / kRate;
        double syllable = std::fabs(std::sin(M_PI * t / 0.2));
        second[static_cast<std::size_t>(i)] =
            pause ? 0
                  : static_cast<short>(9000 * syllable *
                                       (std::sin(phase) + 0.4 * std::sin(3 * phase)));
      }
      sf_writef_short(out, second.data(), kRate);
    }
    sf_close(out);
    return file;
  }();
  return path;
}

struct Engine {
  Engine() {
    setenv("ALSOFT_DRIVERS", "null", 0);
    auto audio = std::make_unique<platform::OpenALAudio>();
    audio->Init(-1, 44100, 0);
    device = audio->HasDevice();
    platform::SetAudio(std::move(audio));
  }
  bool device = false;
};

// The sentence at `minute` of the recording, 2.5 s long, as the word cards
// play it: one segment player, each command opening the next segment.
void BM_SentenceStarts(benchmark::State& state) {
  static Engine engine;
  const std::string file = Recording();
  if (file.empty() || !engine.device) {
    state.SkipWithError("no recording or no OpenAL null device");
    return;
  }
  const double start = std::min(state.range(0) * 60.0 + 0.3, kMinutes * 60.0 - 3.0);
  services::SegmentPlayer player;
  auto& audio = platform::Audio();
  for (auto _ : state) {
    bool started = player.SentenceOpen(file, start, start + 2.5);
    std::uint64_t at = audio.ChannelGetPosition(player.FHandle, platform::kAudioPositionBytes);
    if (!started || at < player.FStart) {
      state.SkipWithError("the segment did not start at its place");
      return;
    }
    benchmark::DoNotOptimize(at);
    state.PauseTiming();
    audio.ChannelStop(player.FHandle);
    state.ResumeTiming();
  }
  state.counters["offset_s"] = start;
}
BENCHMARK(BM_SentenceStarts)
    ->Arg(0)
    ->Arg(5)
    ->Arg(10)
    ->Arg(15)
    ->Arg(19)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
