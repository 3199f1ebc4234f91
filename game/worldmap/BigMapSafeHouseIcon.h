#pragma once

#include "engine/core/Handle.h"
#include "game/worldmap/BigMapBuildingIconBasic.h"

#include <memory>

namespace eng {
class Sprite;
class SpriteRenderer;
}  // namespace eng

// A safe house's icon: the full house for the player's own, the empty one
// for the others, each grey under fog.
//
// Template fields: "fullIcon", "emptyIcon" (renderers), "fullIconNormal",
// "fullIconGray", "emptyNormal", "emptyGray" (sprite paths).
class BigMapSafeHouseIcon : public BigMapBuildingIconBasic {
 public:
  eng::Handle<eng::SpriteRenderer> fullIcon;
  std::shared_ptr<eng::Sprite> fullIconNormal;
  std::shared_ptr<eng::Sprite> fullIconGray;
  eng::Handle<eng::SpriteRenderer> emptyIcon;
  std::shared_ptr<eng::Sprite> emptyNormal;
  std::shared_ptr<eng::Sprite> emptyGray;

  void Refresh() override;
  eng::Transform* GetIconTransform() override;

 protected:
  void ReadFields(const eng::PrefabFields& fields) override;

 private:
  eng::Handle<eng::SpriteRenderer> mCurrentIcon;
};
