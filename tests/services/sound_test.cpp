/*
 * Drives the sound services on a headless session. Its transcript lines read: time in ms, audio,
 * an action, the channel handle, then the action's argument. The tests check those lines and the
 * channel positions read back from the audio library. Speech sounds share one channel, and each
 * new sound frees the one before. Background music keeps one looping stream that is stopped and
 * replayed, never reopened. Feedback sounds pick a file from queued random draws. SegmentPlayer
 * plays one stretch of a file and stops it with its own timer.
 */
#include "services/Sound.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "../ScriptCheck.h"
#include "../TempAppDir.h"
#include "frontend/headless/HeadlessSession.h"
#include "platform/AudioLibrary.h"
#include "platform/Random.h"
#include "services/Shell.h"

namespace {

using platform::Audio;
using platform::kAudioPositionBytes;

// Stand-in sound files count as ten seconds of 44100 Hz stereo: 176400 bytes a second.
constexpr std::uint64_t kSecond = 176400;

// A fresh program on the recording engine, with a few sound files in its data folder.
class SoundTest : public ::testing::Test {
 protected:
  // Only these four files exist, so any other sound name fails to open and streams as handle 0.
  // That includes every feedback file under bguse except bg.
  SoundTest() {
    for (const char* file : {"Data/sound/biaoti/zbt.mp3", "Data/sound/x.mp3",
                             "Data/sound/bguse/bg.mp3", "Data/sound/word/long.mp3"}) {
      dir.Write(file, "stand-in");
    }
    headless::SessionOptions options;
    options.appDir = dir.Path();
    // The session writes its transcript to out, and the tests clear out with out.str("") so they
    // can check one call at a time.
    session = std::make_unique<headless::HeadlessSession>(
        out, [] {}, options);
  }
  scriptcheck::Result Transcript() const {
    scriptcheck::Result result;
    result.lines = scriptcheck::SplitLines(out.str());
    return result;
  }
  // Returns a byte position: 176400 bytes is one second of playing, and a freed handle reads as
  // kAudioPositionFailed.
  std::uint64_t Position(std::uint32_t handle) {
    return Audio().ChannelGetPosition(handle, kAudioPositionBytes);
  }

