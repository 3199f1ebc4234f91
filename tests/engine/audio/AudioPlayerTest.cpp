/*
 * Checks the length read from sound files and the AudioPlayer component that plays them. The
 * fixture writes small clips and installs a recording backend, so a test reads what the player
 * asked for from mRecord instead of hearing it. StepFrames moves time on, which drives both the
 * fades and the end of a one-shot effect.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "tests/engine/audio/AudioTestFixture.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zs::test::audio {

namespace {

using Calls = std::vector<std::string>;

TEST(AudioClipLengthTest, ComesFromTheFilesHeaders) {
  // ToneWav takes a number of samples, 44100 to the second, so 4410 make 0.1 s.
  EXPECT_NEAR(eng::AudioClip::FromBytes(ToneWav(4410), "a")->length(), 0.1f, 1e-4f);
  EXPECT_NEAR(eng::AudioClip::FromBytes(ToneWav(44100), "b")->length(), 1.0f, 1e-4f);
  // Thirty bytes are less than a plain WAV header of 44, so no length can be read. The clip object
  // is still made and reports 0.
  EXPECT_EQ(eng::AudioClip::FromBytes(ToneWav(4410).substr(0, 30), "cut")->length(), 0.0f);
  EXPECT_EQ(eng::AudioClip::FromBytes("not a sound", "c")->length(), 0.0f);
  // A Vorbis track of the build: its length is its last page's sample count.
  const auto ogg = std::filesystem::path(ZS_BINARY_DIR) / "content" / "Resources" / "Sound" / "Music" / "BigMap.ogg";
  auto track = eng::AudioClip::LoadFile(ogg, "Sound/Music/BigMap");
  ASSERT_NE(track, nullptr);
  EXPECT_NEAR(track->length(), 20 * 4 * 60.0f / 72.0f, 0.01f);  // 20 bars of 4 beats at 72 per minute
}

class AudioPlayerTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    WriteClip("Sound/Music/Calm");
    WriteClip("Sound/Fx/Hit", ToneWav(22050));  // 0.5 s
    // Replaces the backend before the player is made, so the calls list starts empty and holds
    // each request in order.
    mRecord = eng::RecordingAudioBackend::Install();
    mPlayer = eng::GameObject::Create("Source")->AddComponent<eng::AudioPlayer>();
  }

  std::shared_ptr<eng::RecordingAudioBackend::Record> mRecord;
  eng::AudioPlayer* mPlayer = nullptr;
};

TEST_F(AudioPlayerTest, MusicPlaysOnTheMusicChannelAtItsVolumeAndFadesOnGameTime) {
  mPlayer->SetOutput(eng::AudioPlayer::Output::Music);
  mPlayer->SetLoop(true);
  mPlayer->SetVolume(0.5f);
  mPlayer->Play();
  EXPECT_FALSE(mPlayer->isPlaying()) << "no clip yet: nothing to play";
  mPlayer->Stop();
  // Neither Play without a clip nor the Stop after it may reach the backend.
  EXPECT_TRUE(mRecord->calls.empty());

  mPlayer->SetClip(eng::Resources::Load<eng::AudioClip>("Sound/Music/Calm"));
  mPlayer->Play();
  EXPECT_EQ(mRecord->calls, Calls{"music 0 play Sound/Music/Calm loop 0.50"});

  int done = 0;
  mPlayer->FadeVolume(0.0f, 1.0f, [&] { ++done; });
  eng::Time::SetTimeScale(0.0f);
  // One second passes at time scale 0, long enough to finish the fade if it ran on real time.
  StepFrames(10, 0.1);
  EXPECT_FLOAT_EQ(mPlayer->volume(), 0.5f) << "stands still without game time";
  eng::Time::SetTimeScale(1.0f);
  // Half of the 1 s fade from 0.5 to 0 leaves 0.25, on the component and on the backend's music
  // voice alike.
  StepFrames(5, 0.1);
  EXPECT_NEAR(mPlayer->volume(), 0.25f, 0.01f);
  EXPECT_NEAR(mRecord->musicVolume[0], 0.25f, 0.01f);
  // Carries the fade to 1.2 s. The frames past its end must neither run the callback again nor
  // push the volume below 0.
  StepFrames(7, 0.1);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(mPlayer->volume(), 0.0f);
  EXPECT_TRUE(mPlayer->isPlaying()) << "a looping clip plays on at volume 0";

  // Taking the clip away from a playing player also stops its voice.
  mPlayer->SetClip(nullptr);
  EXPECT_EQ(mRecord->calls.back(), "music 0 stop");
  EXPECT_FALSE(mPlayer->isPlaying());
}

TEST_F(AudioPlayerTest, ANewFadeReplacesTheRunningOneWhoseCallbackNeverRuns) {
  int first = 0;
  int second = 0;
  mPlayer->FadeVolume(0.0f, 1.0f, [&] { ++first; });
  StepFrames(3, 0.1);
  mPlayer->FadeVolume(1.0f, 0.5f, [&] { ++second; });
  // Brings the total to 1.3 s, past the moment when the first fade would have ended, so first
  // staying 0 shows that it was dropped and not merely late.
  StepFrames(10, 0.1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FLOAT_EQ(mPlayer->volume(), 1.0f);
  // A fade of no length sets the volume and runs its callback inside the call, without waiting for
  // a frame.
  mPlayer->FadeVolume(0.2f, 0.0f, [&] { ++second; });
  EXPECT_EQ(second, 2) << "no length: at once";
  EXPECT_FLOAT_EQ(mPlayer->volume(), 0.2f);
}

TEST_F(AudioPlayerTest, AnEffectPlaysOnceAndEndsAfterItsLength) {
  mPlayer->SetClip(eng::Resources::Load<eng::AudioClip>("Sound/Fx/Hit"));
  mPlayer->SetVolume(0.8f);
  mPlayer->Play();
  EXPECT_EQ(mRecord->calls, Calls{"effect Sound/Fx/Hit 0.80"});
  // The clip lasts 0.5 s: at 0.4 s it still plays, and two frames later, at 0.6 s, it is over.
  StepFrames(4, 0.1);
  EXPECT_TRUE(mPlayer->isPlaying());
  StepFrames(2, 0.1);
  EXPECT_FALSE(mPlayer->isPlaying());
}

TEST_F(AudioPlayerTest, TemplateFieldsSetTheClipOutputLoopAndVolume) {
  // Makes the type name "AudioPlayer" known, so that the template below can be built.
  eng::RegisterAudioComponents();
  auto prefab = eng::Prefab::Parse(R"({"name": "Radio", "components": [
      {"type": "AudioPlayer", "clip": "Sound/Music/Calm", "output": "Music", "loop": true, "volume": 0.4}]})",
                                   "Radio.prefab");
  ASSERT_NE(prefab, nullptr);
  auto* player = eng::Instantiate(*prefab)->GetComponent<eng::AudioPlayer>();
  ASSERT_NE(player, nullptr);
  ASSERT_NE(player->clip(), nullptr);
  EXPECT_EQ(player->clip()->resourcePath(), "Sound/Music/Calm");
  EXPECT_EQ(player->output(), eng::AudioPlayer::Output::Music);
  EXPECT_TRUE(player->loop());
  EXPECT_FLOAT_EQ(player->volume(), 0.4f);
  EXPECT_FALSE(player->isPlaying()) << "a template never starts its sound by itself";
  // This player was given no settings, so it shows the defaults: full volume on the effect output.
  EXPECT_FLOAT_EQ(mPlayer->volume(), 1.0f);
  EXPECT_EQ(mPlayer->output(), eng::AudioPlayer::Output::Effect);
}

}  // namespace

}  // namespace zs::test::audio
