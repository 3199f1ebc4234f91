#pragma once

#include "game/actors/IInteractiveable.h"
#include "game/scenes/objects/ScenePassiveCreateStuffBasic.h"

#include <string>

// A mission item lying in a room template. It shows until its id is in the
// run's talk history, however the id got there.
//
// Template fields: "metaID", and those of ScenePassiveCreateStuffBasic.
class PassiveSceneMissionItem : public ScenePassiveCreateStuffBasic, public IInteractiveable {
 public:
  std::shared_ptr<BuildingStuffVoBasic> CreateNewVo() override;
  void Initialize(bool isFirstTimeCreate) override;

  float InteractiveRange() const override { return 1.0f; }
  bool IsPlayUseInteractiveItemAnimation() const override { return true; }
  void Interactive(eng::GameObject* user) override;

  std::string metaID;

 protected:
  void ReadStuffFields(const eng::PrefabFields& fields) override;
};
