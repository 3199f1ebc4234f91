/*
 * Collects a scene's roots by scanning the whole world's object list, so the cost grows with all
 * objects, not just this scene's.
 */
#include "engine/core/Scene.h"

#include "engine/core/RuntimeState.h"
#include "engine/core/Transform.h"

namespace eng {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& p : World().objects()) {
    GameObject* g = p.get();
    if (RuntimeState::IsAlive(g) && g->scene() == this && g->transform().parent() == nullptr) roots.push_back(g);
  }
  return roots;
}

}  // namespace eng
