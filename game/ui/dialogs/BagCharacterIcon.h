#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

// The hero picture of the bag dialog: the Image on the same object shows the
// sprite of the run's hero.
class BagCharacterIcon : public eng::Component {
 public:
  // Template setting: "iconArray", one sprite path per hero in hero order.
  std::vector<std::string> iconArray;

  void Refresh();

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Start() override { Refresh(); }
};
