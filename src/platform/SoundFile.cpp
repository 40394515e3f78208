#include "platform/SoundFile.h"

#include <sndfile.h>

#include <cstring>
#include <fstream>
#include <memory>

namespace platform {
namespace {

struct Closer {
  void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundHandle = std::unique_ptr<SNDFILE, Closer>;

// The decoder behind libsndfile's mp3 support complains on standard error about
// every file it cannot read, so only files that start as a sound file does are
// handed to it: a RIFF, AIFF, FLAC or Ogg header, an ID3 tag or an MPEG frame.
bool StartsLikeSound(const std::string& path) {
  unsigned char head[4] = {};
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(head), sizeof(head))) return false;
  const char* magics[] = {"RIFF", "RIFX", "RF64", "FORM", "fLaC", "OggS"};
  for (const char* magic : magics) {
    if (std::memcmp(head, magic, 4) == 0) return true;
  }
  if (std::memcmp(head, "ID3", 3) == 0) return true;
  return head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
}

SoundHandle Open(const std::string& path, SoundInfo& info) {
  if (!StartsLikeSound(path)) return nullptr;
  SF_INFO format{};
  SoundHandle file(sf_open(path.c_str(), SFM_READ, &format));
  if (!file || format.samplerate <= 0 || format.channels <= 0) return nullptr;
  info.rate = format.samplerate;
  info.channels = format.channels;
  info.frames = format.frames > 0 ? format.frames : 0;
  info.seekable = format.seekable != 0;
  return file;
}

}  // namespace

bool ProbeSoundFile(const std::string& path, SoundInfo& info) {
  return Open(path, info) != nullptr;
}

bool DecodeSoundFile(const std::string& path, SoundInfo& info, std::vector<std::int16_t>& samples) {
  SoundHandle file = Open(path, info);
  if (!file) return false;
  samples.clear();
  // The frame count of a compressed file may be an estimate: read to the end.
  std::vector<std::int16_t> block(static_cast<std::size_t>(4096 * info.channels));
  for (;;) {
    sf_count_t read = sf_readf_short(file.get(), block.data(), 4096);
    if (read <= 0) break;
    samples.insert(samples.end(), block.begin(),
                   block.begin() + static_cast<std::ptrdiff_t>(read * info.channels));
  }
  info.frames = static_cast<std::int64_t>(samples.size()) / info.channels;
  return info.frames > 0;
}

struct SoundReader::File {
  SoundHandle handle;
};

SoundReader::SoundReader() = default;
SoundReader::~SoundReader() = default;

bool SoundReader::Open(const std::string& path, SoundInfo& info) {
  SoundHandle handle = platform::Open(path, info);
  if (!handle) return false;
  file_ = std::make_unique<File>(File{std::move(handle)});
  channels_ = info.channels;
  return true;
}

bool SoundReader::Seek(std::int64_t frame) {
  return file_ && sf_seek(file_->handle.get(), frame, SEEK_SET) == frame;
}

std::int64_t SoundReader::Read(std::vector<std::int16_t>& samples, std::int64_t frames) {
  samples.resize(static_cast<std::size_t>(frames * channels_));
  if (!file_ || frames <= 0) return 0;
  sf_count_t read = sf_readf_short(file_->handle.get(), samples.data(), frames);
  if (read < 0) read = 0;
  samples.resize(static_cast<std::size_t>(read * channels_));
  return read;
}

}  // namespace platform
