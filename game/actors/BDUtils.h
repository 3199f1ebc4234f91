#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/data/config/GlobalConfig.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

// Facing, range and target-ray helpers shared by the tree tasks.
class BDUtils {
 public:
  using TagList = std::vector<GlobalConfig::ALL_TAG>;

  // originalFaceTo in the attribute row's encoding (LEFT 1, RIGHT 2): the art
  // faces that way at a positive horizontal scale, the other way otherwise.
  static eng::Vector2 GetCurrentFaceDirV2(const eng::Transform& anchor, int originalFaceTo);
  // The same with the older encoding (DIRECTION_2D, LEFT 0).
  static eng::Vector3 GetCurrentFaceDir(const eng::Transform& anchor, GlobalConfig::DIRECTION_2D originalFaceTo);

  // Both directions: |target - self| <= range. Else only strictly in front
  // (faceDir.x < 0: to the left) and within range.
  static bool IsTargetInRange(float targetPosX, float selfPosX, float range, eng::Vector2 faceDir,
                              bool isBothDirection);

  // The ray starts at the anchor's local (0, RAYCAST_OFFSET_Y) in world space
  // and runs along searchDir; when it finds nothing and
  // isSearchOppositeDirection is set, it runs again with x negated.
  static eng::GameObject* FindFirstAttackableTarget(const eng::Transform& self, eng::Vector2 searchDir,
                                                    float checkRange, bool isSearchOppositeDirection,
                                                    uint32_t searchLayer, const TagList& checkTagList,
                                                    const TagList& obstacleTagList, bool isOnlyCheckFirstOne);
  // Walks every hit up to checkRange, nearest first: the first one tagged as
  // in checkTagList is the result; one tagged as in obstacleTagList before it
  // ends the search with none; others are passed through.
  // isOnlyCheckFirstOne has no effect.
  static eng::GameObject* FindFirstAttackableTarget(eng::Vector2 origin, eng::Vector2 direction, float checkRange,
                                                    uint32_t searchLayer, const TagList& checkTagList,
                                                    const TagList& obstacleTagList, bool isOnlyCheckFirstOne);

  // tagName is the member name of one of the tags in tagList.
  static bool IsInTagList(std::string_view tagName, const TagList& tagList);
};
