#include <gtest/gtest.h>
#include <sndfile.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "../TempAppDir.h"
#include "platform/Application.h"
#include "platform/OpenALAudio.h"

namespace {

using platform::kAudioPositionBytes;

bool Shell(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// Polls until the stream's position leaves `from`, for at most two seconds.
bool Advances(platform::OpenALAudio& audio, std::uint32_t handle, std::uint64_t from) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (std::chrono::steady_clock::now() < deadline) {
    std::uint64_t now = audio.ChannelGetPosition(handle, kAudioPositionBytes);
    if (now != from && now != platform::kAudioPositionFailed) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

constexpr const char* kNoDevice = "OpenAL cannot open even its null device here";

// Each test gets a data folder of its own and an engine on OpenAL's null
// device whose later-calls it runs itself, so no test waits for a timer.
class OpenALAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("ALSOFT_DRIVERS", "null", 0);
    platform::App().SetAppDir(dir.Path());
    audio.SetLater([this](int milliseconds, std::function<void()> call) {
      later.emplace_back(milliseconds, std::move(call));
    });
  }
  void TearDown() override { platform::App().SetAppDir("./"); }

  std::string File(const std::string& name) const {
    return (dir.Root() / "Data/self" / name).string();
  }
  // True when the device opened.
  bool Open(std::uint32_t rate = 44100) {
    audio.Init(-1, rate, 0);
    return audio.HasDevice();
  }
  // A copy runs: the call may ask for another, which moves the list.
  void RunAt(std::size_t index) {
    auto call = later.at(index).second;
    call();
  }
  void RunLast() { RunAt(later.size() - 1); }
  // Runs the later-calls asked for so far (not those they ask for).
  void RunLater() {
    auto calls = std::move(later);
    later.clear();
    for (auto& call : calls) call.second();
  }

  scriptcheck::TempAppDir dir;
  platform::OpenALAudio audio;
  std::vector<std::pair<int, std::function<void()>>> later;
};

// Real decoding and playback on OpenAL's null device: speech made here with
// espeak-ng, as wav and as mp3, under names whose extension says nothing.
TEST_F(OpenALAudioTest, DecodesMp3AndWavByContentAndPlaysThem) {
  if (!Shell("command -v espeak-ng") || !Shell("command -v lame")) {
    GTEST_SKIP() << "espeak-ng and lame are needed to make the test's sound files";
  }
  std::string wav = File("speech.dat");
  std::string mp3 = File("speech.txt");
  ASSERT_TRUE(Shell("espeak-ng -v cmn -w '" + wav + "' '小狗在草地上跑来跑去'"));
  ASSERT_TRUE(Shell("lame --quiet -b 64 '" + wav + "' '" + mp3 + ".mp3' && mv '" + mp3 + ".mp3' '" +
                    mp3 + "'"));

  if (!Open()) GTEST_SKIP() << kNoDevice;
  for (const std::string& file : {wav, mp3}) {
    SCOPED_TRACE(file);
    std::uint32_t h = audio.StreamCreateFile(
        dir.Path() + "DATA\\SELF\\" + file.substr(file.rfind('/') + 1), platform::kAudioUnicode);
    ASSERT_GE(h, 45u);
    EXPECT_EQ(audio.ErrorGetCode(), 0);
    std::uint64_t half = audio.ChannelSeconds2Bytes(h, 0.5);
    EXPECT_GT(half, 0u);
    EXPECT_EQ(half % 2, 0u);  // whole 16-bit samples

    ASSERT_TRUE(audio.ChannelSetPosition(h, half, kAudioPositionBytes));
    EXPECT_EQ(audio.ChannelGetPosition(h, kAudioPositionBytes), half);
    ASSERT_TRUE(audio.ChannelPlay(h, false));
    EXPECT_TRUE(Advances(audio, h, half)) << "the position did not move while playing";

    ASSERT_TRUE(audio.ChannelStop(h));
    std::uint64_t stopped = audio.ChannelGetPosition(h, kAudioPositionBytes);
    EXPECT_GE(stopped, half);
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
    EXPECT_EQ(audio.ChannelGetPosition(h, kAudioPositionBytes), stopped) << "stop is a pause";
    ASSERT_TRUE(audio.ChannelPlay(h, false));
    EXPECT_TRUE(Advances(audio, h, stopped)) << "play without restart resumes";
    EXPECT_EQ(audio.ChannelFlags(h, platform::kAudioLoop, platform::kAudioLoop),
              platform::kAudioLoop);
    EXPECT_TRUE(audio.StreamFree(h));
    EXPECT_FALSE(audio.ChannelPlay(h, false));
  }
  EXPECT_EQ(audio.StreamCreateFile(dir.Path() + "Data\\self\\none.mp3", 0), 0u);
  EXPECT_NE(audio.ErrorGetCode(), 0);
  dir.Write("Data/self/notsound.mp3", "<html>not sound</html>");
  EXPECT_EQ(audio.StreamCreateFile(dir.Path() + "Data\\self\\notsound.mp3", 0), 0u);
}

// A stop is a pause: play without restart goes on from where the stream
// stopped, play with restart from the beginning. Told by the position alone,
// read at once, so no real time passes in the test.
TEST_F(OpenALAudioTest, PlayAfterStopGoesOnFromTheSamePlace) {
  if (!Shell("command -v espeak-ng")) GTEST_SKIP() << "espeak-ng makes the test's sound";
  std::string wav = File("song.wav");
  ASSERT_TRUE(Shell("espeak-ng -v en -w '" + wav + "' 'one two three four five six seven'"));
  if (!Open()) GTEST_SKIP() << kNoDevice;
  std::uint32_t h = audio.StreamCreateFile(wav, platform::kAudioUnicode);
  ASSERT_GE(h, 45u);
  std::uint64_t second = audio.ChannelSeconds2Bytes(h, 1.0);
  ASSERT_TRUE(audio.ChannelSetPosition(h, second, kAudioPositionBytes));
  ASSERT_TRUE(audio.ChannelPlay(h, false));
  ASSERT_TRUE(audio.ChannelStop(h));
  std::uint64_t stopped = audio.ChannelGetPosition(h, kAudioPositionBytes);
  EXPECT_GE(stopped, second);
  ASSERT_TRUE(audio.ChannelPlay(h, false));
  EXPECT_GE(audio.ChannelGetPosition(h, kAudioPositionBytes), stopped) << "resumed, not restarted";
  ASSERT_TRUE(audio.ChannelStop(h));
  ASSERT_TRUE(audio.ChannelPlay(h, true));
  EXPECT_LT(audio.ChannelGetPosition(h, kAudioPositionBytes), second) << "restart begins again";
  EXPECT_TRUE(audio.StreamFree(h));
}

// The device mixes only while something plays: hours at a menu with the music
// off must cost nothing.
TEST_F(OpenALAudioTest, TheDeviceRestsWhileNothingPlaysAndWakesForTheNextSound) {
  if (!Shell("command -v espeak-ng")) GTEST_SKIP() << "espeak-ng makes the test's sound";
  std::string wav = File("speech.wav");
  ASSERT_TRUE(Shell("espeak-ng -v cmn -w '" + wav + "' '小狗'"));
  if (!Open()) GTEST_SKIP() << kNoDevice;
  // Nothing plays yet: the device rests after a quiet moment, not at once.
  EXPECT_FALSE(audio.DevicePaused());
  ASSERT_EQ(later.size(), 1u);
  RunAt(0);
  EXPECT_TRUE(audio.DevicePaused());
  std::uint32_t h = audio.StreamCreateFile(wav, platform::kAudioUnicode);
  ASSERT_GE(h, 45u);
  EXPECT_TRUE(audio.DevicePaused());

  ASSERT_TRUE(audio.ChannelPlay(h, true));
  EXPECT_FALSE(audio.DevicePaused());
  ASSERT_EQ(later.size(), 2u) << "a look once the sound has ended by itself";
  EXPECT_GT(later[1].first, 300);
  // Looked at too early (the sound still plays), it looks again later.
  RunAt(1);
  EXPECT_FALSE(audio.DevicePaused());
  ASSERT_EQ(later.size(), 3u);

  // A stop followed at once by the next sound never pauses the device.
  ASSERT_TRUE(audio.ChannelStop(h));
  EXPECT_FALSE(audio.DevicePaused());
  ASSERT_EQ(later.size(), 4u);
  RunAt(2);  // stale: nothing changes
  EXPECT_FALSE(audio.DevicePaused());
  ASSERT_TRUE(audio.ChannelPlay(h, true));
  RunAt(3);  // stale too: the sound plays again
  EXPECT_FALSE(audio.DevicePaused());
  ASSERT_TRUE(audio.ChannelStop(h));
  RunLast();
  EXPECT_TRUE(audio.DevicePaused()) << "a stop and a quiet moment leave nothing playing";

  // Music loops: the device stays awake, with nothing to look at later.
  audio.ChannelFlags(h, platform::kAudioLoop, platform::kAudioLoop);
  std::size_t before = later.size();
  ASSERT_TRUE(audio.ChannelPlay(h, false));
  EXPECT_FALSE(audio.DevicePaused());
  EXPECT_EQ(later.size(), before);

  ASSERT_TRUE(audio.StreamFree(h));
  ASSERT_GT(later.size(), before);
  RunLast();
  EXPECT_TRUE(audio.DevicePaused());
}

// A tone of `frames` at 8 kHz, FLAC unless told, so every piece holds sound.
bool WriteTone(const std::string& path, int frames,
               int format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16) {
  SF_INFO info{};
  info.samplerate = 8000;
  info.channels = 1;
  info.format = format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) return false;
  std::vector<short> tone(static_cast<std::size_t>(frames));
  for (std::size_t i = 0; i < tone.size(); ++i) {
    tone[i] = static_cast<short>(8000 * std::sin(static_cast<double>(i) * 0.2));
  }
  sf_writef_short(file, tone.data(), frames);
  sf_close(file);
  return true;
}