  scriptcheck::TempAppDir dir;
  std::ostringstream out;
  std::unique_ptr<headless::HeadlessSession> session;
};

TEST_F(SoundTest, PlaySoundBuildsThePathsOfTheSoundFolders) {
  struct Case {
    const char* name;
    const char* folder;
    const char* path;
    bool exists;
  };
  // Names are joined as DATA/Sound/<folder>/<name>.mp3, with no empty segment when the folder is
  // empty. A missing file still gets a stream line, but with handle 0 and no play line.
  const Case cases[] = {
      {"zbt", "biaoti", "DATA/Sound/biaoti/zbt.mp3", true},
      {"x", "", "DATA/Sound/x.mp3", true},
      {"apple", "word", "DATA/Sound/word/apple.mp3", false},
  };
  for (const Case& c : cases) {
    out.str("");
    services::PlaySound(c.name, c.folder);
    std::uint32_t speech = services::SoundModule().SpeechChannel;
    std::string handle = std::to_string(speech);
    EXPECT_EQ(speech != 0, c.exists) << c.path;
    EXPECT_TRUE(scriptcheck::InOrder(Transcript(), {"*|audio|stream|" + handle + "|" + c.path}));
    EXPECT_EQ(scriptcheck::Count(Transcript(), "*|audio|play|" + handle + "|0"), c.exists ? 1 : 0);
  }
}

TEST_F(SoundTest, ASecondSoundCutsOffTheFirst) {
  services::PlaySound("zbt", "biaoti");
  std::uint32_t first = services::SoundModule().SpeechChannel;
  // The second PlaySound frees the first channel at 100 ms before streaming the new one, so the
  // first handle's position then reads as failed.
  session->Wait(100);
  services::PlaySound("x", "");
  std::uint32_t second = services::SoundModule().SpeechChannel;
  ASSERT_NE(first, second);
  std::string a = std::to_string(first), b = std::to_string(second);
  EXPECT_TRUE(scriptcheck::InOrder(
      Transcript(), {"0|audio|stream|" + a + "|DATA/Sound/biaoti/zbt.mp3",
                     "0|audio|play|" + a + "|0", "100|audio|free|" + a,
                     "100|audio|stream|" + b + "|DATA/Sound/x.mp3", "100|audio|play|" + b + "|0"}));
  EXPECT_EQ(Position(first), platform::kAudioPositionFailed);  // gone
  session->Wait(500);
  // The second sound started at 100 ms, so 500 ms later it is half a second in, which is 88200
  // bytes. StopSound at 600 ms halts it, and the position stays there.
  EXPECT_EQ(Position(second), kSecond / 2);
  services::StopSound();
  session->Wait(500);
  EXPECT_EQ(Position(second), kSecond / 2);
  EXPECT_TRUE(scriptcheck::InOrder(Transcript(), {"600|audio|stop|" + b}));
}

TEST_F(SoundTest, BackgroundMusicStopsAndPlaysOnTheSameStream) {
  services::StartBackgroundMusic();
  std::uint32_t music = services::Shell().BackgroundMusicChannel;
  std::string m = std::to_string(music);
  ASSERT_NE(music, 0u);
  EXPECT_TRUE(services::Shell().BackgroundMusicOn);
  session->Wait(1000);
  // Switching off at 1000 ms stops the stream at kSecond. Switching on at 6000 ms replays the same
  // handle from there. Twelve more seconds would reach 13 s, which loops on the ten-second file to
  // 3 s.
  services::TurnBackgroundMusicOff();  // "btnCloseMusic"
  EXPECT_FALSE(services::Shell().BackgroundMusicOn);
  session->Wait(5000);
  services::TurnBackgroundMusicOn();  // "btnOpenMusic"
  EXPECT_TRUE(services::Shell().BackgroundMusicOn);
  EXPECT_EQ(services::Shell().BackgroundMusicChannel, music);
  EXPECT_EQ(Position(music), kSecond);  // resumed where it stopped
  session->Wait(12000);                 // past the end: it loops
  EXPECT_EQ(Position(music), 3 * kSecond);
  EXPECT_TRUE(scriptcheck::InOrder(
      Transcript(),
      {"0|audio|stream|" + m + "|DATA/Sound/bguse/bg.mp3", "0|audio|flags|" + m + "|4|4",
       "0|audio|play|" + m + "|0", "1000|audio|stop|" + m, "6000|audio|play|" + m + "|0"}));
  // Exactly five lines means switching music back on replayed the old stream rather than opening a
  // new one.
  EXPECT_EQ(Transcript().lines.size(), 5u);  // no second stream
}

// Pause and resume stop and replay the stream only while music is on. Once it is switched off they
// write nothing and leave it off.
TEST_F(SoundTest, ActivitiesLeaveMusicThatWasSwitchedOffAlone) {
  services::StartBackgroundMusic();
  std::string m = std::to_string(services::Shell().BackgroundMusicChannel);
  services::PauseBackgroundMusic();  // an activity with its own sound is shown
  session->Wait(100);
  services::ResumeBackgroundMusic();  // and closed
  EXPECT_TRUE(
      scriptcheck::InOrder(Transcript(), {"0|audio|stop|" + m, "100|audio|play|" + m + "|0"}));
  services::TurnBackgroundMusicOff();
  std::size_t before = Transcript().lines.size();
  services::PauseBackgroundMusic();
  services::ResumeBackgroundMusic();
  EXPECT_EQ(Transcript().lines.size(), before);
  EXPECT_FALSE(services::Shell().BackgroundMusicOn);
}

TEST_F(SoundTest, FeedbackSoundsComeFromEachFormsRanges) {
  struct Case {
    const char* form;
    services::FeedbackSounds sounds;
    bool right;
    std::vector<int> draws;
    const char* expected;  // nullptr: no sound
    std::size_t drawsLeft;
  };
  // In each case that uses a draw, the drawn number becomes the file's suffix; for example, draw 3
  // gives right_3. The level and key sounds take no draw and leave it queued, as does frmzbt's
  // right answer, which also plays nothing. These files are absent, so the stream lines show
  // handle 0.
  const Case cases[] = {
      {"frmcyc right", services::kFeedbackThink7, true, {3}, "right_3", 0},
      {"frmcyc wrong", services::kFeedbackThink7, false, {6}, "think6", 0},
      {"frmzgl wrong", services::kFeedbackWrong5, false, {4}, "wrong_4", 0},
      {"frmzhlx wrong", services::kFeedbackWrong4, false, {3}, "wrong_3", 0},
      {"frmzbt wrong", services::kFeedbackThink6, false, {5}, "think5", 0},
      {"frmzbt right", services::kFeedbackThink6, true, {5}, nullptr, 1},
      {"frmjyl level", services::kFeedbackLevel, true, {5}, "guoguan", 1},
      {"frmabcgame right", services::kFeedbackKeys, true, {5}, "ding", 1},
      {"frmabcgame wrong", services::kFeedbackKeys, false, {5}, "wrong", 1},
  };
  for (const Case& c : cases) {
    out.str("");
    platform::ClearQueuedDraws();
    platform::QueueDraws(c.draws);
    services::PlayFeedback(c.sounds, c.right);
    EXPECT_EQ(platform::QueuedDrawCount(), c.drawsLeft) << c.form;
    if (c.expected) {
      EXPECT_TRUE(scriptcheck::InOrder(
          Transcript(), {"*|audio|stream|0|DATA/Sound/bguse/" + std::string(c.expected) + ".mp3"}))
          << c.form;
    } else {
      EXPECT_TRUE(Transcript().lines.empty()) << c.form;
    }
  }
}

TEST_F(SoundTest, SentenceOpenPlaysOneStretch) {
  struct Case {
    double start;
    double end;
    bool started;
    std::int64_t stopsAt;  // ms after the call; -1: no stop by the timer
  };
  // Start and end are in seconds, and an end of 0 plays to the end of the file. SentenceOpen
  // refuses four cases: start 0 with end 0, an end before the start, a negative start, and a start
  // past the ten-second file.
  const Case cases[] = {
      {0, 0, false, -1},  {2.5, 0, true, -1},   {3.5, 6, true, 2500},
      {0, 2, true, 2000}, {1, 1.004, true, 10},  // the 10 ms timer notices the end at its next tick
      {5, 3, false, -1},  {-1, 2, false, -1},   {12, 0, false, -1},  // beyond the recording
  };
  // The file was written as Data/sound/word/long.mp3, so the open must find it despite the upper
  // case and the backslashes.
  std::string file = dir.Path() + "DATA\\Sound\\word\\LONG.mp3";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + " .. " + std::to_string(c.end));
    out.str("");
    services::SegmentPlayer player;
    std::int64_t t0 = platform::Scheduler::Instance().Now();
    EXPECT_EQ(player.SentenceOpen(file, c.start, c.end), c.started);
    // Nine seconds outlasts every stretch, including the longest, from 2.5 s to the end.
    session->Wait(9000);
    std::string h = std::to_string(player.FHandle);
    scriptcheck::Result transcript = Transcript();
    EXPECT_EQ(scriptcheck::Count(transcript, "*|audio|play|" + h + "|0"), c.started ? 1 : 0);
    if (!c.started) continue;
    EXPECT_TRUE(scriptcheck::InOrder(transcript,
                                     {"*|audio|pos|" + h + "|" + std::to_string(player.FStart)}));
    // FStart is whole sample frames times 4 bytes: 3.5 s gives 154350 frames, which is 617400
    // bytes.
    EXPECT_EQ(player.FStart, static_cast<std::uint64_t>(c.start * 44100) * 4);
    if (c.stopsAt >= 0) {
      EXPECT_TRUE(
          scriptcheck::InOrder(transcript, {std::to_string(t0 + c.stopsAt) + "|audio|stop|" + h}));
      // When the timer ends the stretch, the position is the start plus the played milliseconds in
      // bytes: 2500 ms is 110250 frames, which is 441000 bytes.
      EXPECT_EQ(Position(player.FHandle),
                player.FStart + static_cast<std::uint64_t>(c.stopsAt) * 441 / 10 * 4);
    } else {
      EXPECT_EQ(scriptcheck::Count(transcript, "*|audio|stop|" + h), 0);
      EXPECT_EQ(Position(player.FHandle), 10 * kSecond);  // played to the end
    }
    // Whether the timer stopped the stretch or it played out, its timer ends up disabled.
    EXPECT_FALSE(player.FTimer.Enabled());
  }
}

// Unlike PlaySound, SentenceOpen refuses a missing file before any stream is tried, so nothing
// reaches the transcript.
TEST_F(SoundTest, SentenceOpenNeedsAnExistingFile) {
  services::SegmentPlayer player;
  EXPECT_FALSE(player.SentenceOpen(dir.Path() + "DATA\\Sound\\word\\none.mp3", 1, 2));
  EXPECT_TRUE(Transcript().lines.empty());
}

}  // namespace
