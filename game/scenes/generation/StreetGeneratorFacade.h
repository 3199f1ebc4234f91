#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"

namespace eng {
class GameObject;
}

// Fills a street scene with random zombies for the "Street" row's budget.
// Writes no record: the street's building record is thrown away with it.
class StreetGeneratorFacade {
 public:
  void Generate(eng::GameObject* sceneRoot);
  void GenerateZombie();
  void InitZombieDropArea();
  eng::Vector3 GetRandomPos() const;

  eng::Handle<eng::GameObject> mSceneRoot;
  float mZombieDropLeft = 0.0f;
  float mZombieDropRight = 0.0f;
  float mZombieDropY = 0.0f;
};