bool WriteLongRecording(const std::string& path, int seconds,
                        int format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16) {
  return WriteTone(path, seconds * 8000, format);
}

// A long FLAC recording is read piece by piece: it starts at once at a place
// far into it, keeps playing past the first pieces while the engine is fed,
// pauses and resumes there, and ends at its end.
TEST_F(OpenALAudioTest, ALongRecordingPlaysFromAnyPlaceAndKeepsPlaying) {
  std::string flac = File("sten.dat");
  ASSERT_TRUE(WriteLongRecording(flac, 75));
  if (!Open()) GTEST_SKIP() << kNoDevice;
  std::uint32_t h = audio.StreamCreateFile(flac, platform::kAudioUnicode);
  ASSERT_GE(h, 45u);
  EXPECT_EQ(audio.ChannelSeconds2Bytes(h, 75.0), 75u * 8000 * 2);
  EXPECT_FALSE(
      audio.ChannelSetPosition(h, audio.ChannelSeconds2Bytes(h, 75.0), kAudioPositionBytes));
  EXPECT_EQ(audio.ErrorGetCode(), platform::kAudioErrorPosition);

  const std::uint64_t place = audio.ChannelSeconds2Bytes(h, 70.0);
  ASSERT_TRUE(audio.ChannelSetPosition(h, place, kAudioPositionBytes));
  EXPECT_EQ(audio.ChannelGetPosition(h, kAudioPositionBytes), place);
  ASSERT_TRUE(audio.ChannelPlay(h, false));
  EXPECT_GE(audio.ChannelGetPosition(h, kAudioPositionBytes), place);
  ASSERT_FALSE(later.empty()) << "the engine asks to be fed";

  // Past the second read at the start: only the feeding brings it there.
  const std::uint64_t beyond = audio.ChannelSeconds2Bytes(h, 71.3);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(4);
  while (audio.ChannelGetPosition(h, kAudioPositionBytes) < beyond &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    RunLater();
  }
  std::uint64_t reached = audio.ChannelGetPosition(h, kAudioPositionBytes);
  EXPECT_GE(reached, beyond);
  EXPECT_LT(reached, audio.ChannelSeconds2Bytes(h, 73.0));

  ASSERT_TRUE(audio.ChannelStop(h));
  std::uint64_t stopped = audio.ChannelGetPosition(h, kAudioPositionBytes);
  std::this_thread::sleep_for(std::chrono::milliseconds(15));
  EXPECT_EQ(audio.ChannelGetPosition(h, kAudioPositionBytes), stopped) << "stop is a pause";
  ASSERT_TRUE(audio.ChannelPlay(h, false));
  EXPECT_GE(audio.ChannelGetPosition(h, kAudioPositionBytes), stopped) << "resumed there";

  ASSERT_TRUE(audio.ChannelPlay(h, true));
  EXPECT_LT(audio.ChannelGetPosition(h, kAudioPositionBytes), audio.ChannelSeconds2Bytes(h, 1.0))
      << "a restart begins again";
  EXPECT_TRUE(audio.StreamFree(h));
  EXPECT_FALSE(audio.ChannelPlay(h, false));
  RunLater();  // feeding after the free touches nothing
}

