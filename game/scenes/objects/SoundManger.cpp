#include "game/scenes/objects/SoundManger.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Log.h"
#include "engine/res/Prefab.h"
#include "engine/res/PrefabFields.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/GeneralUtils.h"
#include "game/framework/QuillframeFacade.h"
#include "game/framework/QFResource.h"
#include "game/scenes/objects/SoundFxPlayProxy.h"
#include "game/scenes/objects/SoundVolumes.h"

#include <fmt/format.h>

#include <array>
#include <string>

namespace {

// Says which music starts, for whoever reads the log.
void LogMusicStart(SoundManger::BG bg) {
  static constexpr std::array<const char*, 6> NAMES = {"NONE",   "InGameNormal", "InGameSafeHouse",
                                                      "BigMap", "InGameBoss",   "Welcome"};
  const auto index = static_cast<std::size_t>(bg);
  eng::Log::Info(fmt::format("[SOUND] music {}", index < NAMES.size() ? NAMES[index] : "?"));
}

}  // namespace

std::string_view SoundManger::NameOf(FX fx) {
  const auto index = static_cast<std::size_t>(fx);
  return index < FX_COUNT ? FX_NAMES[index] : std::string_view{};
}

std::optional<SoundManger::FX> SoundManger::FxByName(std::string_view name) {
  for (std::size_t i = 0; i < FX_COUNT; ++i) {
    if (FX_NAMES[i] == name) return static_cast<FX>(i);
  }
  return std::nullopt;
}

std::string SoundManger::ClipPathOf(FX fx) {
  const std::string_view name = NameOf(fx);
  return name.empty() ? std::string{} : FX_CLIP_FOLDER + std::string(name);
}

// A missing account record counts as the default settings: both on.
bool SoundManger::IsMusicOn() {
  const auto& app = VoManger::instance().appVo;
  return !app || app->isPlaySound;
}

bool SoundManger::IsFxOn() {
  const auto& app = VoManger::instance().appVo;
  return !app || app->isPlayFX;
}

void SoundManger::ReadFields(const eng::PrefabFields& fields) {
  auto clip = [&](const char* key, std::shared_ptr<eng::AudioClip>& out) {
    const std::string path = fields.GetString(key);
    if (path.empty()) return;
    out = QuillframeFacade::RES().GetRes<eng::AudioClip>(path);
    if (!out) eng::Log::Error(fields.context() + ": no music at \"" + path + "\" for " + key);
  };
  clip("bgNormal", bgNormal);
  clip("bgBigMap", bgBigMap);
  clip("bgInGameBoss", bgInGameBoss);
  clip("bgWelcome", bgWelcome);
  const std::string player = fields.GetString("SoundFXPlayer");
  if (!player.empty()) {
    SoundFXPlayer = QuillframeFacade::RES().GetRes<eng::Prefab>(player);
    if (!SoundFXPlayer) eng::Log::Error(fields.context() + ": no effect player template at \"" + player + "\"");
  }
}

void SoundManger::Awake() {
  mAudioPlayer = GetComponent<eng::AudioPlayer>();
  if (eng::AudioPlayer* player = mAudioPlayer.get()) {
    player->SetOutput(eng::AudioPlayer::Output::Music);
    player->SetLoop(true);
  } else {
    eng::Log::Error("SoundManger: its object has no AudioPlayer; the music stays silent");
  }
  mInstance = this;
  eng::DontDestroyOnLoad(&gameObject());
  SoundVolumes::ApplyKept();
}

void SoundManger::OnDestroy() {
  if (mInstance.get() == this) mInstance.reset();
}

std::shared_ptr<eng::AudioClip> SoundManger::GetAudioClipByType(BG bg) const {
  switch (bg) {
    case BG::InGameNormal:
      return bgNormal;
    case BG::InGameSafeHouse:
    case BG::BigMap:
      return bgBigMap;
    case BG::InGameBoss:
      return bgInGameBoss;
    case BG::Welcome:
      return bgWelcome;
    default:
      return nullptr;
  }
}

