#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace eng {
class Transform;
}
class BuildingVo;

// Base of a building's icon on the world map: placed on its tile, drawn over
// the icons of the rows above it, its name under it, grey while its tile is
// under fog; it shakes once when the fog lifts.
class BigMapBuildingIconBasic : public eng::Component {
 public:
  static constexpr float SHOW_UP_SHAKE_SECONDS = 0.5f;
  static constexpr float SHOW_UP_SHAKE_STRENGTH = 0.3f;
  static constexpr int SHOW_UP_SHAKE_VIBRATO = 10;
  static constexpr const char* NAME_LABEL = "NameTF";

  void Initialize(std::shared_ptr<BuildingVo> vo);
  void OnReceveFogVoChange();
  void PlayShowUpAnimation();

  virtual void Refresh() {}
  // The part that shakes; null in the base.
  virtual eng::Transform* GetIconTransform() { return nullptr; }

  const std::shared_ptr<BuildingVo>& vo() const { return mVo; }
  bool isCurrentUnderFog() const { return mIsCurrentUnderFog; }

 protected:
  void OnDestroy() override;
  // Sorting order of the icon's renderers.
  virtual void SetSortingOrder(int order);

  std::shared_ptr<BuildingVo> mVo;
  bool mIsCurrentUnderFog = false;

 private:
  bool mIsListening = false;
};
