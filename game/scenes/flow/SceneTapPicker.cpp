#include "game/scenes/flow/SceneTapPicker.h"

#include "engine/core/GameObject.h"
#include "engine/input/Gestures.h"
#include "engine/input/TapReceiver.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"

#include <climits>

namespace {

constexpr const char* DROP_AREA = "ZombieDropArea";

bool HandlesTaps(const eng::GameObject& object) {
  for (const eng::TapReceiver* receiver : object.GetComponents<eng::TapReceiver>()) {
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

}  // namespace

eng::GameObject* SceneTapPicker::Pick(eng::Vector3 world) {
  eng::GameObject* receiver = nullptr;
  int receiverOrder = INT_MIN;
  eng::GameObject* dropArea = nullptr;
  for (eng::Collider2D* collider : eng::Physics2D::OverlapPointAll({world.x, world.y})) {
    eng::GameObject& object = collider->gameObject();
    if (HandlesTaps(object)) {
      const int order = DrawOrder(object);
      if (receiver == nullptr || order > receiverOrder) {
        receiver = &object;
        receiverOrder = order;
      }
    } else if (dropArea == nullptr && object.name() == DROP_AREA) {
      dropArea = &object;
    }
  }
  return receiver != nullptr ? receiver : dropArea;
}

void SceneTapPicker::Awake() { eng::Gestures::SetPicker(&SceneTapPicker::Pick); }

void SceneTapPicker::OnDestroy() { eng::Gestures::SetPicker(nullptr); }
