#pragma once

#include <cstdint>
#include <string>

// A weighted floor plan of a building kind: the name of a hand-made plan, or
// "R_<width>_<floors>" for a fully random building of that size.
class MetaSceneGenerateBuildingTemplateInfo {
 public:
  std::string key;
  int32_t weight = 0;
  int32_t enemyValue = 0;  // zombie budget of a building made with it

  // The key starts with "R" (so plan names must not).
  bool IsRandom() const;
  // Width and floors from a key of exactly three "_"-separated parts whose
  // second and third are integers ("R_4_3" gives 4 and 3); anything else
  // gives -1 and -1 and logs.
  void GetRandomTypeBuildingSize(int32_t& width, int32_t& height) const;
};
