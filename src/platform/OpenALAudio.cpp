#include "platform/OpenALAudio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "platform/DataPath.h"

namespace platform {
namespace {

std::int64_t WallClock() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

ALint StateOf(ALuint source) {
  ALint state = AL_INITIAL;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

}  // namespace

OpenALAudio::OpenALAudio() = default;

OpenALAudio::~OpenALAudio() {
  for (auto& entry : streams_) {
    alSourceStop(entry.second.source);
    alDeleteSources(1, &entry.second.source);
    alDeleteBuffers(1, &entry.second.buffer);
  }
  if (context_) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  if (device_) alcCloseDevice(device_);
}

void OpenALAudio::Open(std::uint32_t frequency) {
  if (opened_) return;
  opened_ = true;
  device_ = alcOpenDevice(nullptr);
  if (device_) {
    const ALCint attributes[] = {ALC_FREQUENCY, static_cast<ALCint>(frequency), 0};
    context_ = alcCreateContext(device_, attributes);
    if (context_ && alcMakeContextCurrent(context_)) {
      if (alcIsExtensionPresent(device_, "ALC_SOFT_pause_device")) {
        pauseDevice_ = reinterpret_cast<LPALCDEVICEPAUSESOFT>(
            alcGetProcAddress(device_, "alcDevicePauseSOFT"));
        resumeDevice_ = reinterpret_cast<LPALCDEVICERESUMESOFT>(
            alcGetProcAddress(device_, "alcDeviceResumeSOFT"));
      }
      Rest();
      return;
    }
    if (context_) alcDestroyContext(context_);
    context_ = nullptr;
    alcCloseDevice(device_);
    device_ = nullptr;
  }
  silent_ = std::make_unique<ClockAudio>(WallClock, ProbeSoundFile);
}

bool OpenALAudio::Succeed() {
  error_ = kAudioOk;
  return true;
}

bool OpenALAudio::Fail(int code) {
  error_ = code;
  return false;
}

OpenALAudio::Stream* OpenALAudio::Find(std::uint32_t handle) {
  auto found = streams_.find(handle);
  if (found == streams_.end()) {
    error_ = kAudioErrorHandle;
    return nullptr;
  }
  error_ = kAudioOk;
  return &found->second;
}

void OpenALAudio::Wake() {
  if (!paused_) return;
  resumeDevice_(device_);
  paused_ = false;
}

std::int64_t OpenALAudio::UntilSilent() {
  std::int64_t longest = 0;
  for (auto& entry : streams_) {
    ALuint source = entry.second.source;
    if (StateOf(source) != AL_PLAYING) continue;
    ALint looping = AL_FALSE;
    alGetSourcei(source, AL_LOOPING, &looping);
    if (looping) return -1;
    ALint offset = 0;
    alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
    const SoundInfo& info = entry.second.info;
    if (info.rate <= 0) continue;
    longest = std::max<std::int64_t>(longest, (info.frames - offset) * 1000 / info.rate + 1);
  }
  return longest;
}

void OpenALAudio::Rest() {
  if (!device_ || !pauseDevice_ || !resumeDevice_) return;
  std::int64_t until = UntilSilent();
  if (until == 0) {
    if (!paused_) pauseDevice_(device_);
    paused_ = true;
    return;
  }
  if (until < 0 || !later_) return;
  std::uint64_t check = ++*restCheck_;
  std::weak_ptr<std::uint64_t> token = restCheck_;
  // A little late rather than early: the source must have stopped by then.
  later_(static_cast<int>(std::min<std::int64_t>(until + 20, 24 * 3600 * 1000)),
         [this, token, check] {
           auto current = token.lock();
           if (current && *current == check) Rest();
         });
}

bool OpenALAudio::Init(int, std::uint32_t frequency, std::uint32_t flags) {
  if (opened_) return Fail(kAudioErrorAlready);
  Open(frequency);
  if (silent_) silent_->Init(-1, frequency, flags);
  return Succeed();
}

std::uint32_t OpenALAudio::StreamCreateFile(const std::string& utf8Path, std::uint32_t flags) {
  Open(44100);
  if (silent_) return silent_->StreamCreateFile(utf8Path, flags);
  std::string path = ResolvePath(utf8Path);
  if (path.empty() || !FileExists(path)) {
    error_ = kAudioErrorFileOpen;
    return 0;
  }
  Stream stream;
  std::vector<std::int16_t> samples;
  if (!DecodeSoundFile(path, stream.info, samples) || stream.info.channels > 2) {
    error_ = kAudioErrorFormat;
    return 0;
  }
  alGetError();
  alGenBuffers(1, &stream.buffer);
  alBufferData(stream.buffer, stream.info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
               samples.data(), static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)),
               stream.info.rate);
  alGenSources(1, &stream.source);
  alSourcei(stream.source, AL_BUFFER, static_cast<ALint>(stream.buffer));
  if (alGetError() != AL_NO_ERROR) {
    alDeleteSources(1, &stream.source);
    alDeleteBuffers(1, &stream.buffer);
    error_ = kAudioErrorUnknown;
    return 0;
  }
  std::uint32_t handle = nextHandle_++;
  streams_.emplace(handle, stream);
  error_ = kAudioOk;
  return handle;
}

