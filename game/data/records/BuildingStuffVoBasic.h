#pragma once

#include "engine/core/Vector3.h"
#include "game/data/records/IJsonSerializable.h"

#include <memory>
#include <string>

// The saved record of a persistent object inside a building. Each class of
// the family carries a one-letter class code, written as "class" so that the
// reader of a building can make a record of the right class before filling it
// (BuildingStuffVoFactory). Subclasses add their members through
// SubToJsonObject / SubFromJsonObject; their members come first in the JSON.
class BuildingStuffVoBasic : public IJsonSerializable {
 public:
  static constexpr const char* KEY_POS_V3 = "basic_a";
  static constexpr const char* KEY_LOCAL_SCALE_V3 = "basic_b";
  static constexpr const char* KEY_PREFAB_ID = "basic_c";
  static constexpr const char* KEY_UID = "basic_d";
  static constexpr const char* KEY_CLASS = "class";

  // Members a record writes at most: the five of the base and the most a
  // subclass adds (NPCActorVo: four and ActorVo's one).
  static constexpr int MAX_MEMBERS = 10;

  BuildingStuffVoBasic() = default;

  Json ToJsonObject() const final;
  // Reads the subclass members, then the base ones; "class" is read by the
  // owner (BuildingStuffVoFactory::ReadVo). A missing scale reads as (1, 1, 1).
  void FromJsonObject(const Json& json) final;

  virtual void SubToJsonObject(Json& json) const;
  virtual void SubFromJsonObject(const Json& json);
  virtual const char* GetVoClassName() const;
  // A copy of the record that shares nothing with it (the save writes the
  // copy on its own thread). Every subclass gives its own.
  virtual std::shared_ptr<BuildingStuffVoBasic> Clone() const;

  eng::Vector3 posV3;         // world position when the record was made or last updated
  eng::Vector3 localScaleV3;  // the zero vector until the object fills it
  std::string prefabID;       // object template name, resolved through MetaPrefabPath
  std::string UID;            // identity of the object inside its building
};
