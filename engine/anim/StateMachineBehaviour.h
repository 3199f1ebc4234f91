#pragma once

#include "engine/core/Object.h"

namespace eng {

class Animator;
class PrefabFields;
struct AnimatorStateInfo;

// Game code attached to a state of an animator controller. Each animator gets
// its own instances, made when its controller is set, owned by the animator
// and destroyed with it (handles to them then read as null). Subclasses are
// registered by name with StateMachineBehaviourRegistry; the controller file
// names them with their fields. Animator::GetBehaviours<T>() finds them.
class StateMachineBehaviour : public Object {
 public:
  ~StateMachineBehaviour() override = default;

  // The state's own members in the controller file ("eventType", ...).
  virtual void ReadFields(const PrefabFields& fields) { (void)fields; }

  // The animator entered the state; info is the state just entered, at time 0.
  virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& info) {
    (void)animator;
    (void)info;
  }
  // The animator is leaving the state; info is the state being left, at the
  // time it is left. Called before the next state's OnStateEnter.
  virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& info) {
    (void)animator;
    (void)info;
  }

 protected:
  StateMachineBehaviour() = default;
};

}  // namespace eng
