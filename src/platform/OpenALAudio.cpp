/*
 * Plays sounds through OpenAL behind a handle-based interface of streams, flags and byte
 * positions, with the last error kept in error_. Short sounds are decoded whole into one buffer.
 * Seekable sounds longer than eight seconds are read in quarter-second pieces through four queued
 * buffers that Feed refills on a timer. The device opens on Init or on first use, possibly
 * prepared ahead on another thread; with no usable device, every call goes to a ClockAudio that
 * keeps time without sound. When nothing is heard, Rest pauses the device and Release drops the
 * context, keeping each stream's position in startAt so Revive can rebuild its source before the
 * next use.
 */
#include "platform/OpenALAudio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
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

// Anything longer than a short spoken word is read piece by piece: decoding
// the whole of the 27-second menu music cost a third of start-up.
constexpr double kPiecewiseAboveSeconds = 8;
// Four pieces of a quarter second each keep about one second queued ahead of what is heard; at
// 44100 Hz a piece is 11025 frames.
constexpr int kPieces = 4;
constexpr int kPiecesPerSecond = 4;
constexpr int kFeedMilliseconds = 100;
// Added to the expected time until silence before the device may rest.
constexpr int kQuietMilliseconds = 300;

ALenum FormatOf(const SoundInfo& info) {
  return info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

std::array<ALCint, 3> Attributes(std::uint32_t frequency) {
  // The trailing zero ends the attribute list.
  return {ALC_FREQUENCY, static_cast<ALCint>(frequency), 0};
}

ALint StateOf(ALuint source) {
  ALint state = AL_INITIAL;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

// A whole sound loops in OpenAL; a piecewise one loops by its reader.
void ApplyLooping(ALuint source, std::uint32_t flags) {
  alSourcei(source, AL_LOOPING, (flags & kAudioLoop) ? AL_TRUE : AL_FALSE);
}

}  // namespace

OpenALAudio::OpenALAudio() = default;

// Waits for an ahead open that Open never took, and closes what it made.
OpenALAudio::~OpenALAudio() {
  if (ahead_.valid()) {
    Opened opened = ahead_.get();
    if (opened.context) alcDestroyContext(opened.context);
    if (opened.device) alcCloseDevice(opened.device);
  }
  // Released streams have no source; reviving makes a context current so their sources can be
  // stopped and deleted below.
  if (!streams_.empty()) Revive();
  for (auto& entry : streams_) {
    alSourceStop(entry.second.source);
    alDeleteSources(1, &entry.second.source);
    alDeleteBuffers(1, &entry.second.buffer);
    if (auto& pieces = entry.second.pieces) {
      alDeleteBuffers(static_cast<ALsizei>(pieces->buffers.size()), pieces->buffers.data());
    }
  }
  if (context_) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  if (device_) alcCloseDevice(device_);
}

void OpenALAudio::OpenAhead(std::uint32_t frequency) {
  // Does nothing after Open or a second call.
  if (opened_ || ahead_.valid()) return;
  aheadFrequency_ = frequency;
  // Only opens the device and creates a context; Open makes the context current on the calling
  // thread.
  ahead_ = std::async(std::launch::async, [frequency] {
    Opened opened{alcOpenDevice(nullptr), nullptr};
    if (opened.device)
      opened.context = alcCreateContext(opened.device, Attributes(frequency).data());
    return opened;
  });
}

void OpenALAudio::Open(std::uint32_t frequency) {
  if (opened_) return;
  opened_ = true;
  frequency_ = frequency;
  if (ahead_.valid()) {
    Opened opened = ahead_.get();
    device_ = opened.device;
    context_ = opened.context;
    // A context built for another rate, or one that cannot be made current, is dropped and rebuilt
    // below at this rate on the same device.
    if (context_ && (frequency != aheadFrequency_ || !alcMakeContextCurrent(context_))) {
      alcDestroyContext(context_);
      context_ = nullptr;
    }
  } else {
    device_ = alcOpenDevice(nullptr);
  }
  if (device_) {
    if (context_ || MakeContext()) {
      // The device is paused only when this extension is present; without it, Rest never pauses.
      if (alcIsExtensionPresent(device_, "ALC_SOFT_pause_device")) {
        pauseDevice_ = reinterpret_cast<LPALCDEVICEPAUSESOFT>(
            alcGetProcAddress(device_, "alcDevicePauseSOFT"));
        resumeDevice_ = reinterpret_cast<LPALCDEVICERESUMESOFT>(
            alcGetProcAddress(device_, "alcDeviceResumeSOFT"));
      }
      Rest();
      return;
    }
    alcCloseDevice(device_);
    device_ = nullptr;
  }
  // Reached when there is no device or no context can be made; from then on every call is passed
  // to this clock-driven object.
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
    // Find sets error_ either way, so callers can return on null without setting it.
    error_ = kAudioErrorHandle;
    return nullptr;
  }
  error_ = kAudioOk;
  return &found->second;
}

