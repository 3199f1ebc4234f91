/*
 * Tests sound effects from the request to the audio backend. PlayFX takes a player from a pool,
 * the player sends the clip, and it goes back once the clip's length has passed in game time.
 * Tests read the backend's recorded calls to see what was played, and the pool's count to see
 * whether players were reused or newly made. The rest covers other ways to trigger an effect, the
 * mapping between names and values, and where the volumes come from.
 */
#include "engine/anim/AnimationEventRegistry.h"
#include "engine/app/Settings.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/res/PoolManager.h"
#include "engine/storage/Preferences.h"
#include "game/framework/GeneralUtils.h"
#include "game/scenes/objects/SoundFxAnimationProxy.h"
#include "game/scenes/objects/SoundFxPlayOnEnable.h"
#include "game/scenes/objects/SoundFxPlayProxy.h"
#include "game/scenes/objects/SoundVolumes.h"
#include "tests/game/scenes/SoundTestFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zs::test::sound {

namespace {

using FX = SoundManger::FX;
using Calls = std::vector<std::string>;
constexpr const char* PLAYER_POOL = "Prefab/Sound/SoundFXPlayer";

// The count includes busy players, so it grows only when no idle one can be reused. Ten frames of
// 0.1 s at time scale 0 return nobody, which forces a third player. Seven frames at scale 1 give
// 0.7 s, more than the 0.5 s clip needs, so the next three effects fit the three existing players.
TEST_F(SoundTest, AnEffectTakesAPooledPlayerThatReturnsAfterTheClipsLengthInGameTime) {
  manager->PlayFX(FX::Weapon_SanDan);  // 0.5 s
  EXPECT_EQ(record->calls, Calls{"effect Sound/Fx/Weapon_SanDan 1.00"});
  ASSERT_EQ(eng::PoolManager::Count(PLAYER_POOL), 1);
  manager->PlayFX(FX::GUI_Click);
  EXPECT_EQ(eng::PoolManager::Count(PLAYER_POOL), 2) << "the first is still busy";

  eng::Time::SetTimeScale(0.0f);
  StepFrames(10, 0.1);
  manager->PlayFX(FX::GUI_Click);
  EXPECT_EQ(eng::PoolManager::Count(PLAYER_POOL), 3) << "with game time stopped no player comes back";

  eng::Time::SetTimeScale(1.0f);
  StepFrames(7, 0.1);
  manager->PlayFX(FX::GUI_Click);
  manager->PlayFX(FX::GUI_Click);
  manager->PlayFX(FX::GUI_Click);
  EXPECT_EQ(eng::PoolManager::Count(PLAYER_POOL), 3) << "all three came back and are reused";
  // One long effect, two clicks while players were busy and three after their return.
  EXPECT_EQ(record->calls.size(), 6u);
}

TEST_F(SoundTest, NoneEffectsOffAndMissingClipsTakeNoPlayer) {
  manager->PlayFX(FX::NONE);
  manager->PlayFX(FX::Grenade);  // no clip in this folder
  // 125 is one past Breeder_dead, so the cast gives a value with no effect behind it.
  manager->PlayFX(static_cast<FX>(125));
  App().isPlayFX = false;
  manager->PlayFX(FX::GUI_Click);
  EXPECT_TRUE(record->calls.empty());
  EXPECT_EQ(eng::PoolManager::Count(PLAYER_POOL), 0);
  App().isPlayFX = true;
  // The same effect that was just refused now plays, so the setting was the reason and it is read
  // on each request.
  manager->PlayFX(FX::GUI_Click);
  EXPECT_EQ(record->calls, Calls{"effect Sound/Fx/GUI_Click 1.00"});
}

TEST_F(SoundTest, APlayerGivenNoClipGoesBackAtOnce) {
  manager->PlayFX(FX::GUI_Click);
  // Lets the first player return, so that the clone below takes it from the pool.
  StepFrames(3, 0.1);
  eng::GameObject* player = GeneralUtils::QFCloneFromPool(manager->SoundFXPlayer);
  ASSERT_NE(player, nullptr);
  player->GetComponent<SoundFxPlayProxy>()->PlayFx(nullptr);
  EXPECT_FALSE(player->activeSelf());
  // Still one: the player was reused, and with no clip it is inactive at once, without any frame
  // being stepped.
  EXPECT_EQ(eng::PoolManager::Count(PLAYER_POOL), 1);
}

TEST_F(SoundTest, AnimationEventsPlayOnlyWhileTheProxyWorks) {
  auto* object = eng::GameObject::Create("Zombie");
  auto* proxy = object->AddComponent<SoundFxAnimationProxy>();
  EXPECT_TRUE(proxy->isWorking);
  // The event carries the effect as its integer value. The result 1 shows that the proxy received
  // it.
  EXPECT_EQ(eng::AnimationEventRegistry::Send(*object, "PlaySoundFx", static_cast<int>(FX::Weapon_SanDan)), 1);
  proxy->isWorking = false;
  // Called directly, the method still obeys isWorking, so the flag is not merely a filter on
  // events.
  proxy->PlaySoundFx(FX::GUI_Click);
  proxy->isWorking = true;
  eng::AnimationEventRegistry::Send(*object, "PlaySoundFx", 999);  // warned, nothing played
  EXPECT_EQ(record->calls, Calls{"effect Sound/Fx/Weapon_SanDan 1.00"});
}

TEST_F(SoundTest, PlayOnEnablePlaysEveryTimeItsObjectIsEnabled) {
  auto prefab = eng::Prefab::Parse(
      R"({"name": "Door", "components": [{"type": "SoundFxPlayOnEnable", "fx": "GUI_Click"}]})", "Door.prefab");
  ASSERT_NE(prefab, nullptr);
  // Instantiating enables the door once, and switching it off and on enables it again, hence two
  // calls.
  eng::GameObject* door = eng::Instantiate(*prefab);
  door->SetActive(false);
  door->SetActive(true);
  EXPECT_EQ(record->calls, (Calls{"effect Sound/Fx/GUI_Click 1.00", "effect Sound/Fx/GUI_Click 1.00"}));
  // Players cloned while the door woke come back to the pool too.
  StepFrames(3, 0.1);
  manager->PlayFX(FX::GUI_Click);
  // Two players were made for the two overlapping effects; a third would mean that they had not
  // returned.
  EXPECT_EQ(eng::PoolManager::Count(PLAYER_POOL), 2);
}

// The numbers are pinned because animation events store effects as integers: shifting the enum
// would make existing data play other sounds. The loop shows that a name leads back to its own
// value, which fails if two effects share a name.
TEST_F(SoundTest, EffectNamesAndValues) {
  EXPECT_EQ(SoundManger::NameOf(FX::GUI_Click), "GUI_Click");
  EXPECT_EQ(static_cast<int>(FX::NONE), 5);
  EXPECT_EQ(static_cast<int>(FX::Weapon_ShouQiang), 8);
  EXPECT_EQ(static_cast<int>(FX::NightComing), 100);
  EXPECT_EQ(static_cast<int>(FX::Breeder_dead), 124);
  for (std::size_t i = 0; i < SoundManger::FX_COUNT; ++i) {
    const auto fx = static_cast<FX>(i);
    EXPECT_EQ(SoundManger::FxByName(SoundManger::NameOf(fx)), fx) << i;
  }
  EXPECT_EQ(SoundManger::FxByName("Pistol"), std::nullopt);
  EXPECT_EQ(SoundManger::ClipPathOf(FX::ZombieAwake), "Sound/Fx/ZombieAwake");
  // A value outside the enum gives an empty path and not a lookup past the names.
  EXPECT_EQ(SoundManger::ClipPathOf(static_cast<FX>(-1)), "");
}

// Three sources are tried in order: the volume kept in the preferences, then the setting, then
// full volume. Values are clamped to 0 to 1, so 7 becomes 1 and -1 becomes 0.
TEST_F(SoundTest, VolumesComeFromTheSettingsUntilThePlayerSetsThem) {
  EXPECT_FLOAT_EQ(eng::Audio::masterMusicVolume(), 1.0f) << "no setting: full volume";
  eng::Settings::Set(SoundVolumes::KEY_MUSIC_VOLUME, "0.8");
  eng::Settings::Set(SoundVolumes::KEY_FX_VOLUME, "7");
  SoundVolumes::ApplyKept();
  EXPECT_FLOAT_EQ(eng::Audio::masterMusicVolume(), 0.8f);
  EXPECT_FLOAT_EQ(eng::Audio::masterEffectsVolume(), 1.0f) << "clamped";

  SoundVolumes::SetMusicVolume(0.25f);
  SoundVolumes::SetFxVolume(-1.0f);
  EXPECT_FLOAT_EQ(eng::Audio::masterMusicVolume(), 0.25f);
  EXPECT_FLOAT_EQ(eng::Audio::masterEffectsVolume(), 0.0f);
  manager->PlayFX(FX::GUI_Click);
  EXPECT_TRUE(record->calls.empty()) << "effects at volume 0 are not sent";

  // The next start reads them back from the preferences file.
  eng::Preferences::ResetInstance();
  // Moves the live volume away from 0.25, so that finding 0.25 again proves that ApplyKept read it
  // back.
  eng::Audio::SetMasterMusicVolume(1.0f);
  SoundVolumes::ApplyKept();
  EXPECT_FLOAT_EQ(eng::Audio::masterMusicVolume(), 0.25f);
  EXPECT_FLOAT_EQ(eng::Audio::masterEffectsVolume(), 0.0f);

  eng::Preferences::instance().SetString(SoundVolumes::KEY_MUSIC_VOLUME, "loud");
  EXPECT_FLOAT_EQ(SoundVolumes::GetMusicVolume(), 0.8f) << "an unreadable kept value falls back to the setting";
}

TEST_F(SoundTest, EffectsGoToTheEffectsVolumeAndAVolumeChangeHoldsForTheNextEffect) {
  manager->SwitchBgMusic(SoundManger::BG::BigMap);
  SoundVolumes::SetMusicVolume(0.0f);
  ASSERT_FALSE(record->calls.empty());
  EXPECT_EQ(record->calls.back(), "music 0 volume 0.00") << "the music is silenced while it plays";
  // Drops the music calls, so that the comparison below sees effects alone.
  record->calls.clear();
  manager->PlayFX(FX::GUI_Click);
  SoundVolumes::SetFxVolume(0.4f);
  manager->PlayFX(FX::Weapon_SanDan);
  EXPECT_EQ(record->calls, (Calls{"effect Sound/Fx/GUI_Click 1.00", "effect Sound/Fx/Weapon_SanDan 0.40"}))
      << "effects are not under the music's volume, and the new volume holds at once";
  // Changing the effects volume has not brought the music back.
  EXPECT_EQ(record->musicVolume[0], 0.0f);
}

TEST_F(SoundTest, AnEffectNamedByDataPlaysAndAnUnknownNameIsWarnedAbout) {
  LogCapture log;
  manager->PlayFXByName("Weapon_SanDan");
  manager->PlayFXByName("");
  // Differs from the real name only in the case of one letter, so matching is case-sensitive. The
  // empty name before it is ignored without a warning.
  manager->PlayFXByName("Weapon_Sandan");
  EXPECT_EQ(record->calls, Calls{"effect Sound/Fx/Weapon_SanDan 1.00"});
  EXPECT_EQ(log.Count(eng::LogType::Warning), 1) << log.Dump();
  EXPECT_TRUE(log.Contains(eng::LogType::Warning, "Weapon_Sandan")) << log.Dump();
}

}  // namespace

}  // namespace zs::test::sound
