#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <string>

namespace eng {
struct GestureEvent;
}

// Reports taps on an actor or object on the bus, at most one per 0.2 scaled
// seconds. Template fields: "target" (path of the object to report; the
// object itself when empty) and "tapBinding", the entry a tap on the object
// calls: "OnTapOnEnemey", "OnTapExploreItem" or "OnTapNPC".
class GameObjectTouchNotify : public eng::Component {
 public:
  static constexpr float TAP_GAP = 0.2f;

  void OnTapOnEnemey(const eng::GestureEvent& gesture);
  void OnTapExploreItem(const eng::GestureEvent& gesture);
  void OnTapNPC(const eng::GestureEvent& gesture);

  void ReadFields(const eng::PrefabFields& fields) override;

  eng::Handle<eng::GameObject> target;
  std::string tapBinding;
  float mLastTapTime = -1.0f;

 protected:
  void Awake() override;

 private:
  bool Pass();
  void SendEnemy();
  void SendExplore();
};
