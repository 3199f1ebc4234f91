#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <vector>

namespace eng {
class GameObject;
class Prefab;
}  // namespace eng

// Drops one zombie at one of its points, drawn at random.
class AddZombieBtn : public eng::Component {
 public:
  std::shared_ptr<eng::Prefab> ZombiePrefab;
  std::vector<eng::Handle<eng::GameObject>> randomPointArray;

  // The new zombie; null (logged) without a template or a point.
  eng::GameObject* OnClickAddZombieBtn();

  // "ZombiePrefab" (resource path), "randomPointArray" ({"0": path, "1": path, ...}).
  void ReadFields(const eng::PrefabFields& fields) override;
};
