#pragma once
// The program's own sounds: one speech channel for titles, words and feedback,
// the looping background music, feedback sounds after answers, and segment
// playback of one stretch of a long recording. Every call into the audio
// library is guarded; a missing sound is silence.
#include <cstdint>
#include <string>

#include "platform/ProgramState.h"
#include "platform/Scheduler.h"

namespace services {

struct SoundState {
  // One speech, title or feedback sound at a time; 0 when none.
  std::uint32_t SpeechChannel = 0;
};
inline SoundState& SoundModule() {
  return platform::ModuleState<SoundState>();
}

// Plays DATA\Sound\folder\name.mp3 (DATA\Sound\name.mp3 when folder is empty)
// on the speech channel, cutting off what it played before.
void PlaySound(const std::string& name, const std::string& folder);
void StopSound();

// The main form's start-up: the looping music DATA\Sound\bguse\bg.mp3, switched on.
void StartBackgroundMusic();
// The main menu's switch: stop, or play on where it stopped.
void TurnBackgroundMusicOff();
void TurnBackgroundMusicOn();
// Forms with sound of their own silence the music while they are shown, and
// the main form when it closes; each only while the music is switched on.
void PauseBackgroundMusic();
void ResumeBackgroundMusic();

// A quiz form's feedback sounds from the "bguse" folder: the name alone when
// its count is 0, else the name followed by a random number below the count;
// no name, no sound.
struct FeedbackSounds {
  const char* right = nullptr;
  int rightCount = 0;
  const char* wrong = nullptr;
  int wrongCount = 0;
};
void PlayFeedback(const FeedbackSounds& sounds, bool right);

// The ranges of the quiz forms.
// frmcyc, frmsdxx, frmXGS_Prac
inline constexpr FeedbackSounds kFeedbackThink7{"right_", 6, "think", 7};
// frmzgl, frmGuanCha, frmldgz, frmptx
inline constexpr FeedbackSounds kFeedbackWrong5{"right_", 6, "wrong_", 5};
// frmzhlx
inline constexpr FeedbackSounds kFeedbackWrong4{"right_", 6, "wrong_", 4};
// frmzbt: no sound for a right answer
inline constexpr FeedbackSounds kFeedbackThink6{nullptr, 0, "think", 6};
// frmjyl: "right" is a level passed
inline constexpr FeedbackSounds kFeedbackLevel{"guoguan", 0, "think", 7};
// frmabcgame
inline constexpr FeedbackSounds kFeedbackKeys{"ding", 0, "wrong", 0};

// Plays one stretch of a recording and stops it at its end, watched by a 10 ms timer.
class SegmentPlayer {
 public:
  SegmentPlayer();
  ~SegmentPlayer();
  SegmentPlayer(const SegmentPlayer&) = delete;
  SegmentPlayer& operator=(const SegmentPlayer&) = delete;

  // Times in seconds: 0 < iStart < iEnd, iStart > 0 with iEnd = 0 (to the end),
  // or iStart = 0 with iEnd > 0. True when playback started.
  bool SentenceOpen(const std::string& FileName, double iStart, double iEnd);
  void TimerEvent();

  std::uint32_t FHandle = 0;
  std::uint64_t FStart = 0;
  std::uint64_t FEnd = 0;
  bool FStopFlag = false;
  platform::Timer FTimer;
};

}  // namespace services
