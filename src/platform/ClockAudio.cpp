/*
 * Simulates playback by arithmetic on a clock. A stream stores a frame and, while playing, the
 * clock time at which it was at that frame, so its current frame is derived on demand from elapsed
 * milliseconds and the sample rate. Calls that change a stream first settle it, moving that anchor
 * to the present, so the change applies from the current position. Positions go out and come in as
 * bytes: frames times the block size from SoundInfo.
 */
#include "platform/ClockAudio.h"

#include <cmath>

#include "platform/DataPath.h"

namespace platform {

ClockAudio::ClockAudio(Clock clock, Prober prober)
    : clock_(std::move(clock)), prober_(std::move(prober)) {}

bool ClockAudio::Init(int, std::uint32_t, std::uint32_t) {
  // Only a second Init fails; nothing else checks initialised_, so streams also work without Init.
  if (initialised_) return Fail(kAudioErrorAlready);
  initialised_ = true;
  return Succeed();
}

ClockAudio::Stream* ClockAudio::Find(std::uint32_t handle) {
  auto found = streams_.find(handle);
  if (found == streams_.end()) {
    error_ = kAudioErrorHandle;
    return nullptr;
  }
  // A successful lookup clears the error, so a call that returns a value right after Find reports
  // success.
  error_ = kAudioOk;
  return &found->second;
}

std::int64_t ClockAudio::FrameNow(Stream& stream) {
  if (!stream.playing) return stream.frame;
  // At rate 44100, starting from frame 0, 500 ms later gives 0 + 500 * 44100 / 1000 = 22050.
  std::int64_t frame = stream.frame + (clock_() - stream.startedAt) * stream.info.rate / 1000;
  if (frame < stream.info.frames) return frame;
  // Looping wraps; for example, 100000 frames with a computed 130000 gives 30000. The anchor is
  // not moved here, so each call recomputes the wrap from the original start.
  if ((stream.flags & kAudioLoop) && stream.info.frames > 0) return frame % stream.info.frames;
  // A non-looping stream past its end stops at its frame count, which makes the next ChannelPlay
  // start over.
  stream.playing = false;
  stream.frame = stream.info.frames;
  return stream.frame;
}

void ClockAudio::Settle(Stream& stream) {
  std::int64_t frame = FrameNow(stream);
  // A stopped stream already holds its frame; only a playing one needs a new anchor.
  if (!stream.playing) return;
  stream.frame = frame;
  stream.startedAt = clock_();
}

bool ClockAudio::Playing(std::uint32_t handle) {
  Stream* stream = Find(handle);
  if (!stream) return false;
  FrameNow(*stream);
  return stream->playing;
}

std::uint32_t ClockAudio::StreamCreateFile(const std::string& utf8Path, std::uint32_t) {
  std::string path = ResolvePath(utf8Path);
  // The prober runs only on a file that exists: a missing file is a file-open error, and a refused
  // or empty format is a format error.
  if (path.empty() || !FileExists(path)) {
    error_ = kAudioErrorFileOpen;
    return 0;
  }
  Stream stream;
  if (!prober_(path, stream.info) || stream.info.rate <= 0 || stream.info.channels <= 0 ||
      stream.info.frames <= 0) {
    error_ = kAudioErrorFormat;
    return 0;
  }
  // Handles count up from kAudioFirstHandle, and a freed handle is not given out again.
  std::uint32_t handle = nextHandle_++;
  streams_.emplace(handle, stream);
  error_ = kAudioOk;
  return handle;
}

bool ClockAudio::ChannelPlay(std::uint32_t handle, bool restart) {
  Stream* stream = Find(handle);
  if (!stream) return false;
  Settle(*stream);
  // Playing a stream that stands at its end starts it over even without restart.
  if (restart || stream->frame >= stream->info.frames) stream->frame = 0;
  // Settle has already re-anchored a playing stream, so only a stopped one needs its start time
  // set.
  if (!stream->playing) {
    stream->playing = true;
    stream->startedAt = clock_();
  }
  return Succeed();
}

bool ClockAudio::ChannelStop(std::uint32_t handle) {
  Stream* stream = Find(handle);
  if (!stream) return false;
  Settle(*stream);
  stream->playing = false;
  return Succeed();
}

bool ClockAudio::StreamFree(std::uint32_t handle) {
  if (!Find(handle)) return false;
  streams_.erase(handle);
  return Succeed();
}

std::uint32_t ClockAudio::ChannelFlags(std::uint32_t handle, std::uint32_t flags,
                                       std::uint32_t mask) {
  Stream* stream = Find(handle);
  if (!stream) return kAudioFlagsFailed;
  Settle(*stream);
  // Settled first, so turning looping on or off takes effect from the current frame.
  stream->flags = (stream->flags & ~mask) | (flags & mask);
  return stream->flags;
}

std::uint64_t ClockAudio::ChannelSeconds2Bytes(std::uint32_t handle, double seconds) {
  Stream* stream = Find(handle);
  if (!stream) return kAudioPositionFailed;
  // Written negated so that NaN is refused as well as negative values.
  if (!(seconds >= 0)) {
    error_ = kAudioErrorArgument;
    return kAudioPositionFailed;
  }
  return stream->info.BytesAt(seconds);
}

bool ClockAudio::ChannelSetPosition(std::uint32_t handle, std::uint64_t position, int mode) {
  Stream* stream = Find(handle);
  if (!stream) return false;
  if (mode != kAudioPositionBytes) return Fail(kAudioErrorArgument);
  // Byte positions round down to whole frames; with block 4, position 10 gives frame 2.
  std::uint64_t frame = position / static_cast<std::uint64_t>(stream->info.BlockAlign());
  // A position at or past the end fails before Settle, leaving the stream as it was.
  if (frame >= static_cast<std::uint64_t>(stream->info.frames)) return Fail(kAudioErrorPosition);
  Settle(*stream);
  stream->frame = static_cast<std::int64_t>(frame);
  stream->startedAt = clock_();
  return Succeed();
}

std::uint64_t ClockAudio::ChannelGetPosition(std::uint32_t handle, int mode) {
  Stream* stream = Find(handle);
  if (!stream) return kAudioPositionFailed;
  if (mode != kAudioPositionBytes) {
    error_ = kAudioErrorArgument;
    return kAudioPositionFailed;
  }
  // Reading the position can itself stop a finished, non-looping stream, through FrameNow.
  return static_cast<std::uint64_t>(FrameNow(*stream)) *
         static_cast<std::uint64_t>(stream->info.BlockAlign());
}

}  // namespace platform
