#pragma once

#include "engine/core/Component.h"

#include <limits>

// A small arrow beside a property bar, up while the property keeps falling
// and down 1.5 s (scaled time) after its last fall; drives the "isShow"
// parameter of the Animator on the same object.
class GUIPropertyDropArrowFX : public eng::Component {
 public:
  enum class PROPERTY_TYPE { BLOOD = 0, HUNGRY = 1, ENERGY = 2 };
  static constexpr float DROP_ARROW_SHOW_TIME = 1.5f;

  // Template setting: "type" (0 blood, 1 hunger, 2 energy; others read as 0).
  PROPERTY_TYPE type = PROPERTY_TYPE::BLOOD;
  bool isShow = false;

  // One frame's check with the watched value at game time now.
  void Check(int value, float now);

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Write();

  int mLastCheckPropertyValue = -1;
  float mLastShowTime = std::numeric_limits<float>::lowest();
};
