/*
 * Implements the non-template helpers: directions and random points in the plane, a transform
 * reset, and thin wrappers over the engine's pool manager. They keep no state of their own.
 */
#include "game/framework/GeneralUtils.h"

#include "engine/core/Transform.h"
#include "engine/res/PoolManager.h"

#include <cmath>
#include <numbers>

eng::Vector3 GeneralUtils::GetDirectionWithAngle2D(float angle) {
  // Computed in double and narrowed last; 90 degrees gives about (0, 1, 0).
  const double radians = static_cast<double>(angle) * std::numbers::pi / 180.0;
  return {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians)), 0.0f};
}

eng::Vector3 GeneralUtils::GetRoundPos2D(const eng::Vector3& center, float rangeX, float rangeY) {
  // Two independent draws fill a rectangle, not an ellipse. x is drawn before y, so swapping them
  // changes the points a given random state yields.
  const float dx = eng::Random::Range(-rangeX, rangeX);
  const float dy = eng::Random::Range(-rangeY, rangeY);
  return {center.x + dx, center.y + dy, center.z};
}

void GeneralUtils::QFReset(eng::Transform* target) {
  if (!target) return;
  target->SetLocalPosition(eng::Vector3::zero());
  target->SetLocalEulerAngles(eng::Vector3::zero());
  target->SetLocalScale(eng::Vector3::one());
}

eng::GameObject* GeneralUtils::QFCloneFromPool(const std::shared_ptr<eng::Prefab>& prefabTemplate) {
  return QFCloneFromPool(prefabTemplate, eng::Vector3::zero());
}

eng::GameObject* GeneralUtils::QFCloneFromPool(const std::shared_ptr<eng::Prefab>& prefabTemplate,
                                               const eng::Vector3& position) {
  return eng::PoolManager::Spawn(prefabTemplate, position);
}

void GeneralUtils::QFRecylseToPool(eng::GameObject* target, bool isRestParent) {
  eng::PoolManager::Despawn(target, isRestParent);
}
