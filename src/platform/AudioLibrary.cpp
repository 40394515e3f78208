/*
 * Holds the process-wide audio engine. It starts as a silent engine whose stream creation, Init
 * and channel calls all fail with an error code. Audio() returns whichever engine is installed.
 * SetAudio replaces it, destroying the old engine in the assignment.
 */
#include "platform/AudioLibrary.h"

namespace platform {
namespace {

// No engine installed: every stream fails, every call on a handle fails.
class NoAudio : public AudioLibrary {
 public:
  std::uint32_t GetVersion() override { return kAudioVersion; }
  bool Init(int, std::uint32_t, std::uint32_t) override { return Fail(kAudioErrorInit); }
  std::uint32_t StreamCreateFile(const std::string&, std::uint32_t) override {
    // Stream creation fails with the same code as Init: no output initialised.
    error_ = kAudioErrorInit;
    return 0;
  }
  bool ChannelPlay(std::uint32_t, bool) override { return Fail(kAudioErrorHandle); }
  bool ChannelStop(std::uint32_t) override { return Fail(kAudioErrorHandle); }
  bool StreamFree(std::uint32_t) override { return Fail(kAudioErrorHandle); }
  std::uint32_t ChannelFlags(std::uint32_t, std::uint32_t, std::uint32_t) override {
    error_ = kAudioErrorHandle;
    return kAudioFlagsFailed;
  }
  std::uint64_t ChannelSeconds2Bytes(std::uint32_t, double) override {
    error_ = kAudioErrorHandle;
    return kAudioPositionFailed;
  }
  bool ChannelSetPosition(std::uint32_t, std::uint64_t, int) override {
    return Fail(kAudioErrorHandle);
  }
  std::uint64_t ChannelGetPosition(std::uint32_t, int) override {
    error_ = kAudioErrorHandle;
    return kAudioPositionFailed;
  }
  int ErrorGetCode() override { return error_; }

 private:
  bool Fail(int code) {
    error_ = code;
    return false;
  }
  // The code of the last failing call; GetVersion and ErrorGetCode leave it unchanged.
  int error_ = kAudioOk;
};

std::unique_ptr<AudioLibrary>& Installed() {
  static std::unique_ptr<AudioLibrary> engine = std::make_unique<NoAudio>();
  return engine;
}

}  // namespace

AudioLibrary& Audio() {
  return *Installed();
}

void SetAudio(std::unique_ptr<AudioLibrary> engine) {
  // A null engine installs a fresh silent engine, so Audio() always has an engine to return.
  Installed() = engine ? std::move(engine) : std::make_unique<NoAudio>();
}

}  // namespace platform
