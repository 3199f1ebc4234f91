/*
 * Works out which way an actor faces, whether a target is within reach, and which object a ray
 * meets first. A typical path takes a facing direction from the horizontal scale, then passes it
 * on to the range test or the ray search. The functions keep no state, so each result depends on
 * the arguments and, for rays, on the physics scene.
 */
#include "game/actors/BDUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/actors/BDConfig.h"
#include "game/data/config/MetaActorAttributeData.h"

#include <algorithm>
#include <cmath>

eng::Vector2 BDUtils::GetCurrentFaceDirV2(const eng::Transform& anchor, int originalFaceTo) {
  const bool positive = anchor.localScale().x > 0.0f;
  const bool artFacesLeft = originalFaceTo == MetaActorAttributeData::LEFT;
  // The result is left when exactly both or neither of the two conditions hold. Art drawn facing
  // left at scale x -1 gives true and false, so the actor faces right. A scale of 0 counts as
  // mirrored, and a value other than LEFT counts as right-facing art.
  return (artFacesLeft == positive) ? eng::Vector2{-1.0f, 0.0f} : eng::Vector2{1.0f, 0.0f};
}

eng::Vector3 BDUtils::GetCurrentFaceDir(const eng::Transform& anchor, GlobalConfig::DIRECTION_2D originalFaceTo) {
  const bool positive = anchor.localScale().x > 0.0f;
  const bool artFacesLeft = originalFaceTo == GlobalConfig::DIRECTION_2D::LEFT;
  return (artFacesLeft == positive) ? eng::Vector3{-1.0f, 0.0f, 0.0f} : eng::Vector3{1.0f, 0.0f, 0.0f};
}

bool BDUtils::IsTargetInRange(float targetPosX, float selfPosX, float range, eng::Vector2 faceDir,
                              bool isBothDirection) {
  if (isBothDirection) return std::fabs(targetPosX - selfPosX) <= range;
  // With self at 2, target at 5 and range 3, facing right succeeds because 3 <= 3, while facing
  // left fails. A target at the same x fails both one-sided tests but passes the two-sided one. A
  // faceDir.x of 0 is treated as facing right.
  if (faceDir.x < 0.0f) return targetPosX < selfPosX && selfPosX - targetPosX <= range;
  return targetPosX > selfPosX && targetPosX - selfPosX <= range;
}

eng::GameObject* BDUtils::FindFirstAttackableTarget(const eng::Transform& self, eng::Vector2 searchDir,
                                                    float checkRange, bool isSearchOppositeDirection,
                                                    uint32_t searchLayer, const TagList& checkTagList,
                                                    const TagList& obstacleTagList, bool isOnlyCheckFirstOne) {
  // The offset is in local space, so the anchor's scale applies to it: at a vertical scale of 2
  // the ray starts 0.4 above the origin.
  const eng::Vector3 start = self.TransformPoint({0.0f, BDConfig::RAYCAST_OFFSET_Y, 0.0f});
  const eng::Vector2 origin{start.x, start.y};
  eng::GameObject* found = FindFirstAttackableTarget(origin, searchDir, checkRange, searchLayer, checkTagList,
                                                     obstacleTagList, isOnlyCheckFirstOne);
  // The second ray also runs when an obstacle ended the first one, since both cases return null.
  if (found == nullptr && isSearchOppositeDirection) {
    found = FindFirstAttackableTarget(origin, {-searchDir.x, searchDir.y}, checkRange, searchLayer, checkTagList,
                                      obstacleTagList, isOnlyCheckFirstOne);
  }
  return found;
}

eng::GameObject* BDUtils::FindFirstAttackableTarget(eng::Vector2 origin, eng::Vector2 direction, float checkRange,
                                                    uint32_t searchLayer, const TagList& checkTagList,
                                                    const TagList& obstacleTagList, bool isOnlyCheckFirstOne) {
  (void)isOnlyCheckFirstOne;
  for (const eng::RaycastHit2D& hit : eng::Physics2D::RaycastAll(origin, direction, checkRange, searchLayer)) {
    eng::Collider2D* collider = hit.collider();
    if (collider == nullptr) continue;
    eng::GameObject& object = collider->gameObject();
    // Targets are tested before obstacles, so an object whose tag is in both lists is returned as
    // a target.
    if (IsInTagList(object.tag(), checkTagList)) return &object;
    if (IsInTagList(object.tag(), obstacleTagList)) return nullptr;
  }
  return nullptr;
}

bool BDUtils::IsInTagList(std::string_view tagName, const TagList& tagList) {
  return std::any_of(tagList.begin(), tagList.end(),
                     [tagName](GlobalConfig::ALL_TAG tag) { return tagName == GlobalConfig::TagName(tag); });
}
