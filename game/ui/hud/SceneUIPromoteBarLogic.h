#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class GameObject;
}

// The promotion button of the first run's third and fourth day (day counter
// 2 and 3), with a red dot until it is clicked on that day. Decided once when
// the scene starts; the click flags are not saved.
//
// Template fields: "promoteBtn" (the button object, with a Button), "redDot".
class SceneUIPromoteBarLogic : public eng::Component {
 public:
  eng::Handle<eng::GameObject> promoteBtn;
  eng::Handle<eng::GameObject> redDot;

  void OnClickPromoteBtn();

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Start() override;
};
