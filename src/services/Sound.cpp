/*
 * Wraps the audio library for the program's sounds: one speech channel in module state, the
 * looping background music whose handle and on-switch live in the shell state, random feedback
 * sounds, and a segment player. The segment player seeks to a start, plays, and lets a 10 ms timer
 * stop the stream once it reaches the end byte.
 */
#include "services/Sound.h"

#include "platform/Application.h"
#include "platform/AudioLibrary.h"
#include "platform/DataPath.h"
#include "platform/Guard.h"
#include "platform/Random.h"
#include "services/Shell.h"

namespace services {
namespace {

// Segment positions are checked every 10 ms.
constexpr int kSegmentTick = 10;

std::string FeedbackName(const char* name, int count) {
  // With count 6 and name "right_", the result is "right_" followed by a number from Random(6);
  // with count 0 it is just the name.
  if (count <= 0) return name;
  return name + std::to_string(platform::Random(count));
}

}  // namespace

void PlaySound(const std::string& name, const std::string& folder) {
  platform::guarded([&] {
    platform::AudioLibrary& audio = platform::Audio();
    // A reference, so the new handle is written back into module state for StopSound and the next
    // call.
    std::uint32_t& speech = SoundModule().SpeechChannel;
    // Freeing the old stream first is what cuts off the sound before it.
    audio.StreamFree(speech);
    std::string path = platform::App().AppDir() + "DATA\\Sound\\";
    if (!folder.empty()) path += folder + "\\";
    path += name + ".mp3";
    speech = audio.StreamCreateFile(path, platform::kAudioUnicode);
    audio.ChannelPlay(speech, false);
  });
}

void StopSound() {
  platform::guarded([] { platform::Audio().ChannelStop(SoundModule().SpeechChannel); });
}

void StartBackgroundMusic() {
  services::ShellState& shell = services::Shell();
  platform::guarded([&] {
    platform::AudioLibrary& audio = platform::Audio();
    audio.StreamFree(shell.BackgroundMusicChannel);
    shell.BackgroundMusicChannel = audio.StreamCreateFile(
        platform::App().AppDir() + "DATA\\Sound\\bguse\\bg.mp3", platform::kAudioUnicode);
    audio.ChannelFlags(shell.BackgroundMusicChannel, platform::kAudioLoop, platform::kAudioLoop);
    audio.ChannelPlay(shell.BackgroundMusicChannel, false);
  });
  // The switch turns on even if the guarded block did not start the stream.
  shell.BackgroundMusicOn = true;
}

void TurnBackgroundMusicOff() {
  platform::guarded(
      [] { platform::Audio().ChannelStop(services::Shell().BackgroundMusicChannel); });
  services::Shell().BackgroundMusicOn = false;
}

void TurnBackgroundMusicOn() {
  platform::guarded(
      [] { platform::Audio().ChannelPlay(services::Shell().BackgroundMusicChannel, false); });
  services::Shell().BackgroundMusicOn = true;
}

void PauseBackgroundMusic() {
  // Pause and resume leave the switch alone, so music the menu turned off stays off when a form
  // resumes it.
  if (!services::Shell().BackgroundMusicOn) return;
  platform::guarded(
      [] { platform::Audio().ChannelStop(services::Shell().BackgroundMusicChannel); });
}

void ResumeBackgroundMusic() {
  if (!services::Shell().BackgroundMusicOn) return;
  platform::guarded(
      [] { platform::Audio().ChannelPlay(services::Shell().BackgroundMusicChannel, false); });
}

void PlayFeedback(const FeedbackSounds& sounds, bool right) {
  const char* name = right ? sounds.right : sounds.wrong;
  int count = right ? sounds.rightCount : sounds.wrongCount;
  // A null name, as with the right side of kFeedbackThink6, means no sound.
  if (!name) return;
  PlaySound(FeedbackName(name, count), "bguse");
}

SegmentPlayer::SegmentPlayer() : FTimer("FTimer", kSegmentTick) {
  FTimer.OnTimer = [this] { TimerEvent(); };
}

SegmentPlayer::~SegmentPlayer() {
  platform::guarded([this] { platform::Audio().StreamFree(FHandle); });
}

bool SegmentPlayer::SentenceOpen(const std::string& FileName, double iStart, double iEnd) {
  if (!platform::FileExists(FileName)) return false;
  platform::AudioLibrary& audio = platform::Audio();
  // The timer stops before the stream changes, so no tick compares the old end with the new
  // stream.
  FTimer.SetEnabled(false);
  // The previous segment's stream is released, not only stopped, so streams
  // do not pile up while a child listens sentence after sentence.
  audio.StreamFree(FHandle);
  FHandle = audio.StreamCreateFile(FileName, platform::kAudioUnicode);
  if (FHandle < 45 || audio.ErrorGetCode() != platform::kAudioOk) return false;
  // E.g. (2, 5) plays seconds 2 to 5, (3, 0) plays from 3 to the end, (0, 4) plays the first 4
  // seconds; (0, 0) and (5, 2) are refused.
  bool accepted =
      (iStart > 0 && iStart < iEnd) || (iStart > 0 && iEnd == 0) || (iStart == 0 && iEnd > 0);
  if (!accepted) return false;
  bool started = false;
  platform::guarded([&] {
    // Both ends are turned into byte offsets, because the timer compares byte positions.
    FStart = audio.ChannelSeconds2Bytes(FHandle, iStart);
    FEnd = audio.ChannelSeconds2Bytes(FHandle, iEnd);
    if (FStart == platform::kAudioPositionFailed || FEnd == platform::kAudioPositionFailed) return;
    if (!audio.ChannelSetPosition(FHandle, FStart, platform::kAudioPositionBytes)) return;
    FStopFlag = true;
    started = audio.ChannelPlay(FHandle, false);
    if (started && FStopFlag) FTimer.SetEnabled(true);
  });
  return started;
}

void SegmentPlayer::TimerEvent() {
  platform::guarded([this] {
    platform::AudioLibrary& audio = platform::Audio();
    // With no end the recording plays out on its own; nothing to watch.
    if (FEnd == 0) {
      FTimer.SetEnabled(false);
      return;
    }
    // The stop can come up to one 10 ms tick after the end.
    if (audio.ChannelGetPosition(FHandle, platform::kAudioPositionBytes) >= FEnd) {
      audio.ChannelStop(FHandle);
      FTimer.SetEnabled(false);
    }
  });
}

}  // namespace services
