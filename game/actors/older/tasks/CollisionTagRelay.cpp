/*
 * Fans one collision callback out to the listeners, which are kept under ids that are not reused.
 */
#include "game/actors/older/tasks/CollisionTagRelay.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"

#include <vector>

int CollisionTagRelay::Add(Listener listener) {
  const int id = mNextId++;
  mListeners.emplace(id, std::move(listener));
  return id;
}

void CollisionTagRelay::Remove(int id) { mListeners.erase(id); }

void CollisionTagRelay::OnCollisionEnter2D(const eng::Collision2D& collision) {
  eng::GameObject* other = collision.gameObject();
  if (other == nullptr) return;
  // Listeners are copied first, so one that adds or removes listeners while being called cannot
  // invalidate the loop over the map.
  std::vector<Listener> calls;
  for (const auto& [id, listener] : mListeners) calls.push_back(listener);
  for (const Listener& call : calls) call(*other);
}
