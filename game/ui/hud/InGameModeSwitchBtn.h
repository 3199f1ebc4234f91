#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>

namespace eng {
class Image;
class Sprite;
}  // namespace eng

// A mode-switch button kept for the layouts that carry it: a tap does
// nothing. It shows its search sprite.
//
// Template fields: "serachIcon", "fightIcon" (sprite paths).
class InGameModeSwitchBtn : public eng::Component {
 public:
  std::shared_ptr<eng::Sprite> serachIcon;
  std::shared_ptr<eng::Sprite> fightIcon;

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Start() override;

 private:
  eng::Handle<eng::Image> mIcon;
};
