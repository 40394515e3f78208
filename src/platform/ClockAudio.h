#pragma once
// An engine that plays nothing and keeps time: each stream knows its length,
// and while it plays its position follows a clock. The recording engine runs it
// on the virtual clock; the real engine runs it on the wall clock when there is
// no sound device.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/AudioLibrary.h"
#include "platform/SoundFile.h"

namespace platform {

class ClockAudio : public AudioLibrary {
 public:
  using Clock = std::function<std::int64_t()>;  // milliseconds
  // Decides the format of a file that exists; false refuses the stream.
  using Prober = std::function<bool(const std::string& resolvedPath, SoundInfo& info)>;

  ClockAudio(Clock clock, Prober prober);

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
  int ErrorGetCode() override { return error_; }

  bool Alive(std::uint32_t handle) const { return streams_.count(handle) != 0; }
  bool Playing(std::uint32_t handle);

 protected:
  bool Succeed() {
    error_ = kAudioOk;
    return true;
  }
  bool Fail(int code) {
    error_ = code;
    return false;
  }

 private:
  struct Stream {
    SoundInfo info;
    std::uint32_t flags = 0;
    bool playing = false;
    std::int64_t frame = 0;      // where it stopped, or where it was at startedAt
    std::int64_t startedAt = 0;  // clock time of the last start
  };
  Stream* Find(std::uint32_t handle);
  // Where the stream is now; a stream past its end (not looping) stops there.
  std::int64_t FrameNow(Stream& stream);
  // Re-anchors a playing stream at the present, before a change of its state.
  void Settle(Stream& stream);

  Clock clock_;
  Prober prober_;
  std::map<std::uint32_t, Stream> streams_;
  std::uint32_t nextHandle_ = kAudioFirstHandle;
  bool initialised_ = false;
  int error_ = kAudioOk;
};

}  // namespace platform
