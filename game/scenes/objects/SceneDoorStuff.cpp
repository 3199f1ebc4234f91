/*
 * Keeps a door's collider, animator and sprites in step with its DoorStuffVo, which holds the
 * door's state. Initialize looks up the components and must come before taps and hits. Interactive
 * flips isOpen and OnReceiveHitInfo lowers blood; after a tap or a breaking hit,
 * SetDoorAnimationByVo derives collider and trigger afresh from the record. A hit that leaves some
 * blood only starts a colour flash and a sound, and the flash's tween is tied to this object and
 * killed with it.
 */
#include "game/scenes/objects/SceneDoorStuff.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/PrefabFields.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/DoorStuffVo.h"
#include "game/data/rules/HitInfoData.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/objects/SceneFxSound.h"
#include "game/scenes/objects/SoundFxAnimationProxy.h"

std::shared_ptr<BuildingStuffVoBasic> SceneDoorStuff::CreateNewVo() {
  auto vo = std::make_shared<DoorStuffVo>();
  vo->blood = GlobalConfig::DOOR_MAX_BLOOD;
  vo->isOpen = false;
  return vo;
}

// Null when there is no record or it is of another class, so callers test the result before use.
DoorStuffVo* SceneDoorStuff::doorVo() const { return dynamic_cast<DoorStuffVo*>(mVo.get()); }

bool SceneDoorStuff::isBroken() const {
  const DoorStuffVo* vo = doorVo();
  return vo && vo->blood <= 0;
}

void SceneDoorStuff::Initialize(bool isFirstTimeCreate) {
  (void)isFirstTimeCreate;
  mCollder = gameObject().GetComponent<eng::Collider2D>();
  mSoundFxProxy = gameObject().GetComponentInChildren<SoundFxAnimationProxy>(true);
  mAnimator = gameObject().GetComponentInChildren<eng::Animator>(true);
  allChildSpArray.clear();
  for (eng::SpriteRenderer* sprite : gameObject().GetComponentsInChildren<eng::SpriteRenderer>(true)) {
    allChildSpArray.emplace_back(sprite);
  }
  // The first state is set without its sound.
  if (mSoundFxProxy) mSoundFxProxy->isWorking = false;
  SetDoorAnimationByVo();
  Invoke([this] { EnableSoundFx(); }, SOUND_ON_DELAY);
}

void SceneDoorStuff::EnableSoundFx() {
  if (mSoundFxProxy) mSoundFxProxy->isWorking = true;
}

void SceneDoorStuff::SetDoorAnimationByVo() {
  const DoorStuffVo* vo = doorVo();
  if (!vo) {
    eng::Log::Warning("SceneDoorStuff without a door record on " + gameObject().name());
    return;
  }
  // Closed is the starting case and blood is tested before isOpen: a record with blood 0 and
  // isOpen true ends with BROKEN_TRIGGER and a collider that does not block.
  const char* trigger = CLOSE_TRIGGER;
  bool blocks = true;
  if (vo->blood <= 0) {
    trigger = BROKEN_TRIGGER;
    blocks = false;
  } else if (vo->isOpen) {
    trigger = OPEN_TRIGGER;
    blocks = false;
  }
  // Set before the animator test, so a door without an animator still blocks or frees the way.
  if (mCollder) mCollder->SetEnabled(blocks);
  if (!mAnimator) return;
  // A trigger the current state does not take stays set; only the new one may.
  for (const char* other : {OPEN_TRIGGER, CLOSE_TRIGGER, BROKEN_TRIGGER}) mAnimator->ResetTrigger(other);
  mAnimator->SetTrigger(trigger);
}

void SceneDoorStuff::Interactive(eng::GameObject* user) {
  (void)user;
  DoorStuffVo* vo = doorVo();
  if (!vo) return;
  vo->isOpen = !vo->isOpen;
  SetDoorAnimationByVo();
  if (vo->isOpen) {
    QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::OPEN_ROOM_DOOR, transform().position());
  }
}

void SceneDoorStuff::OnReceiveHitInfo(const std::shared_ptr<HitInfoData>& hit) {
  DoorStuffVo* vo = doorVo();
  // Once blood is gone later hits stop here, so the effect, sound and broadcast of breaking are
  // not repeated.
  if (!vo || !hit || vo->blood <= 0) return;
  // A negative attackValue counts as 0, so a hit cannot heal. Blood may drop below 0: 5 minus 8
  // leaves -3, which is why broken is tested as <= 0.
  vo->blood -= hit->attackValue > 0 ? hit->attackValue : 0;
  if (vo->blood <= 0) {
    if (ExplodePrefab) eng::Destroy(eng::Instantiate(*ExplodePrefab, transform().position(), {}), EFFECT_SECONDS);
    SetDoorAnimationByVo();
    SceneFxSound::Play(SoundManger::FX::BrokenDoor);
    QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::OPEN_ROOM_DOOR, transform().position());
    return;
  }
  PlayBloodChangeEffect();
  SceneFxSound::Play(SoundManger::FX::Beaten_01);
}

void SceneDoorStuff::PlayBloodChangeEffect() {
  if (allChildSpArray.empty()) return;
  // A flash still running from an earlier hit would also write mCurrentColor, so it goes first.
  eng::Tweens::Kill(this);
  // Red to white and back, three runs: red, white, red, white.
  mCurrentColor = eng::Color::red();
  ApplyColor(mCurrentColor);
  eng::Tween::To(
      this, [this] { return mCurrentColor; },
      [this](const eng::Color& color) {
        mCurrentColor = color;
        ApplyColor(color);
      },
      eng::Color::white(), FLASH_SECONDS)
      ->SetLoops(FLASH_LOOPS, eng::LoopType::Yoyo);
}

void SceneDoorStuff::ApplyColor(const eng::Color& color) {
  for (const auto& sprite : allChildSpArray) {
    if (sprite) sprite->SetColor(color);
  }
}

// The tween's lambdas hold a raw this, so it must not outlive the door.
void SceneDoorStuff::OnDestroy() { eng::Tweens::Kill(this); }

void SceneDoorStuff::ReadStuffFields(const eng::PrefabFields& fields) {
  interactiveRange = fields.GetFloat("interactiveRange", interactiveRange);
  isPlayUseInteractiveItemAnimation =
      fields.GetBool("isPlayUseInteractiveItemAnimation", isPlayUseInteractiveItemAnimation);
  const std::string explode = fields.GetString("ExplodePrefab");
  if (!explode.empty()) ExplodePrefab = QuillframeFacade::RES().GetRes<eng::Prefab>(explode);
}
