#pragma once

#include "engine/core/Handle.h"
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"

namespace eng {
class GameObject;
}

// A room that looks furnished once its building is the safe house: its
// children "Before" (the ordinary look) and "After" (the safe-house look)
// follow the building's flag, also when it changes while the scene runs.
class SceneSafeHouseRoom : public SceneActiveCreateStuffBasic {
 public:
  static constexpr const char* BEFORE = "Before";
  static constexpr const char* AFTER = "After";

  void Initialize(bool isFirstTimeCreate) override;
  void RefreshRoomDeco();

 protected:
  void OnDestroy() override;

 private:
  eng::Handle<eng::GameObject> mBeforeGo;
  eng::Handle<eng::GameObject> mAfterGo;
  bool mIsListening = false;
};
