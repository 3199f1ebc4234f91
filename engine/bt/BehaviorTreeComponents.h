#pragma once

namespace eng::bt {

// Registers the tree component ("BehaviorTree") with the object templates,
// the tree asset kind, the built-in task classes (Sequence, Selector,
// Parallel, ExternalBehaviorTree) and variable types (Bool, Int, Float,
// String, Vector2, Vector3, GameObject, Transform, ExternalTree). Safe to
// call more than once.
void RegisterBehaviorTreeComponents();

}  // namespace eng::bt
