#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/data/rules/IAttackableObject.h"

#include <memory>

namespace eng {
class Prefab;
class Transform;
}  // namespace eng
class MetaWeaponInfo;
class PlayerBDHanlder;
class PlayerBeatenHandlerOld;
class PlayerEffectHandler;
class PlayerInteractiveHandler;
class PlayerProperty;

// The older player: a template whose player object carries this component
// runs on the four handlers it makes when the object first becomes active.
//
// Template fields: "HitBloodFXPrefab", "HitNumFXPrefab", "FollowNodePrefab"
// (template paths), "hitBloodPlayPosPH", "hitNumPlayPosPH" (paths in the template).
class PlayerFacade : public eng::Component, public IAttackableObject {
 public:
  PlayerFacade();
  ~PlayerFacade() override;

  void OnReceiveHitInfo(const std::shared_ptr<HitInfoData>& hit) override;
  bool IsDead() override { return false; }
  // The player object itself (set when the object wakes).
  eng::GameObject* target() override { return _target.get(); }

  void ChangeWeapon(const std::shared_ptr<MetaWeaponInfo>& weapon, eng::GameObject* weaponObject);
  // From the search clip's events: 1 at its start, 0 at its end.
  void OnReceiveSearchAnimationEvent(int isStart);

  void ReadFields(const eng::PrefabFields& fields) override;

  PlayerInteractiveHandler* interactive() const { return mInteractive.get(); }
  PlayerBDHanlder* bdHandler() const { return mBDHander.get(); }

  std::shared_ptr<eng::Prefab> HitBloodFXPrefab;
  eng::Handle<eng::Transform> hitBloodPlayPosPH;
  std::shared_ptr<eng::Prefab> HitNumFXPrefab;
  eng::Handle<eng::Transform> hitNumPlayPosPH;
  std::shared_ptr<eng::Prefab> FollowNodePrefab;
  PlayerProperty* vo = nullptr;  // the current player record's stats
  eng::Handle<eng::GameObject> followNode;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<PlayerInteractiveHandler> mInteractive;
  std::unique_ptr<PlayerBDHanlder> mBDHander;
  std::unique_ptr<PlayerEffectHandler> mEffectHandler;
  std::unique_ptr<PlayerBeatenHandlerOld> mBeatenHandler;
  eng::Handle<eng::GameObject> _target;
};
