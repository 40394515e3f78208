#pragma once
// The audio library the program plays its own sounds with: streams on sound
// files, each a handle (0 = failure; a real handle is never below 45), played,
// stopped (a later play without restart resumes it), looped, positioned in
// bytes of the decoded 16-bit PCM, and the code of the last call's error.
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// The version word the start-up check compares (high 16 bits: 2.4).
inline constexpr std::uint32_t kAudioVersion = 0x02040000;
// Stream flag: the file name is Unicode text (our names always are).
inline constexpr std::uint32_t kAudioUnicode = 0x80000000;
// Channel flag: the stream starts again at its end.
inline constexpr std::uint32_t kAudioLoop = 4;
// Position mode: bytes.
inline constexpr int kAudioPositionBytes = 0;
// What a failed ChannelFlags, Seconds2Bytes or GetPosition returns.
inline constexpr std::uint32_t kAudioFlagsFailed = 0xFFFFFFFF;
inline constexpr std::uint64_t kAudioPositionFailed = ~std::uint64_t{0};
// The first handle an engine gives out.
inline constexpr std::uint32_t kAudioFirstHandle = 100;

// Codes ErrorGetCode returns; 0 means the last call succeeded.
enum AudioError : int {
  kAudioOk = 0,
  kAudioErrorFileOpen = 1,  // missing or unreadable file
  kAudioErrorHandle = 2,    // no such stream
  kAudioErrorPosition = 3,  // position beyond the end
  kAudioErrorInit = 4,      // no output initialised
  kAudioErrorAlready = 5,   // initialised twice
  kAudioErrorArgument = 6,  // a mode or value the call does not take
  kAudioErrorFormat = 7,    // the file is not sound the engine can decode
  kAudioErrorUnknown = -1,
};

class AudioLibrary {
 public:
  virtual ~AudioLibrary() = default;

  virtual std::uint32_t GetVersion() = 0;
  // device -1 is the default output; the result is only informative.
  virtual bool Init(int device, std::uint32_t frequency, std::uint32_t flags) = 0;
  // A stream on the whole file (any letter case of the path; the content
  // decides the format, not the extension). 0 on failure.
  virtual std::uint32_t StreamCreateFile(const std::string& utf8Path, std::uint32_t flags) = 0;
  // Without restart a stopped stream goes on where it stopped, and a stream
  // that played to its end starts again.
  virtual bool ChannelPlay(std::uint32_t handle, bool restart) = 0;
  virtual bool ChannelStop(std::uint32_t handle) = 0;
  virtual bool StreamFree(std::uint32_t handle) = 0;
  // Sets the flags under `mask` to those of `flags`; returns the new flags.
  virtual std::uint32_t ChannelFlags(std::uint32_t handle, std::uint32_t flags,
                                     std::uint32_t mask) = 0;
  virtual std::uint64_t ChannelSeconds2Bytes(std::uint32_t handle, double seconds) = 0;
  virtual bool ChannelSetPosition(std::uint32_t handle, std::uint64_t position, int mode) = 0;
  virtual std::uint64_t ChannelGetPosition(std::uint32_t handle, int mode) = 0;
  virtual int ErrorGetCode() = 0;
};

// The installed engine; until one is installed, a silent one whose streams all fail.
AudioLibrary& Audio();
// Installs an engine (null: back to the silent one). Streams of the old engine end with it.
void SetAudio(std::unique_ptr<AudioLibrary> engine);

}  // namespace platform
