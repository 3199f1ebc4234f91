/*
 * Checks the static Audio service: music on two voices that cross-fade, one-shot effects, volumes
 * and missing files. PlayMusic works on the current voice, while CrossFadeMusic starts the new
 * track on the other one and lets the old track fade out. The recording backend keeps the calls as
 * text and the clip and volume of each voice, and the tests compare these after stepping frames.
 * Fades move only with game time, so nothing changes between StepFrames calls unless a test calls
 * Audio.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Time.h"
#include "tests/engine/audio/AudioTestFixture.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace zs::test::audio {

namespace {

using eng::Audio;
using Record = eng::RecordingAudioBackend::Record;

constexpr const char* CALM = "Sound/Music/Calm";
constexpr const char* TENSE = "Sound/Music/Tense";
constexpr const char* HIT = "Sound/Fx/Hit";

class AudioServiceTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    WriteClip(CALM);
    // Resource paths carry no file ending, so this clip is stored as .ogg to show that another
    // ending is found too; the bytes still come from ToneWav.
    WriteClip(TENSE, ToneWav(4410), ".ogg");
    WriteClip(HIT);
    mRecord = eng::RecordingAudioBackend::Install();
  }

  int CountCalls(const std::string& prefix) const {
    // With a start position of 0, rfind can match only at the beginning, which makes this a prefix
    // test.
    return static_cast<int>(std::count_if(mRecord->calls.begin(), mRecord->calls.end(),
                                          [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
  }

  std::shared_ptr<Record> mRecord;
};

TEST_F(AudioServiceTest, PlayMusicStartsTheClipLoopingAtFullVolume) {
  Audio::PlayMusic(CALM);
  ASSERT_EQ(mRecord->calls, std::vector<std::string>{"music 0 play Sound/Music/Calm loop 1.00"});
  EXPECT_EQ(Audio::music(), CALM);
}

TEST_F(AudioServiceTest, PlayingTheSameTrackAgainKeepsItGoing) {
  Audio::PlayMusic(CALM);
  Audio::PlayMusic(CALM);
  Audio::CrossFadeMusic(CALM, 1.0f);
  // Only the first call reaches the backend. A repeat, even as a cross-fade, must not restart the
  // track.
  EXPECT_EQ(mRecord->calls.size(), 1u);
}

TEST_F(AudioServiceTest, PlayMusicOnceDoesNotLoop) {
  Audio::PlayMusic(CALM, false);
  EXPECT_EQ(mRecord->calls.back(), "music 0 play Sound/Music/Calm once 1.00");
}

TEST_F(AudioServiceTest, PlayMusicReplacesTheTrackAtOnce) {
  Audio::PlayMusic(CALM);
  Audio::PlayMusic(TENSE);
  // Voice 0 is stopped before it is given the new track, and no second voice is used.
  EXPECT_EQ(mRecord->calls, (std::vector<std::string>{"music 0 play Sound/Music/Calm loop 1.00", "music 0 stop",
                                                      "music 0 play Sound/Music/Tense loop 1.00"}));
}

TEST_F(AudioServiceTest, CrossFadeOverlapsBothTracksThenStopsTheOldOne) {
  Audio::PlayMusic(CALM);
  Audio::CrossFadeMusic(TENSE, 1.0f);
  EXPECT_EQ(mRecord->calls.back(), "music 1 play Sound/Music/Tense loop 0.00");
  // The service names the new track as soon as the fade begins, while the old one is still heard.
  EXPECT_EQ(Audio::music(), TENSE);

  // Half of the 1 s fade: the old track has fallen from 1 to 0.5 and the new one has risen from 0
  // to 0.5.
  StepFrames(5, 0.1);
  EXPECT_EQ(mRecord->musicClip[0], CALM);
  EXPECT_EQ(mRecord->musicClip[1], TENSE);
  EXPECT_NEAR(mRecord->musicVolume[0], 0.5f, 0.02f);
  EXPECT_NEAR(mRecord->musicVolume[1], 0.5f, 0.02f);

  // Eleven frames in all, one more than the fade needs, so that rounding in the 0.1 s steps cannot
  // leave it unfinished.
  StepFrames(6, 0.1);
  EXPECT_EQ(mRecord->musicClip[0], "");
  EXPECT_EQ(mRecord->musicClip[1], TENSE);
  EXPECT_FLOAT_EQ(mRecord->musicVolume[1], 1.0f);
  EXPECT_EQ(CountCalls("music 0 stop"), 1);
}

TEST_F(AudioServiceTest, CrossFadeStandsStillWhileGameTimeIsStopped) {
  Audio::PlayMusic(CALM);
  Audio::CrossFadeMusic(TENSE, 1.0f);
  StepFrames(3, 0.1);
  const float before = mRecord->musicVolume[1];
  eng::Time::SetTimeScale(0.0f);
  // Two seconds of frames, twice the length of the fade, so it would be over if it ran on real
  // time.
  StepFrames(20, 0.1);
  EXPECT_FLOAT_EQ(mRecord->musicVolume[1], before);
  EXPECT_EQ(mRecord->musicClip[0], CALM);
}

TEST_F(AudioServiceTest, CrossFadeBackDuringAFadeCutsTheTrackStillFadingOut) {
  Audio::PlayMusic(CALM);
  Audio::CrossFadeMusic(TENSE, 1.0f);
  StepFrames(3, 0.1);
  Audio::CrossFadeMusic(CALM, 1.0f);
  // Calm was fading out on voice 0: it stops and starts again on voice 0.
  EXPECT_EQ(mRecord->musicClip[0], CALM);
  EXPECT_EQ(mRecord->musicVolume[0], 0.0f);
  // Calm gets its full second from 0, and in that time Tense fades out on voice 1 from the level
  // it had reached.
  StepFrames(11, 0.1);
  EXPECT_EQ(mRecord->musicClip[1], "");
  EXPECT_FLOAT_EQ(mRecord->musicVolume[0], 1.0f);
}

TEST_F(AudioServiceTest, CrossFadeToNothingFadesOutAndStops) {
  Audio::PlayMusic(CALM);
  // An empty path asks for silence: the old track fades out and no new one starts.
  Audio::CrossFadeMusic("", 0.5f);
  StepFrames(6, 0.1);
  EXPECT_EQ(mRecord->musicClip[0], "");
  EXPECT_EQ(mRecord->musicClip[1], "");
  EXPECT_EQ(Audio::music(), "");
}

TEST_F(AudioServiceTest, ANewTrackAfterAFadeToSilenceLetsTheOldOneFinishFading) {
  Audio::PlayMusic(CALM);
  Audio::CrossFadeMusic("", 1.0f);
  StepFrames(5, 0.1);
  // Calm is at 0.5 and has to go on from there, not be cut or begin a new fade.
  Audio::CrossFadeMusic(TENSE, 1.0f);
  EXPECT_EQ(mRecord->musicClip[0], CALM);
  EXPECT_NEAR(mRecord->musicVolume[0], 0.5f, 0.02f);
  // Each voice keeps its own fade time: Calm is 0.8 s into its second and at 0.2, Tense is 0.3 s
  // into its own and at 0.3.
  StepFrames(3, 0.1);
  EXPECT_NEAR(mRecord->musicVolume[0], 0.2f, 0.02f);
  EXPECT_NEAR(mRecord->musicVolume[1], 0.3f, 0.02f);
  StepFrames(8, 0.1);
  EXPECT_EQ(mRecord->musicClip[0], "");
  EXPECT_FLOAT_EQ(mRecord->musicVolume[1], 1.0f);
}

TEST_F(AudioServiceTest, CrossFadeFromSilenceFadesIn) {
  Audio::CrossFadeMusic(CALM, 1.0f);
  StepFrames(5, 0.1);
  // The new track goes to voice 1 even though voice 0 is silent, as a cross-fade takes the voice
  // that is not current.
  EXPECT_NEAR(mRecord->musicVolume[1], 0.5f, 0.02f);
}

TEST_F(AudioServiceTest, StopMusicDuringACrossFadeStopsBothTracks) {
  Audio::PlayMusic(CALM);
  Audio::CrossFadeMusic(TENSE, 1.0f);
  StepFrames(2, 0.1);
  Audio::StopMusic();
  EXPECT_EQ(mRecord->musicClip[0], "");
  EXPECT_EQ(mRecord->musicClip[1], "");
  // Remembers the count, since a fade still running after StopMusic would add calls, such as a
  // second stop.
  const size_t calls = mRecord->calls.size();
  StepFrames(10, 0.1);
  EXPECT_EQ(mRecord->calls.size(), calls);
}

TEST_F(AudioServiceTest, MusicVolumeAndMasterMultiplyAndApplyToThePlayingTrack) {
  struct Case {
    float music, master, expected;
  };
  // Each factor is limited to 0..1 before they are multiplied: 1.5 and 0.8 give 1 * 0.8 = 0.8,
  // while limiting the product 1.2 would give 1. Likewise 2 and -1 become 1 and 0.
  const Case cases[] = {{1.0f, 1.0f, 1.0f}, {0.6f, 0.5f, 0.3f}, {0.0f, 1.0f, 0.0f}, {2.0f, -1.0f, 0.0f},
                        {1.5f, 0.8f, 0.8f}};
  Audio::PlayMusic(CALM);
  for (const Case& c : cases) {
    Audio::SetMusicVolume(c.music);
    Audio::SetMasterMusicVolume(c.master);
    EXPECT_NEAR(mRecord->musicVolume[0], c.expected, 1e-5f) << c.music << " x " << c.master;
  }
  Audio::SetMusicVolume(0.5f);
  Audio::SetMasterMusicVolume(0.5f);
  // A track started later takes on both volumes from its first call: 0.5 * 0.5 = 0.25.
  Audio::PlayMusic(TENSE);
  EXPECT_EQ(mRecord->calls.back(), "music 0 play Sound/Music/Tense loop 0.25");
}

TEST_F(AudioServiceTest, CrossFadeEndsAtTheMusicVolume) {
  Audio::SetMusicVolume(0.6f);
  Audio::PlayMusic(CALM);
  Audio::CrossFadeMusic(TENSE, 1.0f);
  // The fade rises to the set volume of 0.6, not to 1.
  StepFrames(12, 0.1);
  EXPECT_FLOAT_EQ(mRecord->musicVolume[1], 0.6f);
}

TEST_F(AudioServiceTest, EffectVolumeTimesMaster) {
  Audio::PlayEffect(HIT);
  Audio::SetMasterEffectsVolume(0.4f);
  // The call's own volume is multiplied by the master: 0.5 * 0.4 = 0.20.
  Audio::PlayEffect(HIT, 0.5f);
  Audio::SetMasterEffectsVolume(0.0f);
  // With the master at 0 no call is made at all, rather than one at volume 0.
  Audio::PlayEffect(HIT);
  EXPECT_EQ(mRecord->calls, (std::vector<std::string>{"effect Sound/Fx/Hit 1.00", "effect Sound/Fx/Hit 0.20"}));
}

TEST_F(AudioServiceTest, MissingClipWarnsOnceAndPlaysNothing) {
  Audio::PlayEffect("Sound/Fx/Nope");
  Audio::PlayEffect("Sound/Fx/Nope");
  Audio::PlayMusic("Sound/Music/Nope");
  Audio::CrossFadeMusic("Sound/Music/Nope", 1.0f);
  Audio::PlayMusic("Sound/Music/Nope");
  EXPECT_TRUE(mRecord->calls.empty());
  // Five requests but two names, so one warning for each, whether the name was asked for by
  // PlayMusic or CrossFadeMusic.
  EXPECT_EQ(mLog->Count(eng::LogType::Warning), 2) << mLog->Dump();
  EXPECT_TRUE(mLog->Contains(eng::LogType::Warning, "Sound/Fx/Nope"));
  EXPECT_TRUE(mLog->Contains(eng::LogType::Warning, "Sound/Music/Nope"));
}

TEST_F(AudioServiceTest, CrossFadeToAMissingClipStillFadesTheOldTrackOut) {
  Audio::PlayMusic(CALM);
  Audio::CrossFadeMusic("Sound/Music/Nope", 1.0f);
  StepFrames(11, 0.1);
  EXPECT_EQ(mRecord->musicClip[0], "");
  EXPECT_EQ(mRecord->musicClip[1], "");
  // The name asked for is kept although no such clip exists, so music() tells what was requested
  // and not what is heard.
  EXPECT_EQ(Audio::music(), "Sound/Music/Nope");
}

TEST_F(AudioServiceTest, AFileThatIsNoSoundIsRefused) {
  WriteClip("Sound/Fx/Fake", "not a sound at all");
  Audio::PlayEffect("Sound/Fx/Fake");
  Audio::PlayEffect("Sound/Fx/Fake");
  EXPECT_TRUE(mRecord->calls.empty());
  // A file that exists but cannot be read as sound is an error, unlike a missing one, and the
  // second request does not report it again.
  EXPECT_EQ(mLog->Count(eng::LogType::Error), 1) << mLog->Dump();
}

TEST_F(AudioServiceTest, ANewProcessStartsWithFullVolumesAndNoMusic) {
  Audio::SetMasterMusicVolume(0.2f);
  Audio::SetMasterEffectsVolume(0.2f);
  Audio::PlayMusic(CALM);
  // Both master volumes were lowered and a track was playing, so the checks below fail if the
  // reset leaves this state behind.
  eng::ResetProcess();
  EXPECT_EQ(Audio::music(), "");
  EXPECT_FLOAT_EQ(Audio::masterMusicVolume(), 1.0f);
  EXPECT_FLOAT_EQ(Audio::masterEffectsVolume(), 1.0f);
  EXPECT_FLOAT_EQ(Audio::musicVolume(), 1.0f);
}

}  // namespace

}  // namespace zs::test::audio
