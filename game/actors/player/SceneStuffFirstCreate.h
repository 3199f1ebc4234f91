#pragma once

#include <functional>

namespace eng {
class GameObject;
}

// A thrown object that stays in the building (barricade, trap) adds its
// record to the current building on its first creation. The scenes install
// the step; without it nothing is recorded.
using SceneStuffFirstCreateHook = std::function<void(eng::GameObject& created)>;
void SetSceneStuffFirstCreateHook(SceneStuffFirstCreateHook hook);
void SceneStuffFirstCreate(eng::GameObject& created);
