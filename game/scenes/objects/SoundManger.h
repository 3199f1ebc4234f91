#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class AudioClip;
class AudioPlayer;
class Prefab;
}  // namespace eng

// The game's one sound manager, on a persistent object made at boot from
// "Prefab/Sound/SoundManger": the background music (a looping music player
// on its own object) and the one-shot effects (pooled players cloned from
// SoundFXPlayer). The account's switches (AppVo::isPlaySound, isPlayFX)
// silence either side.
//
// Template fields: "SoundFXPlayer" (template path of the pooled player),
// "bgNormal", "bgBigMap", "bgInGameBoss", "bgWelcome" (clip paths).
class SoundManger final : public eng::Component {
 public:
  enum class BG { NONE = 0, InGameNormal = 1, InGameSafeHouse = 2, BigMap = 3, InGameBoss = 4, Welcome = 5 };

  // An effect's member name is its clip name under "Sound/Fx/". The values
  // are stored in data: never renumber them.
  enum class FX {
    GUI_Click = 0, ActorMove = 1, ZombieAttack = 2, OpenDoor = 3, CloseDoor = 4, NONE = 5, Weapon_ChongFeng = 6,
    Weapon_SanDan = 7, Weapon_ShouQiang = 8, HeavyInjured = 9, Weapon_JinZhan = 10, Weapon_JianNu = 11, Grenade = 12,
    Beaten_01 = 13, ZombieAwake = 14, SearchBox = 15, ZombieAttack01 = 16, ZombieAttack02 = 17, WitchAwake = 18,
    WitchAttack = 19, GUI_PlayerLose = 20, WitchDead = 21, ZombieDead01 = 22, ZombieDead02 = 23, ZombieDead03 = 24,
    David_Shout = 25, Coach_Shout = 26, Redgirl_Shout = 27, LightSwitch = 28, Repair = 29, David_Beaten = 30,
    EatFood = 31, BreathNew = 32, ZombieAttack02a = 33, ZombieAttack03a = 34, DogAlert = 35, DogAttack = 36,
    Dogdie = 37, Repair2 = 38, BrokenDoor = 39, FireBoob = 40, BossStep1 = 41, ZombieCrash = 42, SearchAll = 43,
    NormalStep = 44, DeadSoon = 45, BreathNew2 = 46, BuildHouse = 47, BossWalkSound1 = 48, BossAttack1 = 49,
    BossDead1 = 50, B001Alert = 51, ZombieComing = 52, CrazyAttack1 = 53, CrazyAttack2 = 54, CrazyAttack3 = 55,
    ShootingRPG = 56, ChefAttack = 57, ChefWalk = 58, ChefSkill = 59, ChefDead = 60, ChefAlert = 61,
    BubblesSound = 62, FemaleAttack = 63, FemaleAlert = 64, FemaleStep = 65, ProductionAll = 66, Weapon_AWM = 67,
    Weapon_M4A1 = 68, Weapon_Glock = 69, Npc_beaten_man1 = 70, Npc_dead_man1 = 71, Npc_attack_man1 = 72,
    Npc_beaten_man2 = 73, Npc_dead_man2 = 74, Z011_attack = 75, Z011_dead1 = 76, Z011_attack2 = 77,
    Npc_dead_woman1 = 78, Npc_attack_woman1 = 79, Npc_beaten_woman1 = 80, Npc_attack_man2 = 81, Npc_beaten_man3 = 82,
    Npc_dead_man3 = 83, ActorMove2 = 84, LisaWeak = 85, LisaAttack = 86, LisaBeaten = 87, CoachAttack = 88,
    CoachBeaten = 89, CoachWeak = 90, B003attack1 = 91, B003beaten = 92, B003dead = 93, B003ready = 94,
    KidsAlert = 95, KidsShout = 96, KidsThrow = 97, RubbishAlert = 98, RubbishSound1 = 99, NightComing = 100,
    B003Laugh = 101, B004Walk = 102, B004Skill = 103, B004Skilling = 104, B004Wave = 105, B004Shout = 106,
    B004Shout2 = 107, B004Dead = 108, ZombieMove = 109, MonkeySound1 = 110, MonkeySound2 = 111, MonkeySound3 = 112,
    MonkeySound4 = 113, StrongZombieSound1 = 114, StrongZombieSound2 = 115, StrongZombieSound3 = 116,
    StrongZombieSound4 = 117, DogAttack2 = 118, DogAttack3 = 119, Dogdie2 = 120, Breeder_attack = 121,
    Breeder_attack2 = 122, Breeder_attack3 = 123, Breeder_dead = 124,
  };
  static constexpr std::size_t FX_COUNT = 125;
  static constexpr std::array<std::string_view, FX_COUNT> FX_NAMES = {
    "GUI_Click", "ActorMove", "ZombieAttack", "OpenDoor", "CloseDoor", "NONE", "Weapon_ChongFeng", "Weapon_SanDan",
    "Weapon_ShouQiang", "HeavyInjured", "Weapon_JinZhan", "Weapon_JianNu", "Grenade", "Beaten_01", "ZombieAwake",
    "SearchBox", "ZombieAttack01", "ZombieAttack02", "WitchAwake", "WitchAttack", "GUI_PlayerLose", "WitchDead",
    "ZombieDead01", "ZombieDead02", "ZombieDead03", "David_Shout", "Coach_Shout", "Redgirl_Shout", "LightSwitch",
    "Repair", "David_Beaten", "EatFood", "BreathNew", "ZombieAttack02a", "ZombieAttack03a", "DogAlert", "DogAttack",
    "Dogdie", "Repair2", "BrokenDoor", "FireBoob", "BossStep1", "ZombieCrash", "SearchAll", "NormalStep", "DeadSoon",
    "BreathNew2", "BuildHouse", "BossWalkSound1", "BossAttack1", "BossDead1", "B001Alert", "ZombieComing",
    "CrazyAttack1", "CrazyAttack2", "CrazyAttack3", "ShootingRPG", "ChefAttack", "ChefWalk", "ChefSkill", "ChefDead",
    "ChefAlert", "BubblesSound", "FemaleAttack", "FemaleAlert", "FemaleStep", "ProductionAll", "Weapon_AWM",
    "Weapon_M4A1", "Weapon_Glock", "Npc_beaten_man1", "Npc_dead_man1", "Npc_attack_man1", "Npc_beaten_man2",
    "Npc_dead_man2", "Z011_attack", "Z011_dead1", "Z011_attack2", "Npc_dead_woman1", "Npc_attack_woman1",
    "Npc_beaten_woman1", "Npc_attack_man2", "Npc_beaten_man3", "Npc_dead_man3", "ActorMove2", "LisaWeak",
    "LisaAttack", "LisaBeaten", "CoachAttack", "CoachBeaten", "CoachWeak", "B003attack1", "B003beaten", "B003dead",
    "B003ready", "KidsAlert", "KidsShout", "KidsThrow", "RubbishAlert", "RubbishSound1", "NightComing", "B003Laugh",
    "B004Walk", "B004Skill", "B004Skilling", "B004Wave", "B004Shout", "B004Shout2", "B004Dead", "ZombieMove",
    "MonkeySound1", "MonkeySound2", "MonkeySound3", "MonkeySound4", "StrongZombieSound1", "StrongZombieSound2",
    "StrongZombieSound3", "StrongZombieSound4", "DogAttack2", "DogAttack3", "Dogdie2", "Breeder_attack",
    "Breeder_attack2", "Breeder_attack3", "Breeder_dead",
  };
  static constexpr const char* FX_CLIP_FOLDER = "Sound/Fx/";
  static constexpr float MUSIC_FADE_SECONDS = 1.0f;
  // Where a switch of tracks fades the new one in to.
  static constexpr float MUSIC_VOLUME = 0.6f;

