#pragma once

// The state machine an Animator runs, authored as JSON in a ".controller" file:
//
//   {
//     "parameters": [                                   // names unique; "default" optional
//       {"name": "playAttackTrigger", "type": "trigger"},
//       {"name": "weaponType", "type": "int", "default": 0},   // also "float", "bool"
//     ],
//     "defaultState": "Idle",                           // default: the first state
//     "states": [
//       {"name": "Attack", "clip": "Anim/Survivor/Attack",     // a clip resource path
//        "behaviours": [{"type": "AnimationStateEventProxy", "eventType": "ATTACK_FINISH"}],
//        "transitions": [{"to": "Idle", "exitTime": 1}]}
//     ],
//     "anyStateTransitions": [                          // tried first, from every state
//       {"to": "Attack", "conditions": [{"parameter": "playAttackTrigger", "mode": "if"}]}
//     ]
//   }
//
// A transition: "to" (a state), "conditions" (all must hold), "exitTime"
// (normalised time of the source state; its presence makes the transition
// wait for it), "canTransitionToSelf" (any-state transitions only, default
// false). It needs a condition or an exit time. Condition modes: "if" and
// "ifNot" for bools and triggers, "greater" and "less" for floats and ints,
// "equals" and "notEqual" for ints, each with a "threshold" number where it
// compares. Behaviour types are registered with StateMachineBehaviourRegistry;
// their other members are their fields. The whole controller is checked when it
// loads: a fault (unknown state, parameter, behaviour type or clip, a mode
// that does not fit the parameter) is logged with the file and the member, and
// the controller does not load.

#include "engine/res/Asset.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class AnimationClip;
class StateMachineBehaviour;

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
  std::string name;
  int nameHash = 0;  // Animator::StringToHash(name)
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  int parameter = 0;  // index into the controller's parameters
  float threshold = 0.0f;
};

struct AnimatorTransition {
  int destination = 0;  // index into the controller's states
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;  // normalised time of the source state
  bool canTransitionToSelf = false;
};

// One behaviour of a state as the file gives it; fields stay opaque here.
struct AnimatorBehaviourDef {
  struct Fields;
  std::string type;
  std::shared_ptr<const Fields> fields;
};

struct AnimatorState {
  std::string name;
  int nameHash = 0;
  std::shared_ptr<AnimationClip> clip;
  std::vector<AnimatorTransition> transitions;  // tried in order
  std::vector<AnimatorBehaviourDef> behaviours;
};

class AnimatorController final : public Asset {
 public:
  static constexpr const char* KIND = "AnimatorController";
  static bool AcceptsExtension(std::string_view extension);
  static std::shared_ptr<AnimatorController> LoadFile(const std::filesystem::path& file,
                                                      const std::string& resourcePath);
  // A controller from JSON text; source names it in log lines. Clips load
  // through Resources. Null (logged) when invalid.
  static std::shared_ptr<AnimatorController> Parse(std::string_view json, std::string source);

  ~AnimatorController() override;

  const char* kind() const override { return KIND; }
  const std::string& source() const { return mSource; }
  const std::vector<AnimatorControllerParameter>& parameters() const { return mParameters; }
  const std::vector<AnimatorState>& states() const { return mStates; }
  const std::vector<AnimatorTransition>& anyStateTransitions() const { return mAnyStateTransitions; }
  int defaultState() const { return mDefaultState; }
  // Index of a state or parameter, -1 when there is none.
  int FindState(std::string_view name) const;
  int FindParameter(int nameHash) const;

  // A new instance of a state's behaviour with its fields read.
  std::unique_ptr<StateMachineBehaviour> CreateBehaviour(const AnimatorBehaviourDef& def) const;

 private:
  friend class AnimatorControllerReader;
  AnimatorController();

  std::string mSource;
  std::vector<AnimatorControllerParameter> mParameters;
  std::vector<AnimatorState> mStates;
  std::vector<AnimatorTransition> mAnyStateTransitions;
  int mDefaultState = 0;
};

}  // namespace eng
