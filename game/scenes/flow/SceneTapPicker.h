#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace eng {
class GameObject;
}

// What a touch in a side-view scene picks: the object under the point that
// handles taps itself (a zombie, an NPC, a chest), the topmost one when they
// overlap; else an enemy within a fingertip of the point (the nearest one);
// else the room's "ZombieDropArea"; else nothing, so that a touch on
// the background, a floor or a wall moves the player there. Pictures without
// a collider are never picked. Installed while its scene lives.
class SceneTapPicker final : public eng::Component {
 public:
  static eng::GameObject* Pick(eng::Vector3 world);

 protected:
  void Awake() override;
  void OnDestroy() override;
};
