#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace eng {
class Sprite;
}

// On the player's map marker: when it starts, the marker's picture becomes
// the run's hero (iconList by hero number), then the component removes itself.
//
// Template field: "iconList" (sprite paths by hero number).
class BigMapPlayerIconSwitch : public eng::Component {
 public:
  std::vector<std::shared_ptr<eng::Sprite>> iconList;

 protected:
  void ReadFields(const eng::PrefabFields& fields) override;
  void Start() override;
};
