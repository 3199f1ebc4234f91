#pragma once

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "game/actors/IThrowableObject.h"
#include "game/data/rules/IAttackableObject.h"
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"

#include <memory>
#include <vector>

namespace eng {
class Prefab;
class SpriteRenderer;
}  // namespace eng
class ThrowableBlockVo;

// A thrown barricade that stays in the building. Zombies attack it by its
// tag "RoadBlock"; hits lower its record's blood, and at 0 it breaks (effect,
// object destroyed, record removed) exactly once: later hits do nothing.
//
// Template fields: "maxBlood", "ExplodePrefab" (break-up effect with a
// QFExplosion2D), and "prefabID".
class RoadBlock : public SceneActiveCreateStuffBasic, public IAttackableObject, public IThrowableObject {
 public:
  static constexpr float FLASH_SECONDS = 0.1f;
  static constexpr int FLASH_LOOPS = 3;

  void OnReceiveHitInfo(const std::shared_ptr<HitInfoData>& hit) override;
  bool IsDead() override { return false; }
  eng::GameObject* target() override { return &gameObject(); }

  void thrower(eng::GameObject* by) override { mThrower = by; }
  float throwStrength() const override { return 5.0f; }
  float torqueStrength() const override { return 0.0f; }

  // Blood left; 0 without a record.
  int RemainBlood() const;
  ThrowableBlockVo* blockVo() const;
  bool isBroken() const { return mIsBroken; }

  int maxBlood = 200;
  std::shared_ptr<eng::Prefab> ExplodePrefab;

 protected:
  void ReadStuffFields(const eng::PrefabFields& fields) override;
  std::shared_ptr<BuildingStuffVoBasic> CreateNewVo() override;
  void Initialize(bool isFirstTimeCreate) override;
  void OnDestroy() override;

 private:
  void PlayBloodChangeEffect();
  void OnColorChange(const eng::Color& color);

  std::vector<eng::Handle<eng::SpriteRenderer>> allChildSpArray;
  eng::Color mCurrentColor = eng::Color::white();
  eng::Handle<eng::GameObject> mThrower;
  bool mIsBroken = false;
};
