#pragma once

#include "engine/core/Vector3.h"

namespace eng {

class GameObject;
class Prefab;
class Transform;

// Builds an instance of a template and returns its root, named after the
// template. The whole tree (objects, components, names, tags, layers,
// transforms, fields) is built while the root is inactive; only then does the
// root take the template's active flag, so no Awake runs before every object
// and field of the instance exists.
//
// The template's root transform is taken as local to parent.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
// Same, with the root placed at a world position and Euler angles (degrees).
GameObject* Instantiate(const Prefab& prefab, Vector3 position, Vector3 eulerAngles, Transform* parent = nullptr);

}  // namespace eng
