#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
#include "game/actors/IThrowableObject.h"
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"

#include <array>
#include <memory>

namespace eng {
class Collider2D;
class Prefab;
}  // namespace eng
class ThrowableBlockVo;

// A thrown spike trap that stays in the building. A "BadGuy" entering or
// standing in its child "TriggerBox" sets off a stab 1 s later (at most one
// trigger every cooldown seconds of game time): every "BadGuy" actor in the
// box then takes attackValue. Its record's blood counts the stabs left; the
// last one breaks the trap and removes its record.
//
// Template fields: "cooldown", "attackValue", "maxUseTime", "ExplodePrefab"
// (break-up effect with a QFExplosion2D), and "prefabID".
class ThrowableItemStab : public SceneActiveCreateStuffBasic, public IThrowableObject {
 public:
  static constexpr const char* TRIGGER_BOX = "TriggerBox";
  static constexpr float STAB_DELAY = 1.0f;
  static constexpr int HIT_BUFFER_SIZE = 10;

  void thrower(eng::GameObject* by) override { mThrower = by; }
  float throwStrength() const override { return 5.0f; }
  float torqueStrength() const override { return 0.0f; }

  // Stabs left; 0 without a record.
  int RemainUseTime() const;
  ThrowableBlockVo* blockVo() const;

  float cooldown = 2.0f;
  int attackValue = 30;
  int maxUseTime = 3;
  std::shared_ptr<eng::Prefab> ExplodePrefab;

 protected:
  void ReadStuffFields(const eng::PrefabFields& fields) override;
  std::shared_ptr<BuildingStuffVoBasic> CreateNewVo() override;
  void Initialize(bool isFirstTimeCreate) override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
  void OnTriggerStay2D(eng::Collider2D& other) override;

 private:
  void TryToStabZobie(eng::Collider2D& other);
  eng::Coroutine WaitAndStabZombie();
  void DoStabZombie();

  eng::Handle<eng::GameObject> mThrower;
  eng::Handle<eng::Collider2D> mTriggerCollider;
  float mLastStabTime = 0.0f;
  bool mIsBroken = false;
  std::array<eng::Handle<eng::Collider2D>, HIT_BUFFER_SIZE> mHitTestResultArray;
};
