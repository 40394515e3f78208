/*
 * Tests RecordingAudio, which opens streams on files found under the application directory,
 * records each call as a trace line and works out playback positions from the Scheduler's virtual
 * clock. The fixture routes every trace event into `trace` as "subject|event|field|...". It also
 * places two files: an .mp3 that holds only text, and a real 8000 Hz mono wav saved under a .dat
 * name. Positions are compared in bytes, so each expected value is a duration times the stream's
 * bytes per second: 176400 for the .mp3 and 16000 for the wav.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <vector>

#include "../TempAppDir.h"
#include "platform/Application.h"
#include "platform/RecordingAudio.h"
#include "platform/Scheduler.h"
#include "platform/Trace.h"

namespace {

using platform::kAudioLoop;
using platform::kAudioPositionBytes;
using platform::kAudioUnicode;
using platform::Scheduler;

// A silent 16-bit wav of `frames` frames.
void WriteWav(const std::string& path, int rate, int channels, int frames) {
  // Zero-initialised so no stray fields reach libsndfile; for writing, only rate, channels and
  // format need to be set.
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  // ASSERT_NE in a void helper returns only from WriteWav; SetUp carries on, and later opens of
  // one.dat fail instead.
  ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
  // One zero short per sample, frames times channels: 8000 mono frames give 8000 samples, which is
  // 16000 bytes.
  std::vector<short> samples(static_cast<std::size_t>(frames * channels), 0);
  // sf_writef_short counts frames, not samples; each frame takes `channels` shorts from the
  // buffer.
  sf_writef_short(file, samples.data(), frames);
  sf_close(file);
}

class RecordingAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::App().SetAppDir(dir.Path());
    Scheduler::Instance().Reset();
    // Each event is joined into one string such as "audio|play|<handle>|0", so whole transcripts
    // can be compared as vectors.
    platform::SetTraceSink([this](std::string_view subject, std::string_view event,
                                  const std::vector<std::string>& fields) {
      std::string line = std::string(subject) + "|" + std::string(event);
      for (const auto& field : fields) line += "|" + field;
      trace.push_back(line);
    });
    // Text, not sound: the tests expect the recorder to open it anyway and treat it as ten seconds
    // of 44100 Hz stereo 16-bit.
    dir.Write("Data/sound/standin.mp3", "not really sound");
    // One second of 8000 Hz mono: 16000 bytes. Named like a data file, not a wav.
    WriteWav((dir.Root() / "Data/sound/one.dat").string(), 8000, 1, 8000);
  }
  void TearDown() override {
    // Cleared first, because the sink's lambda holds `this` and would otherwise push into the
    // vector of a destroyed fixture.
    platform::SetTraceSink(nullptr);
    Scheduler::Instance().Reset();
    platform::App().SetAppDir("./");
  }
  // Always asks for bytes, the unit of every expected position.
  std::uint64_t Position(std::uint32_t handle) {
    return audio.ChannelGetPosition(handle, kAudioPositionBytes);
  }

  scriptcheck::TempAppDir dir;
  platform::RecordingAudio audio;
  std::vector<std::string> trace;
};

TEST_F(RecordingAudioTest, StreamsOnExistingFilesOnlyWithHandlesFrom45Up) {
  // Capitals and backslashes still find Data/sound/one.dat; the trace keeps the caller's spelling,
  // with slashes only.
  std::uint32_t first = audio.StreamCreateFile(dir.Path() + "DATA\\Sound\\ONE.dat", kAudioUnicode);
  std::uint32_t second = audio.StreamCreateFile(dir.Path() + "Data\\sound\\standin.mp3", 0);
  // Handles start at 45 or above and grow with each stream; 0 marks a failure.
  EXPECT_GE(first, 45u);
  EXPECT_GT(second, first);
  EXPECT_EQ(audio.ErrorGetCode(), 0);
  // A missing file gives handle 0 and a non-zero error code, yet it still leaves a trace line with
  // handle 0.
  EXPECT_EQ(audio.StreamCreateFile(dir.Path() + "DATA\\Sound\\none.mp3", kAudioUnicode), 0u);
  EXPECT_NE(audio.ErrorGetCode(), 0);
  // Handle 0 is no stream, so play fails and sets the error code again.
  EXPECT_FALSE(audio.ChannelPlay(0, false));
  EXPECT_NE(audio.ErrorGetCode(), 0);
  EXPECT_EQ(trace, (std::vector<std::string>{
                       "audio|stream|" + std::to_string(first) + "|DATA/Sound/ONE.dat",
                       "audio|stream|" + std::to_string(second) + "|Data/sound/standin.mp3",
                       "audio|stream|0|DATA/Sound/none.mp3"}));
}

TEST_F(RecordingAudioTest, BytesFollowTheFileFormatOrTheStandIn) {
  std::uint32_t wav = audio.StreamCreateFile(dir.Path() + "Data/sound/one.dat", 0);
  std::uint32_t standIn = audio.StreamCreateFile(dir.Path() + "Data/sound/standin.mp3", 0);
  // 8000 Hz mono 16-bit is 16000 bytes per second, so half a second is 4000 frames of 2 bytes
  // each.
  EXPECT_EQ(audio.ChannelSeconds2Bytes(wav, 0.5), 8000u);        // 4000 frames x 2 bytes
  EXPECT_EQ(audio.ChannelSeconds2Bytes(standIn, 1.0), 176400u);  // 44100 x 2 channels x 2 bytes
  // 16000 bytes is the wav's full length; a position at the very end is refused.
  EXPECT_FALSE(audio.ChannelSetPosition(wav, 16000, kAudioPositionBytes));  // the end
  // 9 s lies inside the ten-second length assumed for the text-only file; 10 s is its end and is
  // refused like the wav's end.
  EXPECT_TRUE(audio.ChannelSetPosition(standIn, 176400 * 9, kAudioPositionBytes));
  EXPECT_FALSE(audio.ChannelSetPosition(standIn, 176400 * 10, kAudioPositionBytes));
}

TEST_F(RecordingAudioTest, PositionsFollowTheVirtualClock) {
  std::uint32_t h = audio.StreamCreateFile(dir.Path() + "Data/sound/standin.mp3", 0);
  // Bytes per second of the text-only file: 44100 x 2 channels x 2 bytes.
  const std::uint64_t second = 176400;
  // Each step acts and then gives the byte position expected right after; the steps run in order,
  // each building on the last.
  struct Step {
    const char* what;
    std::function<void()> act;
    std::uint64_t position;
  };
  // Traced: 0.5 s idle stays at 0; 2 s of play gives 2 s; stopping freezes the position; resuming
  // adds 0.5 s; play with restart counts 1 s from zero; a seek jumps to 9 s; 3 s more stops at the
  // 10 s end rather than 12 s; playing after the end starts over and reaches 1 s.
  const Step steps[] = {
      {"not yet playing", [] { Scheduler::Instance().AdvanceBy(500); }, 0},
      {"plays for 2 s", [&] { audio.ChannelPlay(h, false), Scheduler::Instance().AdvanceBy(2000); },
       2 * second},
      {"stopped 1 s", [&] { audio.ChannelStop(h), Scheduler::Instance().AdvanceBy(1000); },
       2 * second},
      {"resumes", [&] { audio.ChannelPlay(h, false), Scheduler::Instance().AdvanceBy(500); },
       2 * second + second / 2},
      {"restart", [&] { audio.ChannelPlay(h, true), Scheduler::Instance().AdvanceBy(1000); },
       second},
      {"moved to 9 s", [&] { audio.ChannelSetPosition(h, 9 * second, kAudioPositionBytes); },
       9 * second},
      {"runs out at 10 s", [] { Scheduler::Instance().AdvanceBy(3000); }, 10 * second},
      {"played again after its end",
       [&] { audio.ChannelPlay(h, false), Scheduler::Instance().AdvanceBy(1000); }, second},
      {"loops",
       [&] {
         // Looping from 1 s, 12 s of play reach 13 s, which wraps past the 10 s end to 3 s.
         audio.ChannelFlags(h, kAudioLoop, kAudioLoop);
         Scheduler::Instance().AdvanceBy(12000);
       },
       3 * second},
  };
  // All steps share one EXPECT, so the step's name goes into the failure message.
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(Position(h), step.position) << step.what;
  }
  // The looping stream is still playing after passing its end, unlike the earlier run-out at 10 s.
  EXPECT_TRUE(audio.Playing(h));
}

TEST_F(RecordingAudioTest, CallsOnLiveStreamsGoToTheTranscript) {
  std::uint32_t h = audio.StreamCreateFile(dir.Path() + "Data/sound/one.dat", 0);
  std::string id = std::to_string(h);
  // The trace writes the flag value and the mask as decimal numbers; both are kAudioLoop here.
  audio.ChannelFlags(h, kAudioLoop, kAudioLoop);
  audio.ChannelPlay(h, false);
  audio.ChannelSetPosition(h, 400, kAudioPositionBytes);
  audio.ChannelStop(h);
  // The last field of a play line is the restart argument: 0 for false, 1 for true.
  audio.ChannelPlay(h, true);
  audio.StreamFree(h);
  // After StreamFree the handle is dead: calls on it add no trace line, and stop returns false.
  audio.ChannelPlay(h, false);  // freed: nothing happens
  EXPECT_FALSE(audio.ChannelStop(h));
  EXPECT_EQ(trace, (std::vector<std::string>{
                       "audio|stream|" + id + "|Data/sound/one.dat", "audio|flags|" + id + "|4|4",
                       "audio|play|" + id + "|0", "audio|pos|" + id + "|400", "audio|stop|" + id,
                       "audio|play|" + id + "|1", "audio|free|" + id}));
}

}  // namespace