bool OpenALAudio::MakeContext() {
  context_ = alcCreateContext(device_, Attributes(frequency_).data());
  if (context_ && alcMakeContextCurrent(context_)) return true;
  if (context_) alcDestroyContext(context_);
  context_ = nullptr;
  return false;
}

void OpenALAudio::Wake() {
  if (!paused_) return;
  // Runs only with paused_ set, and Pause sets that only after Rest found both extension
  // functions.
  resumeDevice_(device_);
  paused_ = false;
}

// Each stream's place is kept (its sources go with the context); its
// buffers belong to the device and stay.
void OpenALAudio::Release() {
  if (!context_) return;
  for (auto& entry : streams_) {
    Stream& stream = entry.second;
    // Whether the stream has ended, and where it is, are read while the source still exists; until
    // Revive they come from these fields.
    stream.ended = Ended(stream);
    stream.startAt = stream.ended ? 0 : Position(stream);
    alSourceStop(stream.source);
    alSourcei(stream.source, AL_BUFFER, 0);
    alDeleteSources(1, &stream.source);
    stream.source = 0;
    // A piecewise queue goes with its source; Revive refills it from startAt.
    if (stream.pieces) stream.pieces->queued.clear();
  }
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  context_ = nullptr;
}

bool OpenALAudio::Revive() {
  if (context_) return true;
  if (!device_ || !MakeContext()) return false;
  for (auto& entry : streams_) {
    Stream& stream = entry.second;
    alGenSources(1, &stream.source);
    const std::uint64_t at = stream.startAt;
    if (stream.pieces) {
      // A piecewise stream is read again from the saved byte position turned into a frame.
      Refill(stream, static_cast<std::int64_t>(at / stream.info.BlockAlign()));
      continue;
    }
    alSourcei(stream.source, AL_BUFFER, static_cast<ALint>(stream.buffer));
    ApplyLooping(stream.source, stream.flags);
    // A whole sound resumes from its saved byte offset; an offset of zero needs no call.
    if (at > 0) alSourcei(stream.source, AL_BYTE_OFFSET, static_cast<ALint>(at));
  }
  return true;
}

bool OpenALAudio::Ended(Stream& stream) {
  if (stream.ended) return true;
  // Without a context only the saved flag counts. A stopped piecewise source may only be starved,
  // so it has ended only once its reader has.
  if (!context_ || StateOf(stream.source) != AL_STOPPED) return false;
  return !stream.pieces || stream.pieces->ended;
}

std::int64_t OpenALAudio::UntilSilent() {
  if (!context_) return 0;
  std::int64_t longest = 0;
  for (auto& entry : streams_) {
    ALuint source = entry.second.source;
    if (StateOf(source) != AL_PLAYING) continue;
    ALint looping = AL_FALSE;
    alGetSourcei(source, AL_LOOPING, &looping);
    // A looping sound never ends, so -1 tells Rest not to pause.
    if (looping || (entry.second.pieces && (entry.second.flags & kAudioLoop))) return -1;
    const SoundInfo& info = entry.second.info;
    if (info.rate <= 0 || info.BlockAlign() <= 0) continue;
    auto offset = static_cast<std::int64_t>(Position(entry.second)) / info.BlockAlign();
    // Remaining milliseconds, rounded down, plus one. For example, 88200 frames at 44100 Hz with
    // 44100 played gives 1000 + 1 = 1001.
    longest = std::max<std::int64_t>(longest, (info.frames - offset) * 1000 / info.rate + 1);
  }
  return longest;
}

