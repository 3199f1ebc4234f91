#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <array>
#include <string_view>

namespace eng {
class Transform;
}

// The entry of a building, street, tutorial or final-fight scene: when it
// wakes it puts the player's character in, builds or rebuilds the building
// (or fills the street), picks the music, and removes itself.
//
// Scene fields: "sceneRootTrans", "playerStartPos" (object paths),
// "sceneType" ("SCENE", "STREET", "TUTORIAL", "FINAL_FIGHT").
class SceneInitLogic : public eng::Component {
 public:
  enum class SCENE_TYPE { SCENE = 0, STREET = 1, TUTORIAL = 2, FINAL_FIGHT = 3 };
  static constexpr std::array<std::string_view, 4> SCENE_TYPE_NAMES{"SCENE", "STREET", "TUTORIAL", "FINAL_FIGHT"};
  static constexpr const char* PLAYER_PREFAB_PREFIX = "Prefab/Actor/Player/PlayerCharacter_";

  void ReadFields(const eng::PrefabFields& fields) override;

  // The player's character for the chosen hero at playerStartPos; null when
  // its template cannot be found.
  eng::GameObject* InitGameActor();

  eng::Handle<eng::Transform> sceneRootTrans;
  eng::Handle<eng::Transform> playerStartPos;
  SCENE_TYPE sceneType = SCENE_TYPE::SCENE;

 protected:
  void Awake() override;
};
