#include "game/scenes/objects/LinkItemToChild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

void LinkItemToChild::OnTriggerEnter2D(eng::Collider2D& other) {
  if (&other.gameObject() == &gameObject()) return;
  other.transform().SetParent(&transform());
}

void LinkItemToChild::OnTriggerExit2D(eng::Collider2D& other) {
  if (other.transform().parent() != &transform()) return;
  other.transform().SetParent(nullptr);
}
