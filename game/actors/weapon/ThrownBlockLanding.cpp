/*
 * Settles a thrown object: the coroutine waits, records the resting position and calls Pin, which
 * callers also use directly when there is no landing to wait for.
 */
#include "game/actors/weapon/ThrownBlockLanding.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/data/records/BuildingStuffVoBasic.h"
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"

eng::Coroutine ThrownBlockLanding::LaterSyncInitPos(SceneActiveCreateStuffBasic& stuff, bool walkOver) {
  // The object is held by reference across the wait, so it must outlive the coroutine.
  co_await eng::WaitForSeconds{SYNC_SECONDS};
  // Read only after the wait, so the record gets the landing place and not the point of the throw.
  if (stuff.vo()) stuff.vo()->posV3 = stuff.transform().position();
  Pin(stuff, walkOver);
}

void ThrownBlockLanding::Pin(SceneActiveCreateStuffBasic& stuff, bool walkOver) {
  if (walkOver) {
    for (eng::Collider2D* collider : stuff.gameObject().GetComponents<eng::Collider2D>()) {
      if (!collider->isTrigger()) collider->SetEnabled(false);
    }
  }
  if (auto* body = stuff.GetComponent<eng::Rigidbody2D>()) {
    body->SetVelocity({0.0f, 0.0f});
    body->SetAngularVelocity(0.0f);
    body->SetBodyType(eng::RigidbodyType2D::Static);
  }
}
