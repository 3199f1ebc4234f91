#pragma once

#include "game/actors/ActorBTObjectHolderBasic.h"
#include "game/scenes/objects/ISceneActiveCreateStuff.h"

#include <memory>
#include <string>

class ActorBloodBar;
class ActorVo;
class BuildingStuffVoBasic;
class MetaActorInfo;
class ZombieCommandArgBD;

// The data hub of a zombie or boss: its actor row, its record in the current
// building, its blood bar and the effect templates its tasks use.
//
// Template fields (besides the base's): "isNotSerialize", "isPreRoomZombie",
// "isBoss", "metaID" (also the attribute row when "actorMetaID" is unset),
// "uniqueMarker", "isIgnoreAttackConfirm", "AlertPerfab", "ExplodPrefab",
// "DiedBodyChestPrefab" (template paths), "alertPH" (path in the template).
class ZombieObjectHolder : public ActorBTObjectHolderBasic, public ISceneActiveCreateStuff {
 public:
  ZombieObjectHolder();
  ~ZombieObjectHolder() override;

  bool IsDead() override;
  int GetAttackValue() const;

  const std::shared_ptr<ActorVo>& vo() const { return mVo; }
  void SetVo(std::shared_ptr<ActorVo> vo) { mVo = std::move(vo); }
  const MetaActorInfo* meta() const { return mMeta; }

  // Null when the held command is of another kind.
  std::shared_ptr<ZombieCommandArgBD> CurrentCommand() const;
  void SetCurrentCommand(std::shared_ptr<ZombieCommandArgBD> command);

  // Hands a saved record over before set-up; records of another class are ignored (logged).
  void ReCreateByVo(std::shared_ptr<BuildingStuffVoBasic> record) override;
  // The record of a new actor, registered in the current building unless isNotSerialize.
  virtual std::shared_ptr<ActorVo> CreateNewVo(const std::string& uid);

  void OnReceiveGameSceneQuitNotify();

  void ReadFields(const eng::PrefabFields& fields) override;

  bool isNotSerialize = false;
  bool isPreRoomZombie = false;
  bool isBoss = false;
  std::string metaID;
  std::string uniqueMarker = "NONE";
  bool isIgnoreAttackConfirm = false;
  std::shared_ptr<eng::Prefab> AlertPerfab;
  eng::Handle<eng::Transform> alertPH;
  std::shared_ptr<eng::Prefab> ExplodPrefab;
  std::shared_ptr<eng::Prefab> DiedBodyChestPrefab;

 protected:
  void DoInitialize() override;
  void DoOnDestroy() override;

  // The zombie set-up; false when the actor was destroyed instead.
  bool InitializeZombie();
  // Registers an actor record in the current building by the holder's flags.
  void RegisterVo(const std::shared_ptr<ActorVo>& record) const;
  ActorBloodBar* FindBloodBar() const;
  void DestroyActor();

  std::shared_ptr<ActorVo> mVo;
  const MetaActorInfo* mMeta = nullptr;  // rows have stable addresses
  bool mIsListening = false;

 private:
  void TryToCreateVo();
  std::string CreateUID() const;
};