void OpenALAudio::Rest() {
  // Nothing to do without a context, without the pause extension, or when already paused.
  if (!context_ || !pauseDevice_ || !resumeDevice_ || paused_) return;
  std::int64_t until = UntilSilent();
  if (until < 0) return;
  if (!later_) {
    // Without a timer, the device is paused only when it is silent now, and the context is kept.
    if (until == 0) Pause();
    return;
  }
  // Each call bumps the shared counter, so only the newest scheduled check acts. The weak pointer
  // lets a check that fires after destruction see that the object is gone.
  std::uint64_t check = ++*restCheck_;
  std::weak_ptr<std::uint64_t> token = restCheck_;
  // Pausing waits for the mixer to finish its period, and the next sound
  // resumes it: a stop or a free is mostly followed by the next sound at
  // once, so the device rests only after a quiet moment. Late rather than
  // early for a sound that ends by itself: the source must have stopped.
  later_(static_cast<int>(std::min<std::int64_t>(until + kQuietMilliseconds, 24 * 3600 * 1000)),
         [this, token, check] {
           auto current = token.lock();
           if (!current || *current != check) return;
           if (UntilSilent() == 0) {
             Pause();
             Release();
           } else {
             // Something is still playing, such as a sound started meanwhile, so the check is
             // scheduled again for the new end.
             Rest();
           }
         });
}

void OpenALAudio::Pause() {
  if (!paused_) pauseDevice_(device_);
  paused_ = true;
}

bool OpenALAudio::Init(int, std::uint32_t frequency, std::uint32_t flags) {
  // Fails after any earlier open, including the one a StreamCreateFile call makes at 44100 Hz.
  if (opened_) return Fail(kAudioErrorAlready);
  Open(frequency);
  if (silent_) silent_->Init(-1, frequency, flags);
  return Succeed();
}

std::uint32_t OpenALAudio::StreamCreateFile(const std::string& utf8Path, std::uint32_t flags) {
  // Opens at 44100 Hz if Init has not run; later calls leave the device as it is.
  Open(44100);
  if (silent_) return silent_->StreamCreateFile(utf8Path, flags);
  std::string path = ResolvePath(utf8Path);
  if (path.empty() || !FileExists(path)) {
    error_ = kAudioErrorFileOpen;
    return 0;
  }
  SoundInfo probe;
  if (ProbeSoundFile(path, probe) && probe.seekable && probe.channels <= 2 &&
      probe.frames > kPiecewiseAboveSeconds * probe.rate) {
    return CreatePiecewise(path, probe);
  }
  Stream stream;
  std::vector<std::int16_t> samples;
  if (!DecodeSoundFile(path, stream.info, samples) || stream.info.channels > 2) {
    error_ = kAudioErrorFormat;
    return 0;
  }
  if (!Revive()) {
    error_ = kAudioErrorUnknown;
    return 0;
  }
  // Clears any earlier error, so the check below covers only these calls.
  alGetError();
  alGenBuffers(1, &stream.buffer);
  alBufferData(stream.buffer, FormatOf(stream.info), samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), stream.info.rate);
  alGenSources(1, &stream.source);
  alSourcei(stream.source, AL_BUFFER, static_cast<ALint>(stream.buffer));
  if (alGetError() != AL_NO_ERROR) {
    alDeleteSources(1, &stream.source);
    alDeleteBuffers(1, &stream.buffer);
    error_ = kAudioErrorUnknown;
    return 0;
  }
  std::uint32_t handle = nextHandle_++;
  // Handles come from nextHandle_, which only counts up.
  streams_.emplace(handle, stream);
  error_ = kAudioOk;
  return handle;
}

