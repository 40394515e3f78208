#pragma once
// The engine of tests and headless runs: nothing sounds, positions follow the
// virtual clock (Scheduler::Now), and every call on a stream goes to the
// transcript under the subject "audio":
//   stream HANDLE PATH     a stream was opened; HANDLE 0 when the file is missing
//   play HANDLE RESTART    RESTART 1 or 0
//   stop HANDLE / free HANDLE
//   flags HANDLE FLAGS MASK
//   pos HANDLE BYTES       the position was set
// PATH is relative to the application directory, as the program built it.
// Calls on a handle that is not a live stream do nothing and are not recorded.
// A file that exists but does not decode counts as ten seconds of 44100 Hz
// 16-bit stereo, so a data folder with stand-in files still times like sound.
#include "platform/ClockAudio.h"

namespace platform {

class RecordingAudio : public ClockAudio {
 public:
  RecordingAudio();

  std::uint32_t StreamCreateFile(const std::string& utf8Path, std::uint32_t flags) override;
  bool ChannelPlay(std::uint32_t handle, bool restart) override;
  bool ChannelStop(std::uint32_t handle) override;
  bool StreamFree(std::uint32_t handle) override;
  std::uint32_t ChannelFlags(std::uint32_t handle, std::uint32_t flags,
                             std::uint32_t mask) override;
  bool ChannelSetPosition(std::uint32_t handle, std::uint64_t position, int mode) override;
};

}  // namespace platform