// After the quiet moment the device rests without its context, which holds
// the mixer's voices; every stream keeps its place meanwhile, and the next
// sound brings the context back with each stream where it stood.
TEST_F(OpenALAudioTest, ARestingDeviceLetsItsContextGoAndEveryStreamKeepsItsPlace) {
  std::string shortTone = File("short.wav");
  std::string longTone = File("long.flac");
  ASSERT_TRUE(WriteTone(shortTone, 8000 * 2, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
  ASSERT_TRUE(WriteLongRecording(longTone, 20));
  if (!Open()) GTEST_SKIP() << kNoDevice;

  std::uint32_t paused = audio.StreamCreateFile(shortTone, platform::kAudioUnicode);
  std::uint32_t ended = audio.StreamCreateFile(shortTone, platform::kAudioUnicode);
  std::uint32_t waiting = audio.StreamCreateFile(longTone, platform::kAudioUnicode);
  ASSERT_GE(paused, 45u);
  ASSERT_GE(ended, 45u);
  ASSERT_GE(waiting, 45u);
  ASSERT_TRUE(audio.ChannelPlay(paused, false));
  ASSERT_TRUE(Advances(audio, paused, 0));
  ASSERT_TRUE(audio.ChannelStop(paused));
  const std::uint64_t pausedAt = audio.ChannelGetPosition(paused, kAudioPositionBytes);
  const std::uint64_t end = audio.ChannelSeconds2Bytes(ended, 2.0);
  ASSERT_TRUE(audio.ChannelSetPosition(ended, end - audio.ChannelSeconds2Bytes(ended, 0.05),
                                       kAudioPositionBytes));
  ASSERT_TRUE(audio.ChannelPlay(ended, false));
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (audio.ChannelGetPosition(ended, kAudioPositionBytes) != end &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(audio.ChannelGetPosition(ended, kAudioPositionBytes), end);
  const std::uint64_t twelve = audio.ChannelSeconds2Bytes(waiting, 12.0);
  ASSERT_TRUE(audio.ChannelSetPosition(waiting, twelve, kAudioPositionBytes));

  ASSERT_FALSE(later.empty());
  RunLast();
  ASSERT_TRUE(audio.DevicePaused());
  EXPECT_FALSE(audio.HasContext());
  EXPECT_EQ(audio.ChannelGetPosition(paused, kAudioPositionBytes), pausedAt);
  EXPECT_EQ(audio.ChannelGetPosition(ended, kAudioPositionBytes), end);
  EXPECT_EQ(audio.ChannelGetPosition(waiting, kAudioPositionBytes), twelve);
  // Told meanwhile, without bringing the context back.
  const std::uint64_t thirteen = audio.ChannelSeconds2Bytes(waiting, 13.0);
  ASSERT_TRUE(audio.ChannelSetPosition(waiting, thirteen, kAudioPositionBytes));
  ASSERT_TRUE(audio.ChannelStop(ended));
  EXPECT_EQ(audio.ChannelGetPosition(waiting, kAudioPositionBytes), thirteen);
  EXPECT_FALSE(audio.HasContext());

  ASSERT_TRUE(audio.ChannelPlay(paused, false));
  EXPECT_TRUE(audio.HasContext());
  EXPECT_FALSE(audio.DevicePaused());
  EXPECT_GE(audio.ChannelGetPosition(paused, kAudioPositionBytes), pausedAt) << "resumed there";
  EXPECT_TRUE(Advances(audio, paused, pausedAt));
  EXPECT_EQ(audio.ChannelGetPosition(ended, kAudioPositionBytes), end);
  EXPECT_EQ(audio.ChannelGetPosition(waiting, kAudioPositionBytes), thirteen);
  ASSERT_TRUE(audio.ChannelPlay(waiting, false));
  EXPECT_GE(audio.ChannelGetPosition(waiting, kAudioPositionBytes), thirteen);
  for (std::uint32_t h : {paused, ended, waiting}) EXPECT_TRUE(audio.StreamFree(h));
}

// The device may be opened ahead on a thread of its own while the program
// starts; the engine then plays as one opened when first needed, whatever
// rate it is finally asked for. Freed unused, it closes what was opened.
TEST_F(OpenALAudioTest, ADeviceOpenedAheadPlaysAsOneOpenedWhenNeeded) {
  std::string tone = File("tone.wav");
  ASSERT_TRUE(WriteTone(tone, 8000, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
  {
    platform::OpenALAudio unused;
    unused.OpenAhead(44100);
  }
  for (std::uint32_t rate : {44100u, 22050u}) {
    platform::OpenALAudio audio;
    audio.OpenAhead(44100);
    audio.Init(-1, rate, 0);
    if (!audio.HasDevice()) GTEST_SKIP() << kNoDevice;
    EXPECT_TRUE(audio.HasContext()) << rate;
    std::uint32_t h = audio.StreamCreateFile(tone, platform::kAudioUnicode);
    ASSERT_GE(h, 45u) << rate;
    ASSERT_TRUE(audio.ChannelPlay(h, false)) << rate;
    EXPECT_TRUE(Advances(audio, h, 0)) << rate;
    EXPECT_TRUE(audio.StreamFree(h));
  }
}

// Menu music is an mp3 that loops: it is read piece by piece too, so the
// menu does not wait for all of it to decode, and after its end it begins
// again from its start.
TEST_F(OpenALAudioTest, LoopingMp3MusicIsReadPieceByPieceAndBeginsAgainAfterItsEnd) {
  std::string mp3 = File("bg.mp3");
  if (!WriteLongRecording(mp3, 10, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III)) {
    GTEST_SKIP() << "this libsndfile writes no mp3";
  }
  if (!Open()) GTEST_SKIP() << kNoDevice;
  std::uint32_t h = audio.StreamCreateFile(mp3, platform::kAudioUnicode);
  ASSERT_GE(h, 45u);
  audio.ChannelFlags(h, platform::kAudioLoop, platform::kAudioLoop);
  const std::uint64_t nearEnd = audio.ChannelSeconds2Bytes(h, 9.7);
  ASSERT_TRUE(audio.ChannelSetPosition(h, nearEnd, kAudioPositionBytes));
  ASSERT_TRUE(audio.ChannelPlay(h, false));
  ASSERT_FALSE(later.empty()) << "the engine asks to be fed, as only a piecewise stream does";
  EXPECT_FALSE(audio.DevicePaused()) << "looping music keeps the device awake";

  const std::uint64_t early = audio.ChannelSeconds2Bytes(h, 1.0);
  std::uint64_t position = nearEnd;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (position >= early && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    RunLater();
    position = audio.ChannelGetPosition(h, kAudioPositionBytes);
  }
  EXPECT_LT(position, early) << "the music began again after its end";
  EXPECT_TRUE(audio.StreamFree(h));
}

}  // namespace