bool OpenALAudio::ChannelPlay(std::uint32_t handle, bool restart) {
  if (silent_) return silent_->ChannelPlay(handle, restart);
  Stream* stream = Find(handle);
  if (!stream) return false;
  if (!Revive()) return Fail(kAudioErrorUnknown);
  stream->ended = false;
  alGetError();
  ALint state = StateOf(stream->source);
  if (stream->pieces) {
    // Already playing and not asked to restart, so nothing changes.
    if (state == AL_PLAYING && !restart) return Succeed();
    // A restart, or a source stopped after its reader ended, starts over from frame 0. A source
    // stopped with pieces left was starved, so it is fed and played on from where it was. A paused
    // source just resumes.
    if (restart || (state == AL_STOPPED && stream->pieces->ended)) {
      if (!Refill(*stream, 0)) return Fail(kAudioErrorUnknown);
    } else if (state == AL_STOPPED) {
      Feed();
    }
    Wake();
    alSourcePlay(stream->source);
    bool played = alGetError() == AL_NO_ERROR;
    // Keeps the queue filled while the source plays.
    FeedLater();
    Rest();
    return played ? Succeed() : Fail(kAudioErrorUnknown);
  }
  if (restart) {
    alSourceRewind(stream->source);
    stream->startAt = 0;
  } else if (state == AL_PLAYING) {
    return Succeed();
  }
  // A paused source resumes; a stopped one (played to its end) starts again.
  Wake();
  alSourcePlay(stream->source);
  // The source now carries the position, so the saved start no longer applies.
  stream->startAt = 0;
  bool played = alGetError() == AL_NO_ERROR;
  Rest();
  return played ? Succeed() : Fail(kAudioErrorUnknown);
}

bool OpenALAudio::ChannelStop(std::uint32_t handle) {
  if (silent_) return silent_->ChannelStop(handle);
  Stream* stream = Find(handle);
  if (!stream) return false;
  if (!context_) return Succeed();  // nothing plays
  // Pausing rather than stopping lets ChannelPlay without restart resume where the sound left off.
  if (StateOf(stream->source) == AL_PLAYING) alSourcePause(stream->source);
  Rest();
  return Succeed();
}

bool OpenALAudio::StreamFree(std::uint32_t handle) {
  if (silent_) return silent_->StreamFree(handle);
  Stream* stream = Find(handle);
  if (!stream) return false;
  // Brings back a context and sources if they were released, so the deletes below have a current
  // context.
  Revive();
  alSourceStop(stream->source);
  alDeleteSources(1, &stream->source);
  alDeleteBuffers(1, &stream->buffer);
  if (auto& pieces = stream->pieces) {
    alDeleteBuffers(static_cast<ALsizei>(pieces->buffers.size()), pieces->buffers.data());
  }
  streams_.erase(handle);
  Rest();
  return Succeed();
}

std::uint32_t OpenALAudio::ChannelFlags(std::uint32_t handle, std::uint32_t flags,
                                        std::uint32_t mask) {
  if (silent_) return silent_->ChannelFlags(handle, flags, mask);
  Stream* stream = Find(handle);
  if (!stream) return kAudioFlagsFailed;
  // Only bits in mask change. flags=loop with mask=loop sets looping, and flags=0 with mask=loop
  // clears it; other bits stay.
  stream->flags = (stream->flags & ~mask) | (flags & mask);
  // Piecewise looping is done by QueuePiece seeking back to the start, so OpenAL looping stays off
  // for it.
  if (!stream->pieces && context_) ApplyLooping(stream->source, stream->flags);
  Rest();
  return stream->flags;
}

