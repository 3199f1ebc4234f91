#pragma once

#include "game/scenes/generation/SceneGenBasic.h"

namespace eng {
class GameObject;
}

// The lift column: drawn for a random building, found among the rooms of a
// plan or a rebuilt one. Every lift learns its floor and shares one array
// of the building's lifts, a slot per floor.
class SceneGenStairs : public SceneGenBasic {
 public:
  static constexpr const char* LIFT_STYLE = "Lift";
  static constexpr const char* STAIR_TAG = "Stair";
  static constexpr const char* STAIR_CHILD = "Stair";

  // Random building: one column for every floor.
  void Generate() override;
  // Plan or rebuild: the children of "BuildingStart" tagged "Stair".
  void FindAndInitStairs();

 private:
  void NewLiftArray();
  void LinkLift(eng::GameObject* room, int floor);
};
