#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace eng {
class Coroutine;
class GameObject;
}  // namespace eng

// The tutorial building's opening: the camera shows the guide character for
// CG_TIME scaled seconds with touches off, glides to the player over
// CAMERA_MOVE_TIME, the film cover lifts, the opening's objects give way to
// the play objects, touches come back and the new-user guide opens.
//
// Template fields: "npc" (path), "beforeObjects" and "afterObjects"
// ({"0": path, ...}).
class TutorialRoomGuidManger : public eng::Component {
 public:
  static constexpr float CG_TIME = 6.0f;
  static constexpr float CAMERA_MOVE_TIME = 2.0f;
  static constexpr int MAX_OBJECTS = 16;

  eng::Handle<eng::GameObject> npc;
  std::vector<eng::Handle<eng::GameObject>> beforeObjects;
  std::vector<eng::Handle<eng::GameObject>> afterObjects;

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void OnEnable() override;

 private:
  eng::Coroutine Opening();
};