std::uint64_t OpenALAudio::ChannelSeconds2Bytes(std::uint32_t handle, double seconds) {
  if (silent_) return silent_->ChannelSeconds2Bytes(handle, seconds);
  Stream* stream = Find(handle);
  if (!stream) return kAudioPositionFailed;
  // Written as a negated test so that NaN is refused along with negative values.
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
  // Rounds down to a whole frame. With 4 bytes a frame, position 10 gives frame 2 and offset 8.
  std::uint64_t frame = position / align;
  if (frame >= static_cast<std::uint64_t>(stream->info.frames)) return Fail(kAudioErrorPosition);
  stream->ended = false;
  if (!context_) {
    // Without a context, the position waits in startAt for Revive.
    stream->startAt = frame * align;
    return Succeed();
  }
  alGetError();
  ALint state = StateOf(stream->source);
  if (stream->pieces) {
    if (!Refill(*stream, static_cast<std::int64_t>(frame))) return Fail(kAudioErrorUnknown);
    // Refill leaves the source in its start state, so a source that was playing is started again.
    if (state == AL_PLAYING) alSourcePlay(stream->source);
    bool moved = alGetError() == AL_NO_ERROR;
    Rest();
    return moved ? Succeed() : Fail(kAudioErrorUnknown);
  }
  // A stopped source is rewound to its start state, so the byte offset sets where the next play
  // begins.
  if (state == AL_STOPPED) {
    alSourceRewind(stream->source);
    state = AL_INITIAL;
  }
  alSourcei(stream->source, AL_BYTE_OFFSET, static_cast<ALint>(frame * align));
  // startAt matters only while the source is in its start state, which is the only state in which
  // Position reads it.
  stream->startAt = state == AL_INITIAL ? frame * align : 0;
  bool moved = alGetError() == AL_NO_ERROR;
  Rest();
  return moved ? Succeed() : Fail(kAudioErrorUnknown);
}

std::uint64_t OpenALAudio::Position(Stream& stream) {
  // An ended stream reports its full length in bytes.
  if (stream.ended) {
    return static_cast<std::uint64_t>(stream.info.frames) *
           static_cast<std::uint64_t>(stream.info.BlockAlign());
  }
  if (!context_) return stream.startAt;
  if (stream.pieces) {
    const Piecewise& pieces = *stream.pieces;
    const auto align = static_cast<std::uint64_t>(stream.info.BlockAlign());
    ALint state = StateOf(stream.source);
    if (state == AL_STOPPED && pieces.ended) {
      return static_cast<std::uint64_t>(stream.info.frames) * align;
    }
    if (state == AL_INITIAL || pieces.queued.empty()) return stream.startAt;
    ALint offset = 0;
    if (state != AL_STOPPED) alGetSourcei(stream.source, AL_SAMPLE_OFFSET, &offset);
    // The front queued piece is the one being heard, so the position is its first frame plus the
    // offset into it. For example, a piece starting at frame 44100 with offset 500 gives frame
    // 44600.
    std::int64_t frame = pieces.queued.front().first + offset;
    // A looping stream's queue can cross the end, so the sum wraps back from the start.
    if (stream.info.frames > 0) frame %= stream.info.frames;
    return static_cast<std::uint64_t>(frame) * align;
  }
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

std::uint32_t OpenALAudio::CreatePiecewise(const std::string& path, const SoundInfo& probe) {
  Stream stream;
  stream.pieces = std::make_shared<Piecewise>();
  Piecewise& pieces = *stream.pieces;
  // The reader must agree with the probe on the length, or the file is refused as a bad format.
  if (!pieces.reader.Open(path, stream.info) || stream.info.frames != probe.frames) {
    error_ = kAudioErrorFormat;
    return 0;
  }
  if (!Revive()) {
    error_ = kAudioErrorUnknown;
    return 0;
  }
  alGetError();
  pieces.buffers.resize(kPieces);
  alGenBuffers(kPieces, pieces.buffers.data());
  alGenSources(1, &stream.source);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteSources(1, &stream.source);
    alDeleteBuffers(kPieces, pieces.buffers.data());
    error_ = kAudioErrorUnknown;
    return 0;
  }
  std::uint32_t handle = nextHandle_++;
  // Refill must work on the stream in its place in the map, since Feed and Position read it there.
  Stream& added = streams_.emplace(handle, std::move(stream)).first->second;
  if (!Refill(added, 0)) {
    // StreamFree sets a success code, so the format error is set after it.
    StreamFree(handle);
    error_ = kAudioErrorFormat;
    return 0;
  }
  error_ = kAudioOk;
  return handle;
}

