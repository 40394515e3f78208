#pragma once
// The engine that sounds: OpenAL Soft plays, libsndfile decodes (mp3, wav and
// more, by content). A short sound is decoded whole when it is created: one
// OpenAL source on one buffer, so positions are bytes of that 16-bit PCM.
// Anything longer (music, songs, long recordings) is read piece by piece, a
// second ahead of the player, so it starts at once and holds little. "Stop" pauses the source, so a
// later play without restart resumes it. With no sound device the engine goes on silently, its
// positions following the wall clock. When nothing has played for a moment the device is paused,
// so it does not mix silence for hours; the next sound resumes it.
#include <AL/alc.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/AudioLibrary.h"
#include "platform/ClockAudio.h"
#include "platform/SoundFile.h"

namespace platform {

class OpenALAudio : public AudioLibrary {
 public:
  OpenALAudio();
  ~OpenALAudio() override;
  OpenALAudio(const OpenALAudio&) = delete;
  OpenALAudio& operator=(const OpenALAudio&) = delete;

  // Opens the device and makes its context on a thread of their own while
  // the program goes on starting; the first call that needs them waits.
  void OpenAhead(std::uint32_t frequency);

  std::uint32_t GetVersion() override { return kAudioVersion; }
  bool Init(int device, std::uint32_t frequency, std::uint32_t flags) override;
  std::uint32_t StreamCreateFile(const std::string& utf8Path, std::uint32_t flags) override;
  bool ChannelPlay(std::uint32_t handle, bool restart) override;
  bool ChannelStop(std::uint32_t handle) override;
  bool StreamFree(std::uint32_t handle) override;
  std::uint32_t ChannelFlags(std::uint32_t handle, std::uint32_t flags,
                             std::uint32_t mask) override;
  std::uint64_t ChannelSeconds2Bytes(std::uint32_t handle, double seconds) override;
  bool ChannelSetPosition(std::uint32_t handle, std::uint64_t position, int mode) override;
  std::uint64_t ChannelGetPosition(std::uint32_t handle, int mode) override;
  int ErrorGetCode() override;

  // False when no device opened and the engine plays silently.
  bool HasDevice() const { return device_ != nullptr; }
  // True while the device rests because nothing plays.
  bool DevicePaused() const { return paused_; }
  // False while the device rests without its context: the mixer's voices
  // (8 MB with OpenAL Soft) go with it and come back with the next sound.
  bool HasContext() const { return context_ != nullptr; }

  // Runs `call` after `milliseconds` on the caller's thread. The engine
  // needs it to notice a sound that ends by itself; without it the device
  // rests only after a stop or a free.
  using Later = std::function<void(int milliseconds, std::function<void()> call)>;
  void SetLater(Later later) { later_ = std::move(later); }
  // Pauses the device once nothing has played for a moment, looking again
  // when the last sound playing will have ended.
  void Rest();

 private:
  // A long recording read piece by piece: its buffers queued on the source
  // in order, each with the frame it starts at, and the next frame to read.
  struct Piecewise {
    SoundReader reader;
    std::vector<unsigned> buffers;
    std::deque<std::pair<std::int64_t, unsigned>> queued;
    std::int64_t nextFrame = 0;
    bool ended = false;
  };
  struct Stream {
    SoundInfo info;
    unsigned source = 0;
    unsigned buffer = 0;
    std::uint32_t flags = 0;
    // Where a source that has not started yet will start: OpenAL keeps such
    // an offset to itself until the source plays. While the context is
    // released, where the stream stands.
    std::uint64_t startAt = 0;
    // Played to its end before the context was released.
    bool ended = false;
    std::shared_ptr<Piecewise> pieces;
  };
  // Opens the output the first time it is needed.
  void Open(std::uint32_t frequency);
  Stream* Find(std::uint32_t handle);
  std::uint64_t Position(Stream& stream);
  bool Succeed();
  bool Fail(int code);
  void Wake();
  void Pause();
  bool MakeContext();
  // Lets the context go while the device rests, and makes it again, with a
  // source for each stream where it stood, when a sound needs it.
  void Release();
  bool Revive();
  bool Ended(Stream& stream);
  // Milliseconds until every sound now playing has ended; -1 while one loops.
  std::int64_t UntilSilent();
  std::uint32_t CreatePiecewise(const std::string& path, const SoundInfo& info);
  // Empties the queue and fills it again from `frame`; the source is then initial.
  bool Refill(Stream& stream, std::int64_t frame);
  // Queues the next piece into `buffer`; false at the end of a stream that does not loop.
  bool QueuePiece(Stream& stream, unsigned buffer);
  // Puts pieces played back with new ones behind them, in every piecewise stream.
  void Feed();
  void FeedLater();

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  std::uint32_t frequency_ = 44100;
  struct Opened {
    ALCdevice* device;
    ALCcontext* context;
  };
  std::future<Opened> ahead_;
  std::uint32_t aheadFrequency_ = 44100;
  bool opened_ = false;
  std::unique_ptr<ClockAudio> silent_;
  std::map<std::uint32_t, Stream> streams_;
  std::uint32_t nextHandle_ = kAudioFirstHandle;
  int error_ = kAudioOk;
  void (*pauseDevice_)(ALCdevice*) = nullptr;
  void (*resumeDevice_)(ALCdevice*) = nullptr;
  bool paused_ = false;
  bool feeding_ = false;
  Later later_;
  // Checks asked for earlier are stale once a newer one is asked for, and
  // void once the engine is gone.
  std::shared_ptr<std::uint64_t> restCheck_ = std::make_shared<std::uint64_t>(0);
};

}  // namespace platform
