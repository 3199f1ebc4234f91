#pragma once

#include "engine/core/Component.h"
#include "game/scenes/objects/ISceneActiveCreateStuff.h"

#include <memory>
#include <string>

class BuildingStuffVoBasic;
class BuildingVo;

// Base of the objects code spawns into a building. Its record goes into the
// building's active list on the first creation and comes back through
// ReCreateByVo on every rebuild; both end in Initialize, where subclasses
// read or set their state.
//
// Template fields: "prefabID" (the template's name in PrefabConfig). A
// subclass reads its own fields in ReadStuffFields.
class SceneActiveCreateStuffBasic : public eng::Component, public ISceneActiveCreateStuff {
 public:
  void ReadFields(const eng::PrefabFields& fields) final;

  void ReCreateByVo(std::shared_ptr<BuildingStuffVoBasic> vo) override;
  // A new record (new UID, the object's world position, local scale and
  // prefabID) appended to the current building, then Initialize(true).
  void FirstTimeCreate();
  // The record's UID; null (logged) before the object has a record.
  const std::string* GetUID() const;

  const std::shared_ptr<BuildingStuffVoBasic>& vo() const { return mVo; }

  // The building being played (MapVo.currentEnterBuildVo); null without one.
  static BuildingVo* CurrentBuilding();

  std::string prefabID;

 protected:
  virtual void ReadStuffFields(const eng::PrefabFields& fields) { (void)fields; }
  virtual std::shared_ptr<BuildingStuffVoBasic> CreateNewVo();
  virtual void Initialize(bool isFirstTimeCreate) { (void)isFirstTimeCreate; }

  std::shared_ptr<BuildingStuffVoBasic> mVo;
};