  static SoundManger* instance() { return mInstance.get(); }

  // "" for a value outside the list.
  static std::string_view NameOf(FX fx);
  // The value of a member name (an effect named in data); none when unknown.
  static std::optional<FX> FxByName(std::string_view name);
  // "Sound/Fx/<member name>"; "" for a value outside the list.
  static std::string ClipPathOf(FX fx);

  // Fire and forget; nothing for NONE, with effects off, or without a clip.
  void PlayFX(FX fx);
  // The effect of a member name given by data or by a caller below the sound
  // manager; an unknown name is warned about and plays nothing, "" plays nothing.
  void PlayFXByName(std::string_view name);
  // Remembers bg as the music asked for last, then applies it.
  void SwitchBgMusic(BG bg);
  // Plays the music asked for last (see the .cpp for the fade rules).
  void DoPlayBgMusic();
  // After the account's music switch changed.
  void OnSoundSettingChange();
  // The clip of a value: InGameSafeHouse shares the map's track; NONE and
  // values outside the list have none.
  std::shared_ptr<eng::AudioClip> GetAudioClipByType(BG bg) const;

  std::shared_ptr<eng::Prefab> SoundFXPlayer;
  std::shared_ptr<eng::AudioClip> bgNormal;
  std::shared_ptr<eng::AudioClip> bgBigMap;
  std::shared_ptr<eng::AudioClip> bgInGameBoss;
  std::shared_ptr<eng::AudioClip> bgWelcome;
  BG mCurrentBgMusic = BG::NONE;

  eng::AudioPlayer* audioPlayer() const { return mAudioPlayer.get(); }

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static bool IsMusicOn();
  static bool IsFxOn();
  // Stops the music and forgets its clip, dropping a switch under way.
  void StopMusic();

  eng::Handle<eng::AudioPlayer> mAudioPlayer;
  // True while the old track fades out before the one asked for last.
  bool mIsSwitching = false;

  static inline eng::Handle<SoundManger> mInstance;
};
