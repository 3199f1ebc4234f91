#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Sprite;
class SpriteRenderer;

// Plays an animator controller on its object's cut-out rig. Once a frame, in
// the animator slot and on scaled time (nothing moves at time scale 0), it
// advances the current state, fires the clip events passed on the way (each
// once per pass over its time, however large the step, once per loop for
// looping clips; events at time 0 fire as the state is entered), takes the first transition whose conditions hold (any-state
// transitions first, then the state's own, in file order), calls the state
// behaviours' exit and enter callbacks, and finally poses the parts from the
// current clip. Parts the new state's clip does not animate go back to the
// pose they had when the animator first ran.
//
// A transition that waits for an exit time leaves the state at that time and
// hands the rest of the frame to the next state, so one long frame can run
// through a whole clip and its exit. A transition on conditions alone happens
// at the start of a frame, and only one of those per frame. Triggers stay set
// until a transition that tests them is taken, or until they are reset.
//
// In an object template: {"type": "Animator", "controller": "Anim/Survivor/Survivor"}.
class Animator final : public Component {
 public:
  // The stable 32-bit FNV-1a hash of a name, as the game stores parameter ids.
  static constexpr int StringToHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) {
      hash ^= static_cast<uint8_t>(c);
      hash *= 16777619u;
    }
    return static_cast<int>(hash);
  }

  ~Animator() override;

  const std::shared_ptr<AnimatorController>& controller() const { return mController; }
  // Parameters go to their defaults, the default state starts at time 0 (its
  // enter callbacks run on the next advance), the state behaviours are made
  // anew. Refused (logged) from inside the animator's own callbacks.
  void SetController(std::shared_ptr<AnimatorController> controller);

  // Parameters by name or by StringToHash(name). An unknown name or a
  // parameter of another type is warned about once per animator and ignored;
  // getters then return 0 or false. GetBool also reads whether a trigger is set.
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int nameHash, float value);
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int nameHash) const;
  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
  void SetInteger(int nameHash, int value);
  int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  int GetInteger(int nameHash) const;
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int nameHash, bool value);
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int nameHash) const;
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int nameHash);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int nameHash);
  // The controller's parameters (empty without a controller).
  const std::vector<AnimatorControllerParameter>& parameters() const;

  // The state being played; an empty name without a controller.
  AnimatorStateInfo GetCurrentAnimatorStateInfo() const;

  // Every behaviour of type T on any state, in state order. They live as long
  // as this animator and its controller; keep a Handle to hold one longer.
  template <class T>
  std::vector<T*> GetBehaviours() const {
    std::vector<T*> out;
    for (const auto& state : mBehaviours) {
      for (const auto& behaviour : state) {
        if (auto* t = dynamic_cast<T*>(behaviour.get())) out.push_back(t);
      }
    }
    return out;
  }

  // "controller": the controller's resource path.
  void ReadFields(const PrefabFields& fields) override;

 protected:
  void Awake() override;

 private:
  friend class AnimatorSystem;

  union Value {
    float f;
    int i;
    bool b;
  };
  // One (part, property) that some clip of the controller animates, with the
  // part's pose from before the animator first ran.
  struct Target {
    Handle<Transform> transform;
    Handle<SpriteRenderer> renderer;
    ClipProperty property = ClipProperty::Rotation;
    bool sprite = false;  // a sprite swap rather than a curve
    float rest[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    std::shared_ptr<Sprite> restSprite;
  };
  struct Pick {
    const AnimatorTransition* transition = nullptr;
    double leaveTime = 0.0;  // state time at which the state is left
  };

  // Advances by dt scaled seconds; called by AnimatorSystem.
  void Tick(float dt);
  void Bind();
  int BindTarget(const std::string& clip, const std::string& path, ClipProperty property, bool sprite);
  void RestorePose();
  void Pose();

  Pick PickTransition(double remaining, bool alreadyMoved) const;
  bool ConditionsHold(const AnimatorTransition& transition) const;
  // Moves state time to time, firing the clip events passed; false when the animator was destroyed.
  bool AdvanceTo(double time, const Handle<Animator>& self);
  bool FireEvents(double after, double upTo, bool fromStart, const Handle<Animator>& self);
  bool Take(const AnimatorTransition& transition, const Handle<Animator>& self);
  bool Enter(const Handle<Animator>& self);
  AnimatorStateInfo InfoAt(double stateTime) const;

  // The parameter for a hash when it has one of the types; warns once otherwise.
  int Parameter(int nameHash, AnimatorControllerParameterType type, AnimatorControllerParameterType other) const;
  int Parameter(int nameHash, AnimatorControllerParameterType type) const { return Parameter(nameHash, type, type); }
  bool FirstWarning(const std::string& key) const;

  std::shared_ptr<AnimatorController> mController;
  std::vector<Value> mValues;                                             // by parameter index
  std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> mBehaviours;  // by state index
  int mState = 0;
  double mStateTime = 0.0;    // seconds played in the current state
  bool mEntered = false;      // the current state's enter callbacks have run
  bool mPosePending = false;  // parts not animated by the current clip still need their rest pose
  bool mBusy = false;         // inside Tick (callbacks may run)

  bool mBound = false;
  std::vector<Target> mTargets;
  std::vector<std::vector<int>> mCurveTargets;   // by state, then curve: index into mTargets, -1 when missing
  std::vector<std::vector<int>> mSpriteTargets;  // by state, then sprite track
  mutable std::vector<std::string> mWarned;
};

}  // namespace eng
