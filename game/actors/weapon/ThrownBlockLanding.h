#pragma once

#include "engine/core/Coroutine.h"

class SceneActiveCreateStuffBasic;

// What the thrown barricade and spike trap share: where they came to rest.
class ThrownBlockLanding {
 public:
  // Seconds of game time a thrown block has to come to rest.
  static constexpr float SYNC_SECONDS = 1.5f;

  // Waits SYNC_SECONDS, then writes the object's world position into its
  // record (when it has one) and pins it where it lies.
  static eng::Coroutine LaterSyncInitPos(SceneActiveCreateStuffBasic& stuff, bool walkOver);
  // Turns the object's body static: nothing pushes a block that has landed.
  // walkOver also turns off its own solid colliders (its triggers stay), so
  // actors walk over it.
  static void Pin(SceneActiveCreateStuffBasic& stuff, bool walkOver);

  ThrownBlockLanding() = delete;
};
