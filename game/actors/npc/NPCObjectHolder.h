#pragma once

#include "game/actors/IInteractiveable.h"
#include "game/actors/zombie/ZombieObjectHolder.h"

class INPCInteractiveBar;
class MetaWeaponInfo;

// A human NPC: a zombie holder with a weapon, a friend-or-foe tag and the
// tap that opens its button bar (the follow node's "NpcBar"), which the
// scene hook is told of.
//
// Template fields (besides the zombie holder's): "isAlwaysGoodGuy",
// "weaponMeta" (resource path of a weapon record).
class NPCObjectHolder final : public ZombieObjectHolder, public IInteractiveable {
 public:
  static constexpr const char* WEAPON_ANCHOR = "weapon";

  NPCObjectHolder();
  ~NPCObjectHolder() override;

  std::shared_ptr<ActorVo> CreateNewVo(const std::string& uid) override;

  // "GoodGuy" or "BadGuy" by the run's NPC kills and the record's hostility.
  void RefreshNPCInfluence();

  float InteractiveRange() const override { return 1.5f; }
  bool IsPlayUseInteractiveItemAnimation() const override { return false; }
  void Interactive(eng::GameObject* user) override;

  void ReadFields(const eng::PrefabFields& fields) override;

  // The bar of the follow node's child "NpcBar"; null when the node has none.
  INPCInteractiveBar* interactiveBar() const;

  bool isAlwaysGoodGuy = false;
  std::shared_ptr<MetaWeaponInfo> weaponMeta;
  eng::Handle<eng::Transform> bulletOutPH;
  eng::Handle<eng::Transform> sparkPH;
  eng::Handle<eng::Transform> shellPH;
  eng::Handle<eng::GameObject> weaponObject;

 protected:
  void DoInitialize() override;
  void DoOnDestroy() override;

 private:
  bool mIsListeningNpc = false;
  // The component on "NpcBar" that implements INPCInteractiveBar.
  eng::Handle<eng::Component> mInteractiveBar;
};
