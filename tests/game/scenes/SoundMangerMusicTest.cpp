/*
 * Runs scripted sequences of music switches, waits, setting changes and pauses against the sound
 * manager, then compares the backend's record with what should have been heard. The first track
 * starts at once at 0.60; a switch to a different track fades the old one out, stops it, starts
 * the new one at 0.00 and fades it in. A stop, whether by NONE or by the setting, ends a fade, and
 * whatever starts next is at full volume. Fades run on game time.
 */
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/game/scenes/SoundTestFixture.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zs::test::sound {

namespace {

using BG = SoundManger::BG;

// One instruction of a sequence. bg matters just for Switch and seconds just for Run; the other
// kinds leave both at their defaults.
struct Step {
  enum Kind { Switch, Run, MusicOff, MusicOn, Pause, Resume } kind;
  BG bg = BG::NONE;
  double seconds = 0.0;
};

Step To(BG bg) { return {Step::Switch, bg}; }
Step Run(double seconds) { return {Step::Run, BG::NONE, seconds}; }
const Step OFF{Step::MusicOff};
const Step ON{Step::MusicOn};
const Step PAUSE{Step::Pause};
const Step RESUME{Step::Resume};

// Builds the line the backend records for a start: Play("Map", "0.60") gives "music 0 play
// Sound/Music/Map loop 0.60". The volume is the one at the start, so "0.00" marks a track that
// fades in.
std::string Play(const char* track, const char* volume) {
  return std::string("music 0 play Sound/Music/") + track + " loop " + volume;
}
const std::string STOP = "music 0 stop";

struct MusicCase {
  const char* name;
  std::vector<Step> steps;
  std::vector<std::string> playsAndStops;  // the log without fade steps
  const char* playingAtEnd;                // "" for silence
  // Compared only if something is playing, so the 0.0 in the silent cases is not checked.
  float volumeAtEnd;
};

class SoundMangerMusicTest : public SoundTest, public ::testing::WithParamInterface<MusicCase> {
 protected:
  void Apply(const Step& step) {
    switch (step.kind) {
      case Step::Switch:
        manager->SwitchBgMusic(step.bg);
        break;
      case Step::Run:
        // Rounded and not truncated, because 0.1 has no exact binary form and a quotient just
        // under a whole number would lose a frame. Run(2.5) gives 25 frames.
        StepFrames(static_cast<int>(std::lround(step.seconds / 0.1)), 0.1);
        break;
      case Step::MusicOff:
      case Step::MusicOn:
        // The setting has to change before the manager is told, since the call itself carries no
        // value.
        App().isPlaySound = step.kind == Step::MusicOn;
        manager->OnSoundSettingChange();
        break;
      case Step::Pause:
        eng::Time::SetTimeScale(0.0f);
        break;
      case Step::Resume:
        eng::Time::SetTimeScale(1.0f);
        break;
    }
  }
};

TEST_P(SoundMangerMusicTest, PlaysStopsAndFadesAsAsked) {
  const MusicCase& c = GetParam();
  for (const Step& step : c.steps) Apply(step);
  // Fade steps are left out here, so a case lists starts and stops without depending on the number
  // of frames in a fade.
  EXPECT_EQ(PlaysAndStops(), c.playsAndStops);
  const std::string playing = *c.playingAtEnd ? std::string("Sound/Music/") + c.playingAtEnd : std::string();
  EXPECT_EQ(record->musicClip[0], playing);
  EXPECT_TRUE(record->musicClip[1].empty()) << "one voice only: the manager does its own fades";
  if (!playing.empty()) {
    // The tolerance absorbs the coarse 0.1 s frames: an expected 0.3 accepts about 0.27 to 0.33,
    // which still tells a half-done fade from a finished one.
    EXPECT_NEAR(record->musicVolume[0], c.volumeAtEnd, 0.031f);
  }
}

// Half a second takes a fade-out from 0.6 to about 0.3, so Run(0.5) lands in the middle of it and
// Run(2.5) is long enough for fading out and in. A switch during the fade-out replaces the waiting
// track: Map to Normal to Boss starts Boss, and Normal is not heard. Going back to the track still
// sounding sends no stop or second start; it just rises again. In the paused case, 5 s at time
// scale 0 leave the fade where it was, and the later 0.5 s brings it to 0.3.
INSTANTIATE_TEST_SUITE_P(
    Sequences, SoundMangerMusicTest,
    ::testing::Values(
        MusicCase{"FirstMusicStartsAtOnce", {To(BG::BigMap)}, {Play("Map", "0.60")}, "Map", 0.6f},
        MusicCase{"MapAndSafeHouseShareATrack",
                  {To(BG::BigMap), To(BG::InGameSafeHouse), Run(3), To(BG::BigMap), Run(3)},
                  {Play("Map", "0.60")}, "Map", 0.6f},
        MusicCase{"AnotherTrackFadesOutThenIn",
                  {To(BG::BigMap), To(BG::InGameNormal), Run(2.5)},
                  {Play("Map", "0.60"), STOP, Play("Normal", "0.00")}, "Normal", 0.6f},
        MusicCase{"HalfwayThroughTheFadeOut", {To(BG::BigMap), To(BG::InGameNormal), Run(0.5)},
                  {Play("Map", "0.60")}, "Map", 0.3f},
        MusicCase{"BackToTheFirstDuringTheFadeOutKeepsItGoing",
                  {To(BG::BigMap), To(BG::InGameNormal), Run(0.5), To(BG::BigMap), Run(3)},
                  {Play("Map", "0.60")}, "Map", 0.6f},
        MusicCase{"ASecondSwitchDuringTheFadeOutPlaysTheLastAsked",
                  {To(BG::BigMap), To(BG::InGameNormal), Run(0.5), To(BG::InGameBoss), Run(2.5)},
                  {Play("Map", "0.60"), STOP, Play("Boss", "0.00")}, "Boss", 0.6f},
        MusicCase{"ThereAndBackAgainFadesTwice",
                  {To(BG::BigMap), To(BG::Welcome), Run(2.5), To(BG::BigMap), Run(2.5)},
                  {Play("Map", "0.60"), STOP, Play("Welcome", "0.00"), STOP, Play("Map", "0.00")}, "Map", 0.6f},
        MusicCase{"NoneStopsAtOnce", {To(BG::BigMap), To(BG::NONE)}, {Play("Map", "0.60"), STOP}, "", 0.0f},
        MusicCase{"NoneDuringAFadeStopsAtOnceAndForGood",
                  {To(BG::BigMap), To(BG::InGameNormal), Run(0.5), To(BG::NONE), Run(3)},
                  {Play("Map", "0.60"), STOP}, "", 0.0f},
        MusicCase{"AfterAStopTheNextTrackStartsAtOnceAtFullVolume",
                  {To(BG::BigMap), To(BG::InGameNormal), Run(0.5), To(BG::NONE), To(BG::InGameBoss)},
                  {Play("Map", "0.60"), STOP, Play("Boss", "0.60")}, "Boss", 0.6f},
        MusicCase{"MusicOffThenSwitchesThenOnPlaysTheLastAsked",
                  {To(BG::BigMap), OFF, To(BG::InGameNormal), To(BG::InGameBoss), Run(2), ON},
                  {Play("Map", "0.60"), STOP, Play("Boss", "0.60")}, "Boss", 0.6f},
        MusicCase{"MusicOffFromTheStart", {OFF, To(BG::Welcome), Run(1)}, {}, "", 0.0f},
        MusicCase{"MusicOffDuringAFadeStopsIt",
                  {To(BG::BigMap), To(BG::InGameNormal), Run(0.5), OFF, Run(3), ON},
                  {Play("Map", "0.60"), STOP, Play("Normal", "0.60")}, "Normal", 0.6f},
        MusicCase{"AFadeStandsStillWhileGameTimeIsStopped",
                  {To(BG::BigMap), To(BG::InGameNormal), PAUSE, Run(5), RESUME, Run(0.5)},
                  {Play("Map", "0.60")}, "Map", 0.3f}),
    [](const ::testing::TestParamInfo<MusicCase>& info) { return std::string(info.param.name); });

// Both values share the Map clip. Here the whole record is compared, volume steps included, so
// even a fade that ended at the same volume would show up.
TEST_F(SoundTest, SameTrackAgainSendsNothingAtAll) {
  manager->SwitchBgMusic(BG::InGameSafeHouse);
  manager->SwitchBgMusic(BG::BigMap);
  StepFrames(20, 0.1);
  EXPECT_EQ(record->calls, std::vector<std::string>{"music 0 play Sound/Music/Map loop 0.60"});
  // The current value still follows the request although the sound did not change.
  EXPECT_EQ(manager->mCurrentBgMusic, BG::BigMap);
}

TEST_F(SoundTest, ClipsByValue) {
  EXPECT_EQ(manager->GetAudioClipByType(BG::InGameNormal), manager->bgNormal);
  EXPECT_EQ(manager->GetAudioClipByType(BG::InGameSafeHouse), manager->bgBigMap);
  EXPECT_EQ(manager->GetAudioClipByType(BG::BigMap), manager->bgBigMap);
  EXPECT_EQ(manager->GetAudioClipByType(BG::InGameBoss), manager->bgInGameBoss);
  EXPECT_EQ(manager->GetAudioClipByType(BG::Welcome), manager->bgWelcome);
  EXPECT_EQ(manager->GetAudioClipByType(BG::NONE), nullptr);
  // A value that names no music gives null, the same as NONE.
  EXPECT_EQ(manager->GetAudioClipByType(static_cast<BG>(6)), nullptr);
  // Without this, the comparisons above would also hold if the clips were all null.
  for (const auto& clip : {manager->bgNormal, manager->bgBigMap, manager->bgInGameBoss, manager->bgWelcome}) {
    EXPECT_NE(clip, nullptr);
  }
}

// Looping belongs to the player and not to a single switch. Being in the DontDestroyOnLoad scene
// is what lets the manager, and the music with it, survive a scene change.
TEST_F(SoundTest, TheManagerLoopsItsMusicAndOutlivesSceneLoads) {
  eng::AudioPlayer* player = manager->audioPlayer();
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->loop());
  EXPECT_EQ(player->output(), eng::AudioPlayer::Output::Music);
  EXPECT_TRUE(manager->gameObject().scene() != nullptr);
  EXPECT_TRUE(manager->gameObject().scene()->name() == "DontDestroyOnLoad");
}

}  // namespace

}  // namespace zs::test::sound
