#include "platform/SoundFile.h"

#include <sndfile.h>

#include <memory>

namespace platform {
namespace {

struct Closer {
  void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundHandle = std::unique_ptr<SNDFILE, Closer>;

SoundHandle Open(const std::string& path, SoundInfo& info) {
  SF_INFO format{};
  SoundHandle file(sf_open(path.c_str(), SFM_READ, &format));
  if (!file || format.samplerate <= 0 || format.channels <= 0) return nullptr;
  info.rate = format.samplerate;
  info.channels = format.channels;
  info.frames = format.frames > 0 ? format.frames : 0;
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

}  // namespace platform
