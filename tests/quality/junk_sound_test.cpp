// Files named like sounds that are not sound, or only partly: the engine that
// plays (OpenAL, silent without a device) refuses them with an error code or
// plays what there is, and every later call on the handle stays harmless.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "../TempAppDir.h"
#include "platform/Application.h"
#include "platform/AudioLibrary.h"
#include "platform/OpenALAudio.h"
#include "platform/RecordingAudio.h"

namespace {

// Each byte is bits 16 to 23 of the seed after one multiply-add step, so a given size and seed
// always give the same bytes and the cases repeat exactly.
std::string Junk(std::size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  for (char& c : bytes) {
    seed = seed * 1103515245u + 12345u;
    c = static_cast<char>((seed >> 16) & 0xFF);
  }
  return bytes;
}

// Writes the lowest `bytes` bytes of value least significant first, the order WAV headers use; for
// example Little(16, 2) gives 0x10 0x00.
std::string Little(std::uint32_t value, int bytes) {
  std::string text;
  for (int i = 0; i < bytes; ++i) text += static_cast<char>((value >> (8 * i)) & 0xFF);
  return text;
}

// A 16-bit mono WAV whose header claims `claimed` bytes of samples and which
// holds `held` bytes of a tone.
std::string Wave(std::uint32_t claimed, std::size_t held) {
  // Writes held/2 16-bit samples of a square tone that changes sign every 20 samples, and -8000
  // wraps to an unsigned value whose low two bytes are its 16-bit two's complement.
  std::string samples;
  for (std::size_t i = 0; i < held / 2; ++i)
    samples += Little(static_cast<std::uint32_t>(i % 40 < 20 ? 8000 : -8000), 2);
  // The RIFF size counts what follows its own field: 4 for WAVE, 24 for the fmt chunk and 8 for
  // the data header give 36 plus the claimed samples.
  return "RIFF" + Little(36 + claimed, 4) + "WAVEfmt " + Little(16, 4) + Little(1, 2) +
         Little(1, 2) + Little(22050, 4) + Little(44100, 4) + Little(2, 2) + Little(16, 2) +
         "data" + Little(claimed, 4) + samples;
}

struct JunkSound {
  const char* name;
  std::string bytes;
  // Whether StreamCreateFile is expected to give a handle that plays.
  bool plays;
};

void PrintTo(const JunkSound& value, std::ostream* out) {
  *out << value.name;
}

class JunkSounds : public ::testing::TestWithParam<JunkSound> {};

TEST_P(JunkSounds, AreRefusedOrPlayedAndNeverTakeTheProgramDown) {
  const JunkSound& sound = GetParam();
  scriptcheck::TempAppDir dir;
  dir.Write("Data/sound/bguse/bg.mp3", sound.bytes);
  platform::App().SetAppDir(dir.Path());
  // The file was written as Data/sound/... but is asked for with other letter case and
  // backslashes, so the playing case also needs the engine to find it that way.
  std::string path = dir.Path() + "DATA\\Sound\\bguse\\bg.mp3";

  platform::OpenALAudio engine;
  engine.Init(-1, 44100, 0);
  std::uint32_t handle = engine.StreamCreateFile(path, platform::kAudioUnicode);
  if (sound.plays) {
    ASSERT_NE(handle, 0u) << "error " << engine.ErrorGetCode();
    EXPECT_TRUE(engine.ChannelPlay(handle, false));
  } else {
    EXPECT_EQ(handle, 0u);
    EXPECT_NE(engine.ErrorGetCode(), platform::kAudioOk);
  }
  // For refused files these calls run on a zero handle and must still return without taking the
  // program down.
  engine.ChannelFlags(handle, platform::kAudioLoop, platform::kAudioLoop);
  engine.ChannelSetPosition(handle, engine.ChannelSeconds2Bytes(handle, 1000.0),
                            platform::kAudioPositionBytes);
  engine.ChannelGetPosition(handle, platform::kAudioPositionBytes);
  engine.ChannelStop(handle);
  // Freeing is expected to report success exactly when the file played.
  EXPECT_EQ(engine.StreamFree(handle), sound.plays);

  // The recording engine of the headless program stands a silence in.
  platform::RecordingAudio recording;
  recording.Init(-1, 44100, 0);
  EXPECT_NE(recording.StreamCreateFile(path, platform::kAudioUnicode), 0u);
}

// Each case names its own test through the lambda, and PrintTo prints only that name instead of
// the raw bytes.
INSTANTIATE_TEST_SUITE_P(
    Files, JunkSounds,
    ::testing::Values(JunkSound{"Empty", "", false}, JunkSound{"Junk", Junk(65536, 1), false},
                      JunkSound{"Id3TagThenJunk", "ID3\x03" + Junk(8192, 2), false},
                      JunkSound{"MpegSyncThenJunk", "\xFF\xFB\x90\x64" + Junk(8192, 3), false},
                      JunkSound{"RiffThenJunk", "RIFF" + Junk(8192, 4), false},
                      JunkSound{"WaveCutInItsHeader", Wave(2000, 2000).substr(0, 30), false},
                      JunkSound{"WaveClaimingTwoGigabytes", Wave(0x7FFFFFF0u, 4000), true},
                      JunkSound{"WaveWithoutSamples", Wave(0, 0), false}),
    [](const ::testing::TestParamInfo<JunkSound>& info) { return std::string(info.param.name); });

TEST(JunkSoundFolder, AFolderNamedLikeASoundIsRefused) {
  scriptcheck::TempAppDir dir;
  std::filesystem::create_directories(dir.Root() / "Data/sound/bguse/bg.mp3");
  platform::App().SetAppDir(dir.Path());
  platform::OpenALAudio engine;
  engine.Init(-1, 44100, 0);
  // The folder exists at the very path asked for, yet it must still be refused with an error code.
  EXPECT_EQ(engine.StreamCreateFile(dir.Path() + "Data/sound/bguse/bg.mp3", 0), 0u);
  EXPECT_NE(engine.ErrorGetCode(), platform::kAudioOk);
}

}  // namespace
