#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/data/rules/IAttackableObject.h"
#include "game/scenes/objects/ISceneActiveCreateStuff.h"

#include <memory>
#include <string>

namespace eng {
class Prefab;
class Transform;
}  // namespace eng
class ActorVo;
class MetaActorInfo;
class ZombieBDHandler;
class ZombieBeatenHandlerOld;

// The older zombie: keeps its saved record and actor row, and makes the
// handlers that take its hits and carry out its tree's attack and alert.
// Set up once: spawned during play (FirstTimeCreate), rebuilt from a record
// (ReCreateByVo), or, as part of a room template, when it first becomes active.
//
// Template fields: "isPreRoomZombie", "uniqueMarker", "prefabID", "metaID",
// "HitBloodFXPrefab", "HitNumFXPrefab", "FollowNodePrefab", "AlertPerfab"
// (template paths), "hitBloodPlayPosPH", "hitNumPlayPosPH", "alertRoot" (paths in the template).
class ZombieFacade : public eng::Component, public IAttackableObject, public ISceneActiveCreateStuff {
 public:
  ZombieFacade();
  ~ZombieFacade() override;

  void FirstTimeCreate();
  // A record of another class (or none) cannot bring the zombie back: logged, the zombie removed.
  void ReCreateByVo(std::shared_ptr<BuildingStuffVoBasic> record) override;

  void OnReceiveHitInfo(const std::shared_ptr<HitInfoData>& hit) override;
  bool IsDead() override { return false; }
  // The zombie object itself (set when the object wakes).
  eng::GameObject* target() override { return _target.get(); }

  void OnReceiveGameSceneQuitNotify();
  void ReadFields(const eng::PrefabFields& fields) override;

  bool isInitialized() const { return mInitialized; }

  bool isPreRoomZombie = false;
  std::string uniqueMarker = "NONE";
  std::string prefabID;
  std::string metaID;
  std::shared_ptr<eng::Prefab> HitBloodFXPrefab;
  eng::Handle<eng::Transform> hitBloodPlayPosPH;
  std::shared_ptr<eng::Prefab> HitNumFXPrefab;
  eng::Handle<eng::Transform> hitNumPlayPosPH;
  std::shared_ptr<eng::Prefab> FollowNodePrefab;
  eng::Handle<eng::GameObject> followNode;
  std::shared_ptr<eng::Prefab> AlertPerfab;
  eng::Handle<eng::Transform> alertRoot;
  std::shared_ptr<ActorVo> vo;
  const MetaActorInfo* meta = nullptr;  // rows have stable addresses

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Initialize();
  std::shared_ptr<ActorVo> NewVo(const std::string& uid) const;
  std::string PreRoomUID() const;

  std::unique_ptr<ZombieBeatenHandlerOld> mBeatenHandler;
  std::unique_ptr<ZombieBDHandler> mBDHandler;
  eng::Handle<eng::GameObject> _target;
  bool mInitialized = false;
  bool mListening = false;
};
