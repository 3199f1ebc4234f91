/*
 * Plays a controller's states over time and writes the result to the object's parts. SetController
 * sets the parameter defaults and builds the behaviours; the first Tick binds clip paths to parts,
 * and each Tick then enters, advances and leaves states before Pose samples the clip that is
 * current at the end. Game code runs in the middle of a Tick through events and behaviours and may
 * destroy the animator, so the functions on that path return false once the handle is dead, and
 * callers must then touch no member.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEventRegistry.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/PrefabFields.h"
#include "engine/res/Resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>

namespace eng {

namespace {

using Type = AnimatorControllerParameterType;

// Bounds the work of one frame when transitions keep firing.
constexpr int MAX_TRANSITIONS_PER_FRAME = 16;

const std::vector<AnimatorControllerParameter>& NoParameters() {
  static const std::vector<AnimatorControllerParameter> none;
  return none;
}

const char* TypeName(Type type) {
  switch (type) {
    case Type::Float: return "float";
    case Type::Int: return "int";
    case Type::Bool: return "bool";
    case Type::Trigger: return "trigger";
  }
  return "?";
}

// Runs a game callback; what it throws is logged and the animator goes on.
template <class Fn>
void Guard(const Animator& animator, std::string_view what, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error(fmt::format("Animator on {}: {} failed: {}", animator.gameObject().name(), what, e.what()));
  } catch (...) {
    // Reached for thrown values not derived from std::exception, which Send lets through for clip
    // events.
    Log::Error(fmt::format("Animator on {}: {} failed", animator.gameObject().name(), what));
  }
}

}  // namespace

Animator::~Animator() = default;

void Animator::Awake() { Runtime::instance().GetSystem<AnimatorSystem>().Register(this); }

void Animator::ReadFields(const PrefabFields& fields) {
  const std::string path = fields.GetString("controller");
  if (path.empty()) return;
  auto controller = Resources::Load<AnimatorController>(path);
  if (!controller) {
    Log::Error(fields.context() + ": no animator controller \"" + path + "\"");
    return;
  }
  SetController(std::move(controller));
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  // Tick holds references into the controller's states and walks the behaviour lists while
  // callbacks run; replacing either here would leave them dangling.
  if (mBusy) {
    Log::Error(fmt::format("Animator on {}: the controller cannot change inside its own callbacks", gameObject().name()));
    return;
  }
  // Must run while mTargets still holds the old rest values. Otherwise the next Bind would record
  // a part in mid-animation as its rest pose.
  if (mBound) RestorePose();
  mController = std::move(controller);
  // mWarned is kept, so a warning already given under an earlier controller is not repeated.
  mValues.clear();
  mBehaviours.clear();
  mTargets.clear();
  mCurveTargets.clear();
  mSpriteTargets.clear();
  mBound = false;
  mEntered = false;
  mPosePending = false;
  mStateTime = 0.0;
  mState = 0;
  if (!mController) return;
  mState = mController->defaultState();
  for (const AnimatorControllerParameter& p : mController->parameters()) {
    Value v{};
    switch (p.type) {
      case Type::Float: v.f = p.defaultFloat; break;
      case Type::Int: v.i = p.defaultInt; break;
      case Type::Bool: v.b = p.defaultBool; break;
      case Type::Trigger: v.b = false; break;
    }
    mValues.push_back(v);
  }
  // One list per state even when it stays empty, because mBehaviours is indexed by mState. A
  // behaviour that cannot be created is left out.
  for (const AnimatorState& state : mController->states()) {
    auto& behaviours = mBehaviours.emplace_back();
    for (const AnimatorBehaviourDef& def : state.behaviours) {
      if (auto behaviour = mController->CreateBehaviour(def)) behaviours.push_back(std::move(behaviour));
    }
  }
}

// --- parameters ---

bool Animator::FirstWarning(const std::string& key) const {
  if (std::find(mWarned.begin(), mWarned.end(), key) != mWarned.end()) return false;
  mWarned.push_back(key);
  return true;
}

// Turns a hash into an index that is valid for both the controller's parameters and mValues, or
// -1. The type check also protects the union: a setter then writes the member that matches the
// parameter's type. GetBool passes both Bool and Trigger because both are stored in b.
int Animator::Parameter(int nameHash, Type type, Type other) const {
  const int index = mController ? mController->FindParameter(nameHash) : -1;
  if (index < 0) {
    if (FirstWarning(fmt::format("parameter:{}", nameHash))) {
      Log::Warning(fmt::format("Animator on {}: no parameter with hash {} in {}", gameObject().name(), nameHash,
                               mController ? mController->source() : std::string("(no controller)")));
    }
    return -1;
  }
  const AnimatorControllerParameter& p = mController->parameters()[index];
  if (p.type != type && p.type != other) {
    if (FirstWarning("type:" + p.name)) {
      Log::Warning(fmt::format("Animator on {}: parameter \"{}\" is a {}, not a {}", gameObject().name(), p.name,
                               TypeName(p.type), TypeName(type)));
    }
    return -1;
  }
  return index;
}

void Animator::SetFloat(int nameHash, float value) {
  if (int i = Parameter(nameHash, Type::Float); i >= 0) mValues[i].f = value;
}
float Animator::GetFloat(int nameHash) const {
  const int i = Parameter(nameHash, Type::Float);
  return i >= 0 ? mValues[i].f : 0.0f;
}
void Animator::SetInteger(int nameHash, int value) {
  if (int i = Parameter(nameHash, Type::Int); i >= 0) mValues[i].i = value;
}
int Animator::GetInteger(int nameHash) const {
  const int i = Parameter(nameHash, Type::Int);
  return i >= 0 ? mValues[i].i : 0;
}
void Animator::SetBool(int nameHash, bool value) {
  if (int i = Parameter(nameHash, Type::Bool); i >= 0) mValues[i].b = value;
}
bool Animator::GetBool(int nameHash) const {
  const int i = Parameter(nameHash, Type::Bool, Type::Trigger);
  return i >= 0 && mValues[i].b;
}
void Animator::SetTrigger(int nameHash) {
  if (int i = Parameter(nameHash, Type::Trigger); i >= 0) mValues[i].b = true;
}
void Animator::ResetTrigger(int nameHash) {
  if (int i = Parameter(nameHash, Type::Trigger); i >= 0) mValues[i].b = false;
}

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
  return mController ? mController->parameters() : NoParameters();
}

AnimatorStateInfo Animator::InfoAt(double stateTime) const {
  AnimatorStateInfo info;
  if (!mController) return info;
  const AnimatorState& state = mController->states()[mState];
  info.name = state.name;
  info.nameHash = state.nameHash;
  info.length = state.clip->length();
  info.loop = state.clip->loop();
  // Loops are counted in: 3 seconds into a 2 second clip gives 1.5.
  info.normalizedTime = static_cast<float>(stateTime / info.length);
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const { return InfoAt(mStateTime); }

// --- playing ---

void Animator::Tick(float dt) {
  // Written as a negated comparison so that a NaN step is refused along with zero and negative
  // ones.
  if (!mController || !(dt > 0.0f)) return;
  const Handle<Animator> self(this);
  // Binds all states at once before any clip has moved a part, so a part first animated by a later
  // state still gets its true rest value.
  if (!mBound) Bind();
  // Cleared however the tick ends, unless a callback destroyed the animator.
  struct BusyScope {
    const Handle<Animator>& self;
    bool& flag;
    ~BusyScope() {
      if (self) flag = false;
    }
  } busy{self, mBusy};
  mBusy = true;
  bool alive = mEntered || Enter(self);
  double remaining = dt;
  bool moved = false;
  // The loop can run 17 passes: 16 may take a transition, and the last gets an empty pick so that
  // the time still left is played in the state reached instead of being dropped.
  for (int n = 0; alive && n <= MAX_TRANSITIONS_PER_FRAME; ++n) {
    const Pick pick = n < MAX_TRANSITIONS_PER_FRAME ? PickTransition(remaining, moved) : Pick{};
    if (pick.transition == nullptr) {
      alive = AdvanceTo(mStateTime + remaining, self);
      break;
    }
    // Take resets mStateTime to 0, so the start is saved to work out the time used. With 0.5 s
    // remaining, a state at 0.8 s and an exit at 1.0 s, 0.2 s is used and the next state gets 0.3
    // s.
    const double before = mStateTime;
    alive = AdvanceTo(pick.leaveTime, self) && Take(*pick.transition, self);
    remaining -= pick.leaveTime - before;
    moved = true;
    if (remaining <= 0.0) break;
  }
  if (!alive) return;  // destroyed by a callback: this is gone
  mBusy = false;
  Pose();
}

// Finds the first transition that can leave the state within the remaining time, and when. List
// order decides, not the earliest leave time, so an any-state transition due late in the step
// beats a state's own transition due at once. Conditions are tested with the values as they are
// now, before the events on the way to the leave time fire.
Animator::Pick Animator::PickTransition(double remaining, bool alreadyMoved) const {
  const AnimatorState& state = mController->states()[mState];
  const double length = state.clip->length();
  const double now = mStateTime;
  const double end = now + remaining;
  auto consider = [&](const AnimatorTransition& t) -> Pick {
    if (!ConditionsHold(t)) return {};
    // Without this limit two states whose conditions both hold would swap back and forth within
    // one frame.
    if (!t.hasExitTime) return alreadyMoved ? Pick{} : Pick{&t, now};
    const double exitAt = t.exitTime * length;
    // Take a 2 s clip with exit time 0.25, so exitAt is 0.5. At now = 3.0 the floor gives 1 and
    // next is 0.5 + 2 * 2 = 4.5. At now = 0.5 exactly next is 2.5, so the same pass is not used
    // twice.
    if (state.clip->loop() && t.exitTime < 1.0f) {
      // Each loop passes the exit time once.
      const double next = now < exitAt ? exitAt : exitAt + (std::floor((now - exitAt) / length) + 1.0) * length;
      return next <= end ? Pick{&t, next} : Pick{};
    }
    // Covers non-looping clips and exit times of 1 or more. The exit time is a threshold here:
    // once it is passed, the transition may be taken at the start of a later frame in which its
    // conditions come to hold.
    if (now >= exitAt) return alreadyMoved ? Pick{} : Pick{&t, now};
    return exitAt <= end ? Pick{&t, exitAt} : Pick{};
  };
  for (const AnimatorTransition& t : mController->anyStateTransitions()) {
    // A condition that stays true would otherwise restart the current state every frame.
    if (t.destination == mState && !t.canTransitionToSelf) continue;
    if (Pick pick = consider(t); pick.transition) return pick;
  }
  for (const AnimatorTransition& t : state.transitions) {
    if (Pick pick = consider(t); pick.transition) return pick;
  }
  return {};
}

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
  for (const AnimatorCondition& c : transition.conditions) {
    const Value v = mValues[c.parameter];
    const bool isFloat = mController->parameters()[c.parameter].type == Type::Float;
    const double number = isFloat ? v.f : v.i;
    bool holds = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: holds = v.b; break;
      case AnimatorConditionMode::IfNot: holds = !v.b; break;
      case AnimatorConditionMode::Greater: holds = number > c.threshold; break;
      case AnimatorConditionMode::Less: holds = number < c.threshold; break;
      // The threshold is cut to a whole number, so 2.7 tests for 2. The controller reader accepts
      // equality tests for int parameters only.
      case AnimatorConditionMode::Equals: holds = v.i == static_cast<int>(c.threshold); break;
      case AnimatorConditionMode::NotEqual: holds = v.i != static_cast<int>(c.threshold); break;
    }
    if (!holds) return false;
  }
  return true;
}

bool Animator::AdvanceTo(double time, const Handle<Animator>& self) {
  if (time <= mStateTime) return true;
  const double from = mStateTime;
  // Set before the events fire, so callbacks that ask for the state info see the new time.
  mStateTime = time;
  return FireEvents(from, time, false, self);
}

// Fires the events whose time lies after the start and up to and including the end; fromStart
// includes the start as well. The open start keeps an event on the border of two ticks from firing
// twice. For a looping 1 s clip with an event at 0.5, going from 0.8 to 2.6 visits loops 0 to 2
// and fires at 1.5 and 2.5. A clip that does not loop visits loop 0 alone, so its events stay
// silent once passed.
bool Animator::FireEvents(double after, double upTo, bool fromStart, const Handle<Animator>& self) {
  const AnimationClip& clip = *mController->states()[mState].clip;
  if (clip.events().empty()) return true;
  const double length = clip.length();
  const double lastLoop = clip.loop() ? std::floor(upTo / length) : 0.0;
  for (double loop = clip.loop() ? std::floor(after / length) : 0.0; loop <= lastLoop; loop += 1.0) {
    for (const ClipEvent& event : clip.events()) {
      const double at = loop * length + event.time;
      const bool passed = (at > after || (fromStart && at == after)) && at <= upTo;
      if (!passed) continue;
      int receivers = 0;
      Guard(*this, "clip event " + event.function,
            [&] { receivers = AnimationEventRegistry::Send(gameObject(), event.function, event.intParameter); });
      // Checked before FirstWarning, which would write to a destroyed object.
      if (!self) return false;
      if (receivers == 0 && FirstWarning("event:" + event.function)) {
        Log::Warning(fmt::format("Animator on {}: no component takes the clip event \"{}\" of {}", gameObject().name(),
                                 event.function, clip.source()));
      }
    }
  }
  return true;
}

bool Animator::Take(const AnimatorTransition& transition, const Handle<Animator>& self) {
  // Cleared before the exit callbacks, so a trigger set again by one of them is kept for a later
  // transition.
  for (const AnimatorCondition& c : transition.conditions) {
    if (mController->parameters()[c.parameter].type == Type::Trigger) mValues[c.parameter].b = false;
  }
  const AnimatorStateInfo leaving = InfoAt(mStateTime);
  // Indexing each time: a callback may destroy the animator, never its behaviours' list.
  for (size_t i = 0; i < mBehaviours[mState].size(); ++i) {
    Guard(*this, "state exit", [&] { mBehaviours[mState][i]->OnStateExit(*this, leaving); });
    if (!self) return false;
  }
  mState = transition.destination;
  mStateTime = 0.0;
  mPosePending = true;
  return Enter(self);
}

bool Animator::Enter(const Handle<Animator>& self) {
  mEntered = true;
  const AnimatorStateInfo entering = InfoAt(0.0);
  for (size_t i = 0; i < mBehaviours[mState].size(); ++i) {
    Guard(*this, "state enter", [&] { mBehaviours[mState][i]->OnStateEnter(*this, entering); });
    if (!self) return false;
  }
  // Fires the events at time 0, which the open start of AdvanceTo's range leaves out.
  return FireEvents(0.0, 0.0, true, self);
}

// --- posing the rig ---

void Animator::Bind() {
  mBound = true;
  const auto& states = mController->states();
  for (const AnimatorState& state : states) {
    auto& curves = mCurveTargets.emplace_back();
    auto& sprites = mSpriteTargets.emplace_back();
    // Failed lookups are stored as -1 instead of being skipped, so a position in the list still
    // matches the clip's curve or track when Pose walks both.
    for (const ClipCurve& curve : state.clip->curves()) {
      curves.push_back(BindTarget(state.clip->source(), curve.path, curve.property, false));
    }
    for (const SpriteTrack& track : state.clip->spriteTracks()) {
      sprites.push_back(BindTarget(state.clip->source(), track.path, ClipProperty::Color, true));
    }
  }
}

int Animator::BindTarget(const std::string& clip, const std::string& path, ClipProperty property, bool sprite) {
  Transform* part = path.empty() ? &transform() : transform().Find(path);
  SpriteRenderer* renderer = part ? part->gameObject().GetComponent<SpriteRenderer>() : nullptr;
  const bool needsRenderer = sprite || property == ClipProperty::Color;
  if (part == nullptr || (needsRenderer && renderer == nullptr)) {
    if (FirstWarning("path:" + clip + ":" + path)) {
      Log::Warning(fmt::format("Animator on {}: {} animates \"{}\", which {}", gameObject().name(), clip, path,
                               part ? "has no SpriteRenderer" : "is not under it"));
    }
    return -1;
  }
  // Shares one target between clips that animate the same property of the same part, so there is a
  // single rest value to go back to. Sprite swaps and color curves on one renderer remain separate
  // targets.
  for (size_t i = 0; i < mTargets.size(); ++i) {
    const Target& t = mTargets[i];
    if (t.transform.get() == part && t.sprite == sprite && (sprite || t.property == property)) return static_cast<int>(i);
  }
  Target target;
  target.transform = part;
  target.renderer = renderer;
  target.property = property;
  target.sprite = sprite;
  if (sprite) {
    target.restSprite = renderer->sprite();
  } else {
    // Saves just the components that Apply writes: x and y for position and scale, z for rotation.
    switch (property) {
      case ClipProperty::Position:
        target.rest[0] = part->localPosition().x;
        target.rest[1] = part->localPosition().y;
        break;
      case ClipProperty::Rotation: target.rest[0] = part->localEulerAngles().z; break;
      case ClipProperty::Scale:
        target.rest[0] = part->localScale().x;
        target.rest[1] = part->localScale().y;
        break;
      case ClipProperty::Color: {
        const Color& c = renderer->color();
        target.rest[0] = c.r;
        target.rest[1] = c.g;
        target.rest[2] = c.b;
        target.rest[3] = c.a;
        break;
      }
    }
  }
  mTargets.push_back(std::move(target));
  return static_cast<int>(mTargets.size()) - 1;
}

namespace {

// Reads the vector back and changes only the animated components: a part at (1, 2, 5) given 3 and
// 4 goes to (3, 4, 5) and keeps its z.
void Apply(Transform& part, SpriteRenderer* renderer, ClipProperty property, const float v[4]) {
  switch (property) {
    case ClipProperty::Position: {
      Vector3 p = part.localPosition();
      p.x = v[0];
      p.y = v[1];
      part.SetLocalPosition(p);
      break;
    }
    case ClipProperty::Rotation: {
      Vector3 e = part.localEulerAngles();
      e.z = v[0];
      part.SetLocalEulerAngles(e);
      break;
    }
    case ClipProperty::Scale: {
      Vector3 s = part.localScale();
      s.x = v[0];
      s.y = v[1];
      part.SetLocalScale(s);
      break;
    }
    case ClipProperty::Color:
      if (renderer != nullptr) renderer->SetColor({v[0], v[1], v[2], v[3]});
      break;
  }
}

}  // namespace

void Animator::RestorePose() {
  for (const Target& t : mTargets) {
    Transform* part = t.transform.get();
    if (part == nullptr) continue;
    if (t.sprite) {
      if (SpriteRenderer* r = t.renderer.get()) r->SetSprite(t.restSprite);
    } else {
      Apply(*part, t.renderer.get(), t.property, t.rest);
    }
  }
}

void Animator::Pose() {
  // Set by a transition. While one state plays on, parts that its clip leaves alone are not
  // written, so other code may move them.
  if (mPosePending) {
    RestorePose();  // the current clip then overwrites what it animates
    mPosePending = false;
  }
  const AnimationClip& clip = *mController->states()[mState].clip;
  const float t = clip.ClipTime(mStateTime);
  const std::vector<int>& curveTargets = mCurveTargets[mState];
  for (size_t i = 0; i < curveTargets.size(); ++i) {
    if (curveTargets[i] < 0) continue;
    const Target& target = mTargets[curveTargets[i]];
    Transform* part = target.transform.get();
    if (part == nullptr) continue;
    float v[4];
    AnimationClip::Sample(clip.curves()[i], t, v);
    Apply(*part, target.renderer.get(), target.property, v);
  }
  const std::vector<int>& spriteTargets = mSpriteTargets[mState];
  for (size_t i = 0; i < spriteTargets.size(); ++i) {
    if (spriteTargets[i] < 0) continue;
    if (SpriteRenderer* r = mTargets[spriteTargets[i]].renderer.get()) {
      r->SetSprite(AnimationClip::Sample(clip.spriteTracks()[i], t));
    }
  }
}

}  // namespace eng
