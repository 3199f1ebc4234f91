/*
 * Turns the JSON of an animator controller into states, parameters and transitions that refer to
 * each other by index. Parse hands the text to ParseAssetJson and the result to the reader, which
 * checks and fills in one go; on a fault the controller is dropped and the caller gets null. A
 * finished controller therefore holds only indexes that were found in its own lists, and Animator
 * uses them without a range check. Behaviours are kept as type and JSON, and CreateBehaviour
 * builds them later for an animator.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviourRegistry.h"
#include "engine/core/Log.h"
#include "engine/res/AssetJson.h"
#include "engine/res/ParsedAssetFile.h"
#include "engine/res/PrefabFieldsJson.h"
#include "engine/res/Resources.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <initializer_list>

namespace eng {

using Json = nlohmann::ordered_json;

// Holds a copy of the behaviour's JSON, since the parsed document is gone by the time an animator
// creates the behaviour.
struct AnimatorBehaviourDef::Fields {
  Json json;            // the behaviour's whole object
  std::string context;  // "<file>: states[2].behaviours[0]"
};

namespace {

// Leaves out untouched and returns false for an unknown name, as ParseMode does; matching is
// case-sensitive.
bool ParseType(std::string_view name, AnimatorControllerParameterType& out) {
  if (name == "float") out = AnimatorControllerParameterType::Float;
  else if (name == "int") out = AnimatorControllerParameterType::Int;
  else if (name == "bool") out = AnimatorControllerParameterType::Bool;
  else if (name == "trigger") out = AnimatorControllerParameterType::Trigger;
  else return false;
  return true;
}

bool ParseMode(std::string_view name, AnimatorConditionMode& out) {
  if (name == "if") out = AnimatorConditionMode::If;
  else if (name == "ifNot") out = AnimatorConditionMode::IfNot;
  else if (name == "greater") out = AnimatorConditionMode::Greater;
  else if (name == "less") out = AnimatorConditionMode::Less;
  else if (name == "equals") out = AnimatorConditionMode::Equals;
  else if (name == "notEqual") out = AnimatorConditionMode::NotEqual;
  else return false;
  return true;
}

// Keeps a condition on the union member that Animator::ConditionsHold reads for its mode: b for
// the two flag tests, a number for the two orderings, i for equality. A float must not reach
// equality, because its bits would be read as an int.
bool ModeFits(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
  using T = AnimatorControllerParameterType;
  switch (mode) {
    case AnimatorConditionMode::If:
    case AnimatorConditionMode::IfNot: return type == T::Bool || type == T::Trigger;
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less: return type == T::Float || type == T::Int;
    case AnimatorConditionMode::Equals:
    case AnimatorConditionMode::NotEqual: return type == T::Int;
  }
  return false;
}

}  // namespace

// Checks and reads the JSON of one controller; the first fault is logged and ends the read.
class AnimatorControllerReader {
 public:
  // The reader fills the controller through a reference and leaves it half filled on failure, so
  // it must not be used after Read returns false.
  AnimatorControllerReader(AnimatorController& controller, std::string source)
      : mController(controller), mSource(std::move(source)) {}

  // The order of the steps matters because names are resolved to indexes at once: conditions need
  // the parameters, while transitions and the default state need the state names.
  bool Read(const Json& json) {
    if (!json.is_object()) return Fail("", "a controller must be a JSON object");
    if (!OnlyMembers(json, "", {"parameters", "defaultState", "states", "anyStateTransitions"})) return false;
    if (!ReadParameters(json)) return false;
    // The test with contains has to come first: operator[] on a const JSON object requires the key
    // to exist.
    if (!json.contains("states") || !json["states"].is_array() || json["states"].empty()) {
      return Fail("states", "at least one state is required");
    }
    const Json& states = json["states"];
    // Names first, so transitions may point at later states.
    for (size_t i = 0; i < states.size(); ++i) {
      const std::string at = fmt::format("states[{}]", i);
      const Json& state = states[i];
      if (!state.is_object()) return Fail(at, "expected an object");
      if (!state.contains("name") || !state["name"].is_string() || state["name"].get_ref<const std::string&>().empty()) {
        return Fail(at + ".name", "a state name is required");
      }
      const std::string& name = state["name"].get_ref<const std::string&>();
      // Only the states before this one are in the list yet, so a hit means a repeated name.
      if (mController.FindState(name) >= 0) return Fail(at + ".name", fmt::format("state \"{}\" is named twice", name));
      AnimatorState entry;
      entry.name = name;
      entry.nameHash = Animator::StringToHash(name);
      // Added in file order, so states[i] and mStates[i] are the same state in the second pass.
      // The list does not grow after this loop, which keeps the reference handed to ReadState
      // valid.
      mController.mStates.push_back(std::move(entry));
    }
    for (size_t i = 0; i < states.size(); ++i) {
      if (!ReadState(states[i], fmt::format("states[{}]", i), mController.mStates[i])) return false;
    }
    // Optional; without it mDefaultState keeps the value the controller was constructed with.
    if (json.contains("defaultState")) {
      const Json& value = json["defaultState"];
      if (!value.is_string()) return Fail("defaultState", "expected a state name");
      mController.mDefaultState = mController.FindState(value.get_ref<const std::string&>());
      if (mController.mDefaultState < 0) {
        return Fail("defaultState", fmt::format("unknown state \"{}\"", value.get_ref<const std::string&>()));
      }
    }
    return ReadTransitions(json, "anyStateTransitions", "anyStateTransitions", true, mController.mAnyStateTransitions);
  }

 private:
  // Turns a misspelled member into an error instead of a setting that is silently ignored. A stray
  // "clp" in the third state is reported as states[2].clp.
  bool OnlyMembers(const Json& json, const std::string& at, std::initializer_list<std::string_view> allowed) {
    for (const auto& [key, value] : json.items()) {
      bool known = false;
      for (std::string_view name : allowed) known = known || key == name;
      if (!known) return Fail(at.empty() ? key : at + "." + key, "unknown member");
    }
    return true;
  }

  bool ReadParameters(const Json& json) {
    if (!json.contains("parameters")) return true;
    const Json& list = json["parameters"];
    if (!list.is_array()) return Fail("parameters", "expected an array");
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string at = fmt::format("parameters[{}]", i);
      const Json& item = list[i];
      if (!item.is_object()) return Fail(at, "expected an object");
      if (!OnlyMembers(item, at, {"name", "type", "default"})) return false;
      AnimatorControllerParameter parameter;
      if (!item.contains("name") || !item["name"].is_string() || item["name"].get_ref<const std::string&>().empty()) {
        return Fail(at + ".name", "a parameter name is required");
      }
      parameter.name = item["name"].get<std::string>();
      parameter.nameHash = Animator::StringToHash(parameter.name);
      // Parameters are looked up by hash alone, so two with the same hash could not be told apart.
      // This catches a repeated name as well as a true collision.
      if (const int other = mController.FindParameter(parameter.nameHash); other >= 0) {
        return Fail(at + ".name", fmt::format("\"{}\" has the hash of \"{}\"", parameter.name,
                                              mController.mParameters[other].name));
      }
      if (!item.contains("type") || !item["type"].is_string() ||
          !ParseType(item["type"].get_ref<const std::string&>(), parameter.type)) {
        return Fail(at + ".type", "expected \"float\", \"int\", \"bool\" or \"trigger\"");
      }
      if (item.contains("default")) {
        const Json& value = item["default"];
        switch (parameter.type) {
          case AnimatorControllerParameterType::Float:
            if (!value.is_number()) return Fail(at + ".default", "expected a number");
            parameter.defaultFloat = value.get<float>();
            break;
          case AnimatorControllerParameterType::Int:
            // A value written as 3.0 is refused, since the JSON library stores it as a
            // floating-point number.
            if (!value.is_number_integer()) return Fail(at + ".default", "expected a whole number");
            parameter.defaultInt = value.get<int>();
            break;
          case AnimatorControllerParameterType::Bool:
            if (!value.is_boolean()) return Fail(at + ".default", "expected true or false");
            parameter.defaultBool = value.get<bool>();
            break;
          case AnimatorControllerParameterType::Trigger:
            // Refused even when the value is false.
            return Fail(at + ".default", "a trigger starts unset");
        }
      }
      mController.mParameters.push_back(std::move(parameter));
    }
    return true;
  }

  bool ReadState(const Json& json, const std::string& at, AnimatorState& state) {
    if (!OnlyMembers(json, at, {"name", "clip", "behaviours", "transitions"})) return false;
    if (!json.contains("clip") || !json["clip"].is_string()) return Fail(at + ".clip", "a clip resource path is required");
    const std::string& clipPath = json["clip"].get_ref<const std::string&>();
    // A missing clip fails the whole controller, because Animator reads the length and events of
    // its current state's clip and relies on there being one.
    state.clip = Resources::Load<AnimationClip>(clipPath);
    if (!state.clip) return Fail(at + ".clip", fmt::format("no clip \"{}\"", clipPath));
    if (json.contains("behaviours")) {
      const Json& list = json["behaviours"];
      if (!list.is_array()) return Fail(at + ".behaviours", "expected an array");
      for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = fmt::format("{}.behaviours[{}]", at, i);
        const Json& item = list[i];
        if (!item.is_object() || !item.contains("type") || !item["type"].is_string()) {
          return Fail(where + ".type", "a behaviour type is required");
        }
        const std::string& type = item["type"].get_ref<const std::string&>();
        // Only the type is checked here. The other members are left to the behaviour's own
        // ReadFields, so OnlyMembers is not applied to this object.
        if (!StateMachineBehaviourRegistry::Has(type)) {
          return Fail(where + ".type", fmt::format("unknown behaviour type \"{}\"", type));
        }
        auto fields = std::make_shared<AnimatorBehaviourDef::Fields>();
        fields->json = item;
        fields->context = fmt::format("{}: {} [{}]", mSource, where, type);
        state.behaviours.push_back({type, std::move(fields)});
      }
    }
    return ReadTransitions(json, "transitions", at + ".transitions", false, state.transitions);
  }

  // The transitions in json[member], if any; at names them in log lines.
  bool ReadTransitions(const Json& json, const char* member, const std::string& at, bool anyState,
                       std::vector<AnimatorTransition>& out) {
    if (!json.contains(member)) return true;
    const Json& list = json[member];
    if (!list.is_array()) return Fail(at, "expected an array");
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string where = fmt::format("{}[{}]", at, i);
      const Json& item = list[i];
      if (!item.is_object()) return Fail(where, "expected an object");
      if (!OnlyMembers(item, where, {"to", "conditions", "exitTime", "canTransitionToSelf"})) return false;
      AnimatorTransition transition;
      if (!item.contains("to") || !item["to"].is_string()) return Fail(where + ".to", "a destination state is required");
      // A state may name itself or a later one, because Read has already entered all the names.
      transition.destination = mController.FindState(item["to"].get_ref<const std::string&>());
      if (transition.destination < 0) {
        return Fail(where + ".to", fmt::format("unknown state \"{}\"", item["to"].get_ref<const std::string&>()));
      }
      if (item.contains("exitTime")) {
        // Values above 1 are allowed and count clip lengths: 1.5 on a 2 s clip means 3 s of state
        // time.
        if (!item["exitTime"].is_number() || item["exitTime"].get<float>() < 0.0f) {
          return Fail(where + ".exitTime", "expected a normalised time of 0 or more");
        }
        transition.hasExitTime = true;
        transition.exitTime = item["exitTime"].get<float>();
      }
      if (item.contains("canTransitionToSelf")) {
        // On a state's own list the flag would have no effect: Animator tests it for any-state
        // transitions alone.
        if (!anyState) return Fail(where + ".canTransitionToSelf", "only any-state transitions have it");
        if (!item["canTransitionToSelf"].is_boolean()) return Fail(where + ".canTransitionToSelf", "expected true or false");
        transition.canTransitionToSelf = item["canTransitionToSelf"].get<bool>();
      }
      if (item.contains("conditions") && !ReadConditions(item["conditions"], where + ".conditions", transition)) return false;
      // An empty condition list holds at all times, so without an exit time the transition would
      // leave its state at the first chance.
      if (transition.conditions.empty() && !transition.hasExitTime) {
        return Fail(where, "a transition needs a condition or an exit time");
      }
      // File order is kept because the animator takes the first transition that qualifies.
      out.push_back(std::move(transition));
    }
    return true;
  }

  bool ReadConditions(const Json& list, const std::string& at, AnimatorTransition& transition) {
    if (!list.is_array()) return Fail(at, "expected an array");
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string where = fmt::format("{}[{}]", at, i);
      const Json& item = list[i];
      if (!item.is_object()) return Fail(where, "expected an object");
      if (!OnlyMembers(item, where, {"parameter", "mode", "threshold"})) return false;
      AnimatorCondition condition;
      if (!item.contains("parameter") || !item["parameter"].is_string()) {
        return Fail(where + ".parameter", "a parameter name is required");
      }
      const std::string& name = item["parameter"].get_ref<const std::string&>();
      condition.parameter = mController.FindParameter(Animator::StringToHash(name));
      // The lookup goes by hash, so the name is compared too; an unknown name that happens to
      // share a hash must not bind to a different parameter.
      if (condition.parameter < 0 || mController.mParameters[condition.parameter].name != name) {
        return Fail(where + ".parameter", fmt::format("unknown parameter \"{}\"", name));
      }
      if (!item.contains("mode") || !item["mode"].is_string() ||
          !ParseMode(item["mode"].get_ref<const std::string&>(), condition.mode)) {
        return Fail(where + ".mode", "expected \"if\", \"ifNot\", \"greater\", \"less\", \"equals\" or \"notEqual\"");
      }
      const AnimatorControllerParameter& parameter = mController.mParameters[condition.parameter];
      if (!ModeFits(condition.mode, parameter.type)) {
        return Fail(where + ".mode", fmt::format("\"{}\" does not fit the parameter \"{}\"",
                                                 item["mode"].get_ref<const std::string&>(), name));
      }
      // A threshold is demanded for the four comparing modes and refused for the two flag tests,
      // so one that would have no effect is reported.
      const bool compares = condition.mode != AnimatorConditionMode::If && condition.mode != AnimatorConditionMode::IfNot;
      if (compares) {
        if (!item.contains("threshold") || !item["threshold"].is_number()) {
          return Fail(where + ".threshold", "a number to compare with is required");
        }
        condition.threshold = item["threshold"].get<float>();
      } else if (item.contains("threshold")) {
        return Fail(where + ".threshold", "\"if\" and \"ifNot\" compare with nothing");
      }
      transition.conditions.push_back(condition);
    }
    return true;
  }

  // Returns false every time so callers can log and leave in one statement; at is the path of the
  // faulty value, empty for the document root.
  bool Fail(const std::string& at, std::string_view problem) {
    if (at.empty()) Log::Error(fmt::format("AnimatorController {}: {}", mSource, problem));
    else Log::Error(fmt::format("AnimatorController {}: {}: {}", mSource, at, problem));
    return false;
  }

  AnimatorController& mController;
  std::string mSource;
};

AnimatorController::AnimatorController() = default;
AnimatorController::~AnimatorController() = default;

// The extension is expected with its dot and in lower case.
bool AnimatorController::AcceptsExtension(std::string_view extension) { return extension == ".controller"; }

std::shared_ptr<AnimatorController> AnimatorController::LoadFile(const std::filesystem::path& file,
                                                                 const std::string& resourcePath) {
  return LoadParsedFile<AnimatorController>(file, resourcePath);
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text, std::string source) {
  auto parsed = ParseAssetJson(text, "AnimatorController", source);
  if (!parsed) return nullptr;
  const Json& json = *parsed;
  std::shared_ptr<AnimatorController> controller(new AnimatorController());
  AnimatorControllerReader reader(*controller, source);
  if (!reader.Read(json)) return nullptr;
  // Copied first, because the next line moves source away.
  controller->mSource = source;
  controller->SetResourcePath(std::move(source));
  return controller;
}

// Linear search by exact name; the result is -1 when there is none, which callers must test before
// indexing.
int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < mStates.size(); ++i) {
    if (mStates[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// The reader allows a hash once per controller, so the first hit is the only one.
int AnimatorController::FindParameter(int nameHash) const {
  for (size_t i = 0; i < mParameters.size(); ++i) {
    if (mParameters[i].nameHash == nameHash) return static_cast<int>(i);
  }
  return -1;
}

// Makes a new object on each call, so animators that share this controller do not share behaviour
// state. The result is null when the registry creates nothing for the type, and SetController then
// skips it.
std::unique_ptr<StateMachineBehaviour> AnimatorController::CreateBehaviour(const AnimatorBehaviourDef& def) const {
  auto behaviour = StateMachineBehaviourRegistry::Create(def.type);
  if (behaviour && def.fields) behaviour->ReadFields(PrefabFieldsJson::Wrap(def.fields->json, def.fields->context));
  return behaviour;
}

}  // namespace eng
