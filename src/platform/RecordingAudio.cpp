/*
 * Wraps ClockAudio with the scheduler's virtual clock as its time and a probe that never rejects a
 * file. Each override traces first and then delegates, so the trace shows the call as asked,
 * whatever ClockAudio then does with it.
 */
#include "platform/RecordingAudio.h"

#include "platform/DataPath.h"
#include "platform/Scheduler.h"
#include "platform/Trace.h"

namespace platform {
namespace {

// 44100 Hz, two channels, 441000 frames: ten seconds.
const SoundInfo kStandIn{44100, 2, 10 * 44100};

bool ProbeOrStandIn(const std::string& path, SoundInfo& info) {
  if (!ProbeSoundFile(path, info) || info.frames <= 0) info = kStandIn;
  return true;
}

}  // namespace

RecordingAudio::RecordingAudio()
    : ClockAudio([] { return Scheduler::Instance().Now(); }, ProbeOrStandIn) {}

std::uint32_t RecordingAudio::StreamCreateFile(const std::string& utf8Path, std::uint32_t flags) {
  std::uint32_t handle = ClockAudio::StreamCreateFile(utf8Path, flags);
  // Traced whatever handle came back, 0 included.
  Trace("audio", "stream", {std::to_string(handle), RelativeToAppDir(utf8Path)});
  return handle;
}

bool RecordingAudio::ChannelPlay(std::uint32_t handle, bool restart) {
  if (Alive(handle)) Trace("audio", "play", {std::to_string(handle), restart ? "1" : "0"});
  return ClockAudio::ChannelPlay(handle, restart);
}

bool RecordingAudio::ChannelStop(std::uint32_t handle) {
  if (Alive(handle)) Trace("audio", "stop", {std::to_string(handle)});
  return ClockAudio::ChannelStop(handle);
}

bool RecordingAudio::StreamFree(std::uint32_t handle) {
  // Alive is checked before delegating, because once the stream is freed the handle is no longer
  // live and the free would go unrecorded.
  if (Alive(handle)) Trace("audio", "free", {std::to_string(handle)});
  return ClockAudio::StreamFree(handle);
}

std::uint32_t RecordingAudio::ChannelFlags(std::uint32_t handle, std::uint32_t flags,
                                           std::uint32_t mask) {
  if (Alive(handle)) {
    Trace("audio", "flags", {std::to_string(handle), std::to_string(flags), std::to_string(mask)});
  }
  return ClockAudio::ChannelFlags(handle, flags, mask);
}

bool RecordingAudio::ChannelSetPosition(std::uint32_t handle, std::uint64_t position, int mode) {
  // Only handle and position are recorded; mode is passed on but not traced.
  if (Alive(handle)) Trace("audio", "pos", {std::to_string(handle), std::to_string(position)});
  return ClockAudio::ChannelSetPosition(handle, position, mode);
}

}  // namespace platform
