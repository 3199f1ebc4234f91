#pragma once

#include "game/actors/IInteractiveable.h"
#include "game/scenes/objects/ISceneMissionItem.h"
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"

#include <string>

class MissionItemVo;

// A mission item put down by code (the generator, a dying zombie). Its
// record is its presence: picking it up removes the record. Template
// "ActiveMissionItem"; whoever spawns it sets metaID before FirstTimeCreate.
class ActiveSceneMissionItem : public SceneActiveCreateStuffBasic, public IInteractiveable, public ISceneMissionItem {
 public:
  static constexpr const char* PREFAB_ID = "ActiveMissionItem";

  std::shared_ptr<BuildingStuffVoBasic> CreateNewVo() override;
  void Initialize(bool isFirstTimeCreate) override;

  float InteractiveRange() const override { return 1.0f; }
  bool IsPlayUseInteractiveItemAnimation() const override { return true; }
  void Interactive(eng::GameObject* user) override;

  void SetMissionItemMetaID(const std::string& id) override { metaID = id; }

  std::string metaID;
};
