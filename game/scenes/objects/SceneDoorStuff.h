#pragma once

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "game/actors/IInteractiveable.h"
#include "game/data/rules/IAttackableObject.h"
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"

#include <memory>
#include <vector>

namespace eng {
class Animator;
class Collider2D;
class Prefab;
class SpriteRenderer;
}  // namespace eng
class DoorStuffVo;
class SoundFxAnimationProxy;

// A door between two rooms: closed (its collider blocks the way), open or
// broken. The player opens and closes it by a tap; hits lower its blood, and
// at 0 it breaks for good. Opening or breaking announces OPEN_ROOM_DOOR with
// the door's position, so the covers next to it go.
//
// Template fields: "ExplodePrefab" (template path), "interactiveRange",
// "isPlayUseInteractiveItemAnimation", and those of SceneActiveCreateStuffBasic.
class SceneDoorStuff : public SceneActiveCreateStuffBasic, public IInteractiveable, public IAttackableObject {
 public:
  static constexpr const char* OPEN_TRIGGER = "openTrigger";
  static constexpr const char* CLOSE_TRIGGER = "closeTrigger";
  static constexpr const char* BROKEN_TRIGGER = "brokenTrigger";
  static constexpr float FLASH_SECONDS = 0.1f;
  static constexpr int FLASH_LOOPS = 3;
  static constexpr float SOUND_ON_DELAY = 1.0f;
  // The break effect is removed after this long.
  static constexpr float EFFECT_SECONDS = 1.5f;

  std::shared_ptr<BuildingStuffVoBasic> CreateNewVo() override;
  void Initialize(bool isFirstTimeCreate) override;

  // Collider and animation from the record: broken wins over open.
  void SetDoorAnimationByVo();

  float InteractiveRange() const override { return interactiveRange; }
  bool IsPlayUseInteractiveItemAnimation() const override { return isPlayUseInteractiveItemAnimation; }
  void Interactive(eng::GameObject* user) override;

  // A broken door ignores further hits.
  void OnReceiveHitInfo(const std::shared_ptr<HitInfoData>& hit) override;
  bool IsDead() override { return false; }
  eng::GameObject* target() override { return &gameObject(); }

  DoorStuffVo* doorVo() const;
  bool isBroken() const;

  std::shared_ptr<eng::Prefab> ExplodePrefab;
  float interactiveRange = 0.6f;
  bool isPlayUseInteractiveItemAnimation = false;

 protected:
  void ReadStuffFields(const eng::PrefabFields& fields) override;
  void OnDestroy() override;

 private:
  void PlayBloodChangeEffect();
  void ApplyColor(const eng::Color& color);
  void EnableSoundFx();

  std::vector<eng::Handle<eng::SpriteRenderer>> allChildSpArray;
  eng::Handle<eng::Animator> mAnimator;
  eng::Handle<SoundFxAnimationProxy> mSoundFxProxy;
  eng::Handle<eng::Collider2D> mCollder;
  eng::Color mCurrentColor = eng::Color::white();
};
