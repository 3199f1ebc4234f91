#pragma once

#include "game/scenes/generation/SceneGenBasic.h"

#include <vector>

// Zombies for the building's budget and the mission items the world map put
// into it, each at a random point of a random room's drop strip.
class SceneGenZombieAndMissionItem : public SceneGenBasic {
 public:
  static constexpr const char* DROP_AREA_PATH = "RoomBase/ZombieDropArea";
  static constexpr const char* MISSION_ITEM_PREFAB = "ActiveMissionItem";

  struct DropRange {
    float left = 0.0f;
    float right = 0.0f;
    float y = 0.0f;
  };

  void Generate() override;

  const std::vector<DropRange>& dropRanges() const { return mDropRanges; }

 private:
  void PushZombieDropRange();
  void CreateZombie();
  void CreateMissionItem();
  eng::Vector3 GetRandomDropPos() const;

  std::vector<DropRange> mDropRanges;
};
