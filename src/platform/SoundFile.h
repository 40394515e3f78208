#pragma once
// Sound files read with libsndfile: wav, mp3 and the other formats it knows,
// recognised by their content whatever the file is called.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct SoundInfo {
  int rate = 0;
  int channels = 0;
  std::int64_t frames = 0;
  // The file can go to any frame: wav and flac at once, an mp3 by decoding
  // its way there.
  bool seekable = false;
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

// A sound file read piece by piece from any frame, for long recordings.
class SoundReader {
 public:
  SoundReader();
  ~SoundReader();
  SoundReader(const SoundReader&) = delete;
  SoundReader& operator=(const SoundReader&) = delete;

  bool Open(const std::string& path, SoundInfo& info);
  bool Seek(std::int64_t frame);
  // Up to `frames` frames into `samples`; the number read, 0 at the end.
  std::int64_t Read(std::vector<std::int16_t>& samples, std::int64_t frames);

 private:
  struct File;
  std::unique_ptr<File> file_;
  int channels_ = 0;
};

}  // namespace platform
