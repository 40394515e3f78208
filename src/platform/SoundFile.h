#pragma once
// Sound files read with libsndfile: wav, mp3 and the other formats it knows,
// recognised by their content whatever the file is called.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct SoundInfo {
  int rate = 0;
  int channels = 0;
  std::int64_t frames = 0;
  // Bytes of one frame of 16-bit PCM.
  int BlockAlign() const { return channels * 2; }
  // The byte position of a time in the decoded sound, whole frames only.
  std::uint64_t BytesAt(double seconds) const {
    return static_cast<std::uint64_t>(seconds * rate) * static_cast<std::uint64_t>(BlockAlign());
  }
};

// The format of a sound file, without decoding it; false when it is not sound.
bool ProbeSoundFile(const std::string& path, SoundInfo& info);
// The whole file as interleaved 16-bit samples; false when it does not decode.
bool DecodeSoundFile(const std::string& path, SoundInfo& info, std::vector<std::int16_t>& samples);

}  // namespace platform