bool OpenALAudio::Refill(Stream& stream, std::int64_t frame) {
  Piecewise& pieces = *stream.pieces;
  // Stopping and setting AL_BUFFER to 0 unqueues every buffer, so all of them can be filled again.
  alSourceStop(stream.source);
  alSourcei(stream.source, AL_BUFFER, 0);
  pieces.queued.clear();
  pieces.ended = false;
  if (!pieces.reader.Seek(frame)) return false;
  pieces.nextFrame = frame;
  for (unsigned buffer : pieces.buffers) {
    if (!QueuePiece(stream, buffer)) break;
  }
  // Rewinding puts the source in its start state at the new frame, so Position reports startAt
  // until it plays.
  alSourceRewind(stream.source);
  stream.startAt =
      static_cast<std::uint64_t>(frame) * static_cast<std::uint64_t>(stream.info.BlockAlign());
  // False when the reader had nothing to give at this frame.
  return !pieces.queued.empty();
}

bool OpenALAudio::QueuePiece(Stream& stream, unsigned buffer) {
  Piecewise& pieces = *stream.pieces;
  // A quarter second of frames, at least one, such as 11025 at 44100 Hz.
  const std::int64_t length = std::max(1, stream.info.rate / kPiecesPerSecond);
  std::vector<std::int16_t> samples;
  std::int64_t read = pieces.reader.Read(samples, length);
  // At the end of a looping stream the reader goes back to frame 0. The nextFrame test keeps an
  // empty file from being reread forever.
  if (read == 0 && (stream.flags & kAudioLoop) && pieces.nextFrame > 0 && pieces.reader.Seek(0)) {
    pieces.nextFrame = 0;
    read = pieces.reader.Read(samples, length);
  }
  if (read <= 0) {
    pieces.ended = true;
    return false;
  }
  alBufferData(buffer, FormatOf(stream.info), samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), stream.info.rate);
  alSourceQueueBuffers(stream.source, 1, &buffer);
  // Each queued buffer records its first frame, which Position uses.
  pieces.queued.emplace_back(pieces.nextFrame, buffer);
  pieces.nextFrame += read;
  return true;
}

void OpenALAudio::Feed() {
  if (!context_) return;
  for (auto& entry : streams_) {
    Stream& stream = entry.second;
    if (!stream.pieces) continue;
    Piecewise& pieces = *stream.pieces;
    ALint state = StateOf(stream.source);
    // A source whose queue ran dry before it was fed has stopped even though its file has more. It
    // is refilled here and played again.
    bool starved = state == AL_STOPPED && !pieces.ended;
    if (state != AL_PLAYING && !starved) continue;
    ALint processed = 0;
    alGetSourcei(stream.source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0 && !pieces.queued.empty(); --processed) {
      ALuint buffer = pieces.queued.front().second;
      alSourceUnqueueBuffers(stream.source, 1, &buffer);
      pieces.queued.pop_front();
      // Once the reader has ended, finished buffers are not queued again, so the queue drains.
      if (!pieces.ended) QueuePiece(stream, buffer);
    }
    if (starved && !pieces.queued.empty()) alSourcePlay(stream.source);
  }
}

// While a piecewise stream plays, the next pieces are read every tenth of a
// second, a second ahead of what is heard.
void OpenALAudio::FeedLater() {
  // At most one feed is pending at a time.
  if (feeding_ || !later_) return;
  feeding_ = true;
  std::weak_ptr<std::uint64_t> alive = restCheck_;
  later_(kFeedMilliseconds, [this, alive] {
    // An expired pointer means the object was destroyed before the timer fired.
    if (!alive.lock()) return;
    feeding_ = false;
    Feed();
    for (auto& entry : streams_) {
      // Rescheduled while any piecewise stream still plays; otherwise feeding stops until the next
      // ChannelPlay.
      if (entry.second.pieces && StateOf(entry.second.source) == AL_PLAYING) {
        FeedLater();
        return;
      }
    }
  });
}

int OpenALAudio::ErrorGetCode() {
  // When the ClockAudio is in use, its error code is reported instead.
  return silent_ ? silent_->ErrorGetCode() : error_;
}

}  // namespace platform
