#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"

#include <memory>

namespace eng {
class GameObject;
class Prefab;
class Transform;
}  // namespace eng

// A trial zombie drop beside the player, with a hit effect.
class SkillTestBtn : public eng::Component {
 public:
  static constexpr float DROP_ADD_ABS_POS_X = 10.0f;

  std::shared_ptr<eng::Prefab> hitGo;
  eng::Handle<eng::Transform> hitGoRootTrans;

  // Returns how many zombies were made.
  int OnClickSillTestBtn();
  // A floor within 0.5 of the player's height below pos and no wall between.
  static bool isDropPosAvailable(eng::Vector3 playerPos, eng::Vector3 pos);

  // "hitGo" (resource path), "hitGoRootTrans" (path).
  void ReadFields(const eng::PrefabFields& fields) override;
};
