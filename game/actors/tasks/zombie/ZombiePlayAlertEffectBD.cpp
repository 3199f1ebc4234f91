/*
 * Clones the holder's alert template under an anchor; a missing holder or template means no mark,
 * not a failed task.
 */
#include "game/actors/tasks/zombie/ZombiePlayAlertEffectBD.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "game/actors/zombie/ZombieObjectHolder.h"

void ZombiePlayAlertEffectBD::OnAwake() { mObjectHolder = GetComponent<ZombieObjectHolder>(); }

eng::bt::TaskStatus ZombiePlayAlertEffectBD::OnUpdate() {
  if (mObjectHolder != nullptr && mObjectHolder->AlertPerfab) {
    eng::Transform* anchor = mObjectHolder->alertPH.get();
    // With no alertPH the mark goes under the actor's own transform.
    if (anchor == nullptr) anchor = &transform();
    if (eng::GameObject* mark = eng::Instantiate(*mObjectHolder->AlertPerfab, anchor)) {
      // Zero is relative to the parent, so the mark sits exactly on its anchor.
      mark->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
  }
  return eng::bt::TaskStatus::Success;
}
