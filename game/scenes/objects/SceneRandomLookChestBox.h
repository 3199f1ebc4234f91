#pragma once

#include "game/scenes/objects/ScenePassiveCreateStuffBasic.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Prefab;
}
class RandomTargetCreateVo;

// A placeholder in a room that becomes one of several chest looks, picked
// on the first visit and kept in its record; the chest it puts down takes
// the placeholder's ID, so it finds its own record under the room.
//
// Template fields: "subItemPrefabArray" (template names of the PrefabConfig
// table), and those of ScenePassiveCreateStuffBasic.
class SceneRandomLookChestBox : public ScenePassiveCreateStuffBasic {
 public:
  std::shared_ptr<BuildingStuffVoBasic> CreateNewVo() override;
  std::string GetSubID() const override;
  void Initialize(bool isFirstTimeCreate) override;

  std::vector<std::string> subItemPrefabArray;

 protected:
  void ReadStuffFields(const eng::PrefabFields& fields) override;

 private:
  static std::shared_ptr<eng::Prefab> LoadTemplate(const std::string& prefabName);
};
