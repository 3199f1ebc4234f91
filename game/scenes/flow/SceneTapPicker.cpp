/*
 * Decides which object receives a touch at a world point. Pick passes once over the colliders
 * under the point, keeping the highest drawn tap handler and the first drop area, and searches a
 * small circle for enemies only when no handler was hit. Awake gives Pick to the gesture system
 * and OnDestroy takes it away; Pick itself keeps no state between touches.
 */
#include "game/scenes/flow/SceneTapPicker.h"

#include "engine/core/GameObject.h"
#include "engine/input/Gestures.h"
#include "engine/input/TapReceiver.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr const char* DROP_AREA = "ZombieDropArea";

bool HandlesTaps(const eng::GameObject& object) {
  for (const eng::TapReceiver* receiver : object.GetComponents<eng::TapReceiver>()) {
    // An enabled receiver without a callback does not count, so it cannot swallow the touch.
    if (receiver->isActiveAndEnabled() && receiver->onTap) return true;
  }
  return false;
}

// How high the object draws: its highest picture, its own or a child's.
int DrawOrder(const eng::GameObject& object) {
  int order = INT_MIN;
  for (const eng::Renderer* renderer : object.GetComponentsInChildren<eng::Renderer>()) {
    if (renderer->sortingOrder() > order) order = renderer->sortingOrder();
  }
  return order;
}

// A fingertip is wider than a zombie: a touch that misses every body by
// less than this still takes the nearest enemy.
constexpr float FINGER_RADIUS = 0.35f;
constexpr const char* ENEMY_TAG = "BadGuy";

// Measures to the collider's bounding box, 0 inside it. For a box from x 1 to 2 and y 0 to 2, the
// point (0.7, 1) gives dx 0.3 and dy 0, so 0.3.
float DistanceTo(const eng::Collider2D& collider, eng::Vector3 point) {
  const eng::Bounds bounds = collider.bounds();
  const eng::Vector3 lo = bounds.min();
  const eng::Vector3 hi = bounds.max();
  const float dx = std::max({lo.x - point.x, 0.0f, point.x - hi.x});
  const float dy = std::max({lo.y - point.y, 0.0f, point.y - hi.y});
  return std::sqrt(dx * dx + dy * dy);
}

eng::GameObject* NearestEnemy(eng::Vector3 world) {
  eng::GameObject* nearest = nullptr;
  float nearestDistance = FINGER_RADIUS;
  for (eng::Collider2D* collider : eng::Physics2D::OverlapCircleAll({world.x, world.y}, FINGER_RADIUS)) {
    eng::GameObject& object = collider->gameObject();
    if (object.tag() != ENEMY_TAG || !HandlesTaps(object)) continue;
    const float distance = DistanceTo(*collider, world);
    // The null test accepts a first enemy exactly on the rim, where the distance equals
    // FINGER_RADIUS and the comparison alone would refuse it.
    if (nearest == nullptr || distance < nearestDistance) {
      nearest = &object;
      nearestDistance = distance;
    }
  }
  return nearest;
}

}  // namespace

eng::GameObject* SceneTapPicker::Pick(eng::Vector3 world) {
  eng::GameObject* receiver = nullptr;
  int receiverOrder = INT_MIN;
  eng::GameObject* dropArea = nullptr;
  for (eng::Collider2D* collider : eng::Physics2D::OverlapPointAll({world.x, world.y})) {
    eng::GameObject& object = collider->gameObject();
    if (HandlesTaps(object)) {
      const int order = DrawOrder(object);
      // The null test lets an object without renderers, whose order is INT_MIN, be picked too; on
      // equal orders the first one found stays.
      if (receiver == nullptr || order > receiverOrder) {
        receiver = &object;
        receiverOrder = order;
      }
    } else if (dropArea == nullptr && object.name() == DROP_AREA) {
      dropArea = &object;
    }
  }
  if (receiver == nullptr) receiver = NearestEnemy(world);
  return receiver != nullptr ? receiver : dropArea;
}

void SceneTapPicker::Awake() { eng::Gestures::SetPicker(&SceneTapPicker::Pick); }

void SceneTapPicker::OnDestroy() { eng::Gestures::SetPicker(nullptr); }
