/*
 * Places or finds the lift rooms, then connects each lift to its floor. Both public entries start
 * with a new lift array in the shared mDTO and end in LinkLift, which files the lift under its
 * floor and hands it that array. As the lifts are handed the same array, one linked early can also
 * see those added later.
 */
#include "game/scenes/generation/SceneGenStairs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "game/scenes/objects/ISceneLiftLink.h"

#include <cmath>
#include <string>

void SceneGenStairs::NewLiftArray() {
  // Clamped at 0, since a negative count would turn into a huge size_t.
  mDTO->liftArray = std::make_shared<ISceneLiftLink::LiftArray>(static_cast<size_t>(std::max(mDTO->tileYNum, 0)));
}

void SceneGenStairs::Generate() {
  NewLiftArray();
  if (mDTO->tileXNum <= 0) return;
  const int32_t x = eng::Random::Range(0, mDTO->tileXNum);
  for (int32_t y = 0; y < mDTO->tileYNum; ++y) {
    eng::GameObject* room = MetaSceneGenerate::instance().GetNewRandomRoom(LIFT_STYLE, 1);
    SetRoomAtTile(room, x, y, 1);
    LinkLift(room, y);
  }
}

void SceneGenStairs::FindAndInitStairs() {
  NewLiftArray();
  eng::Transform* root = mDTO->roomRootTrans.get();
  if (!root) return;
  for (eng::Transform* child : root->children()) {
    if (!child->gameObject().CompareTag(STAIR_TAG)) continue;
    // The 0.2 lets a room sit slightly below its floor line: a y of -0.1 still gives floor 0,
    // while -0.3 gives -1 and is rejected.
    const int floor = static_cast<int>(std::floor((child->localPosition().y + 0.2f) / FLOOR_HEIGHT));
    if (floor < 0 || floor >= mDTO->tileYNum) {
      eng::Log::Error("Lift " + child->gameObject().name() + " lies outside the building's floors: " +
                      std::to_string(floor));
      continue;
    }
    LinkLift(&child->gameObject(), floor);
  }
}

// The floor must lie in 0 to tileYNum - 1, as the slot is written unchecked; the loop in Generate
// and the check in FindAndInitStairs see to that.
void SceneGenStairs::LinkLift(eng::GameObject* room, int floor) {
  if (!room) return;
  eng::Transform* stair = room->transform().Find(STAIR_CHILD);
  ISceneLiftLink* lift = nullptr;
  eng::Component* liftComponent = nullptr;
  if (stair) {
    for (const auto& component : stair->gameObject().components()) {
      if ((lift = dynamic_cast<ISceneLiftLink*>(component.get()))) {
        liftComponent = component.get();
        break;
      }
    }
  }
  if (!lift) {
    eng::Log::Warning("Lift room " + room->name() + " has no lift on its child Stair");
    return;
  }
  (*mDTO->liftArray)[static_cast<size_t>(floor)] = liftComponent;
  lift->LinkLift(floor, mDTO->liftArray);
}