bool OpenALAudio::ChannelPlay(std::uint32_t handle, bool restart) {
  if (silent_) return silent_->ChannelPlay(handle, restart);
  Stream* stream = Find(handle);
  if (!stream) return false;
  alGetError();
  ALint state = StateOf(stream->source);
  if (restart) {
    alSourceRewind(stream->source);
    stream->startAt = 0;
  } else if (state == AL_PLAYING) {
    return Succeed();
  }
  // A paused source resumes; a stopped one (played to its end) starts again.
  Wake();
  alSourcePlay(stream->source);
  stream->startAt = 0;
  bool played = alGetError() == AL_NO_ERROR;
  Rest();
  return played ? Succeed() : Fail(kAudioErrorUnknown);
}

bool OpenALAudio::ChannelStop(std::uint32_t handle) {
  if (silent_) return silent_->ChannelStop(handle);
  Stream* stream = Find(handle);
  if (!stream) return false;
  if (StateOf(stream->source) == AL_PLAYING) alSourcePause(stream->source);
  Rest();
  return Succeed();
}

bool OpenALAudio::StreamFree(std::uint32_t handle) {
  if (silent_) return silent_->StreamFree(handle);
  Stream* stream = Find(handle);
  if (!stream) return false;
  alSourceStop(stream->source);
  alDeleteSources(1, &stream->source);
  alDeleteBuffers(1, &stream->buffer);
  streams_.erase(handle);
  Rest();
  return Succeed();
}

std::uint32_t OpenALAudio::ChannelFlags(std::uint32_t handle, std::uint32_t flags,
                                        std::uint32_t mask) {
  if (silent_) return silent_->ChannelFlags(handle, flags, mask);
  Stream* stream = Find(handle);
  if (!stream) return kAudioFlagsFailed;
  stream->flags = (stream->flags & ~mask) | (flags & mask);
  alSourcei(stream->source, AL_LOOPING, (stream->flags & kAudioLoop) ? AL_TRUE : AL_FALSE);
  Rest();
  return stream->flags;
}

std::uint64_t OpenALAudio::ChannelSeconds2Bytes(std::uint32_t handle, double seconds) {
  if (silent_) return silent_->ChannelSeconds2Bytes(handle, seconds);
  Stream* stream = Find(handle);
  if (!stream) return kAudioPositionFailed;
  if (!(seconds >= 0)) {
    error_ = kAudioErrorArgument;
    return kAudioPositionFailed;
  }
  return stream->info.BytesAt(seconds);
}

bool OpenALAudio::ChannelSetPosition(std::uint32_t handle, std::uint64_t position, int mode) {
  if (silent_) return silent_->ChannelSetPosition(handle, position, mode);
  Stream* stream = Find(handle);
  if (!stream) return false;
  if (mode != kAudioPositionBytes) return Fail(kAudioErrorArgument);
  auto align = static_cast<std::uint64_t>(stream->info.BlockAlign());
  std::uint64_t frame = position / align;
  if (frame >= static_cast<std::uint64_t>(stream->info.frames)) return Fail(kAudioErrorPosition);
  alGetError();
  ALint state = StateOf(stream->source);
  if (state == AL_STOPPED) {
    alSourceRewind(stream->source);
    state = AL_INITIAL;
  }
  alSourcei(stream->source, AL_BYTE_OFFSET, static_cast<ALint>(frame * align));
  stream->startAt = state == AL_INITIAL ? frame * align : 0;
  bool moved = alGetError() == AL_NO_ERROR;
  Rest();
  return moved ? Succeed() : Fail(kAudioErrorUnknown);
}

std::uint64_t OpenALAudio::Position(Stream& stream) {
  switch (StateOf(stream.source)) {
    case AL_INITIAL:
      return stream.startAt;
    case AL_STOPPED:
      return static_cast<std::uint64_t>(stream.info.frames) *
             static_cast<std::uint64_t>(stream.info.BlockAlign());
    default: {
      ALint offset = 0;
      alGetSourcei(stream.source, AL_BYTE_OFFSET, &offset);
      return static_cast<std::uint64_t>(offset);
    }
  }
}

std::uint64_t OpenALAudio::ChannelGetPosition(std::uint32_t handle, int mode) {
  if (silent_) return silent_->ChannelGetPosition(handle, mode);
  Stream* stream = Find(handle);
  if (!stream) return kAudioPositionFailed;
  if (mode != kAudioPositionBytes) {
    error_ = kAudioErrorArgument;
    return kAudioPositionFailed;
  }
  return Position(*stream);
}

int OpenALAudio::ErrorGetCode() {
  return silent_ ? silent_->ErrorGetCode() : error_;
}

}  // namespace platform
