/*
 * Passes a component's calls on to the shared world state: a change of the enabled flag goes to
 * the lifecycle, while routines and delayed calls go to the routine scheduler with this component
 * as their owner. Starting either needs an attached component whose destruction has not begun;
 * otherwise the caller gets id 0.
 */
#include "engine/core/Component.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Log.h"
#include "engine/core/RuntimeState.h"
#include "engine/core/Transform.h"

#include <fmt/format.h>

namespace eng {

namespace {
// name() returns a reference, so the empty name of an unattached component needs storage that
// outlives the call.
const std::string kNoName;
}  // namespace

Component::Component() = default;

Component::~Component() = default;

Transform& Component::transform() const { return mGameObject->transform(); }

const std::string& Component::name() const { return mGameObject ? mGameObject->name() : kNoName; }

bool Component::CompareTag(std::string_view tag) const { return mGameObject && mGameObject->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
  if (mEnabled == enabled) return;
  // The flag changes before the lifecycle is told, so a hook run from there already sees the new
  // value.
  mEnabled = enabled;
  RuntimeState& world = World();
  // Objects destroyed inside the scope are freed only when the outermost one ends, so this
  // component stays in memory even if a hook destroys it.
  RuntimeState::OpScope op(world);
  world.lifecycle().OnEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return mEnabled && mGameObject && mGameObject->activeInHierarchy(); }

CoroutineId Component::StartCoroutine(Coroutine routine) {
  if (mGameObject == nullptr || mDestroyStarted) {
    Log::Error(fmt::format("StartCoroutine: {} is not attached to a live object", RuntimeState::TypeName(*this)));
    return 0;
  }
  RuntimeState& world = World();
  RuntimeState::OpScope op(world);
  return world.routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(CoroutineId id) {
  // 0 is what a refused StartCoroutine returns, so stopping it does nothing.
  if (id == 0) return;
  RuntimeState& world = World();
  RuntimeState::OpScope op(world);
  world.routines().Stop(*this, id);
}

void Component::StopAllCoroutines() {
  RuntimeState& world = World();
  RuntimeState::OpScope op(world);
  world.routines().StopRoutinesOf(*this);
}

InvokeId Component::Invoke(std::function<void()> fn, float delay, TimeBase base, std::string name) {
  if (mGameObject == nullptr || mDestroyStarted) return 0;
  // A single call is the repeating form with a zero rate and the repeat flag off.
  return World().routines().Invoke(*this, std::move(fn), delay, 0.0f, false, base, std::move(name));
}

InvokeId Component::InvokeRepeating(std::function<void()> fn, float delay, float rate, TimeBase base,
                                    std::string name) {
  if (mGameObject == nullptr || mDestroyStarted) return 0;
  return World().routines().Invoke(*this, std::move(fn), delay, rate, true, base, std::move(name));
}

void Component::CancelInvoke() { World().routines().CancelInvokes(*this); }

void Component::CancelInvoke(std::string_view name) { World().routines().CancelInvoke(*this, name); }

void Component::CancelInvoke(InvokeId id) { World().routines().CancelInvoke(*this, id); }

bool Component::IsInvoking() const { return World().routines().IsInvoking(*this); }

bool Component::IsInvoking(std::string_view name) const { return World().routines().IsInvoking(*this, name); }

void Component::ReadFields(const PrefabFields& fields) { (void)fields; }

}  // namespace eng