void SoundManger::SwitchBgMusic(BG bg) {
  mCurrentBgMusic = bg;
  DoPlayBgMusic();
}

void SoundManger::StopMusic() {
  eng::AudioPlayer* player = mAudioPlayer.get();
  if (!player) return;
  // A switch cut short leaves the volume where its fade stood; the next
  // track, which starts without a fade, is heard at the resting volume.
  if (mIsSwitching || player->isFading()) player->SetVolume(MUSIC_VOLUME);
  mIsSwitching = false;
  player->StopFade();
  player->Stop();
  player->SetClip(nullptr);
}

// The track asked for last, with the account's music switch on:
//   the same clip as now             goes on (a fade-out under way turns back up);
//   no clip (NONE)                   stops at once;
//   nothing playing yet              starts at once at the player's volume;
//   another clip                     the old one fades out over 1 s of game time, then
//                                    the new one starts and fades in to 0.6 over 1 s.
// The clip is chosen when the fade-out ends, so switches during it play the
// value asked for last.
void SoundManger::DoPlayBgMusic() {
  if (!IsMusicOn()) return;
  eng::AudioPlayer* player = mAudioPlayer.get();
  if (!player) return;
  std::shared_ptr<eng::AudioClip> clip = GetAudioClipByType(mCurrentBgMusic);
  if (clip == player->clip()) {
    if (mIsSwitching) {
      mIsSwitching = false;
      player->FadeVolume(MUSIC_VOLUME, MUSIC_FADE_SECONDS);
    }
    return;
  }
  if (!clip) {
    StopMusic();
    return;
  }
  if (!player->clip()) {
    player->SetClip(std::move(clip));
    player->Play();
    LogMusicStart(mCurrentBgMusic);
    return;
  }
  if (mIsSwitching) return;  // the fade-out under way ends in the new choice
  mIsSwitching = true;
  eng::Handle<SoundManger> self(this);
  player->FadeVolume(0.0f, MUSIC_FADE_SECONDS, [self] {
    SoundManger* manager = self.get();
    eng::AudioPlayer* music = manager ? manager->mAudioPlayer.get() : nullptr;
    if (!music) return;
    if (!IsMusicOn()) {
      manager->StopMusic();
      return;
    }
    manager->mIsSwitching = false;
    music->SetClip(manager->GetAudioClipByType(manager->mCurrentBgMusic));
    music->FadeVolume(MUSIC_VOLUME, MUSIC_FADE_SECONDS);
    music->Play();
    LogMusicStart(manager->mCurrentBgMusic);
  });
}

void SoundManger::OnSoundSettingChange() {
  if (IsMusicOn()) {
    DoPlayBgMusic();
    return;
  }
  eng::AudioPlayer* player = mAudioPlayer.get();
  if (player && player->clip()) StopMusic();
}

void SoundManger::PlayFXByName(std::string_view name) {
  if (name.empty()) return;
  if (const auto fx = FxByName(name)) {
    PlayFX(*fx);
    return;
  }
  eng::Log::Warning(fmt::format("[SOUND] no effect is named \"{}\"", name));
}

void SoundManger::PlayFX(FX fx) {
  if (fx == FX::NONE || !IsFxOn()) return;
  const std::string path = ClipPathOf(fx);
  if (path.empty()) return;
  std::shared_ptr<eng::AudioClip> clip = QuillframeFacade::RES().GetRes<eng::AudioClip>(path);
  if (!clip || !SoundFXPlayer) return;
  eng::GameObject* object = GeneralUtils::QFCloneFromPool(SoundFXPlayer);
  if (!object) return;
  if (auto* proxy = object->GetComponent<SoundFxPlayProxy>()) {
    eng::Log::Info(fmt::format("[SOUND] fx {}", NameOf(fx)));
    proxy->PlayFx(clip);
  } else {
    eng::Log::Error("SoundManger: the effect player template has no SoundFxPlayProxy");
    GeneralUtils::QFRecylseToPool(object, true);
  }
}
