#pragma once

#include "engine/core/Handle.h"
#include "game/worldmap/BigMapBuildingIconBasic.h"

#include <memory>
#include <vector>

namespace eng {
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace eng

// A normal building's icon: its picture (grey under fog), a mark once it is
// fully searched and one level mark (element i for level i + 1).
//
// Template fields: "buildingIcon" (the renderer), "normalIcon", "grayIcon"
// (sprite paths), "finishIcon" (object, optional), "starGroupArray" (object
// paths, optional).
class BigMapBuildingIcon : public BigMapBuildingIconBasic {
 public:
  eng::Handle<eng::SpriteRenderer> buildingIcon;
  std::shared_ptr<eng::Sprite> normalIcon;
  std::shared_ptr<eng::Sprite> grayIcon;
  eng::Handle<eng::GameObject> finishIcon;
  std::vector<eng::Handle<eng::GameObject>> starGroupArray;

  void Refresh() override;
  eng::Transform* GetIconTransform() override;
  void RefreshStarByLevle(int level);

 protected:
  void ReadFields(const eng::PrefabFields& fields) override;
};
