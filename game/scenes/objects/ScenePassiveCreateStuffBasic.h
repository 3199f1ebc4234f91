#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <string>

class BuildingStuffVoBasic;

// Base of the parts built into a room template (chests, covers, switches
// ...). When it starts it finds its record again by its room's UID, "_" and
// its sub-id, or makes one in the building's passive list; then Initialize.
// Outside any spawned object it gets a fresh UID at every start.
//
// Template fields: "ID" (sub-id, unique in the room), "prefabID". A
// subclass reads its own fields in ReadStuffFields.
class ScenePassiveCreateStuffBasic : public eng::Component {
 public:
  void ReadFields(const eng::PrefabFields& fields) final;

  const std::shared_ptr<BuildingStuffVoBasic>& vo() const { return mVo; }

  std::string ID;
  std::string prefabID;
  std::string UID;  // worked out at start

 protected:
  void Start() final;

  virtual void ReadStuffFields(const eng::PrefabFields& fields) { (void)fields; }
  virtual void Initialize(bool isFirstTimeCreate) { (void)isFirstTimeCreate; }
  virtual std::string GetSubID() const { return ID; }
  virtual std::shared_ptr<BuildingStuffVoBasic> CreateNewVo();

  std::shared_ptr<BuildingStuffVoBasic> mVo;
};
