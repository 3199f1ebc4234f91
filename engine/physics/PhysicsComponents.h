#pragma once

namespace eng {

// Registers Rigidbody2D and the 2D colliders for object templates.
void RegisterPhysicsComponents();

}  // namespace eng
