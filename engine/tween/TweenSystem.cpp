/*
 * Holds the engine's tweens in one list and steps, kills or counts them. Every walk that can run
 * callbacks raises mBusy, fixes its count first and copies each shared pointer, so a callback may
 * add tweens, kill them or start a nested walk without upsetting it. Entries leave the list only
 * in Prune, once no walk is under way.
 */
#include "engine/tween/TweenSystem.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace eng {

namespace {

// Runs fn on the tween; a throwing getter or setter kills that tween only.
template <class Fn>
void Guard(Tween& tween, Fn&& fn) {
  try {
    fn();
    return;
  } catch (const std::exception& e) {
    Log::Error(std::string("Tween stopped: ") + e.what());
  } catch (...) {
    Log::Error("Tween stopped: unknown exception");
  }
  // Killed without complete, so the driver that has just thrown is not asked for an end value.
  tween.Kill();
}

}  // namespace

TweenSystem::~TweenSystem() {
  for (auto& tween : mTweens) {
    // A tween taken into a sequence since the last Prune can still be listed here; it is left to
    // its sequence.
    if (tween->mInSequence) continue;
    tween->MarkKilled();
    tween->ReleaseCallbacks();
  }
}

void TweenSystem::Add(std::shared_ptr<Tween> tween) { mTweens.push_back(std::move(tween)); }

void TweenSystem::OnTweens() {
  const float scaled = Time::deltaTime();
  const float unscaled = Time::unscaledDeltaTime();
  ++mBusy;
  // Tweens added by callbacks are appended past count and wait for the next frame.
  const size_t count = mTweens.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<Tween> tween = mTweens[i];  // a copy: Add may reallocate
    Guard(*tween, [&] { tween->Tick(scaled, unscaled); });
  }
  --mBusy;
  Prune();
}

int TweenSystem::Kill(const Object* target, bool complete) {
  if (target == nullptr) return 0;
  int killed = 0;
  ++mBusy;
  const size_t count = mTweens.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<Tween> tween = mTweens[i];
    if (!tween->IsActive() || tween->mInSequence || !tween->HasTweensBoundTo(target)) continue;
    // Counted before the kill runs, so a tween that throws while jumping to its end is still
    // counted.
    ++killed;
    Guard(*tween, [&] { tween->KillBoundTo(target, complete); });
  }
  --mBusy;
  Prune();
  return killed;
}

void TweenSystem::KillAll(bool complete) {
  ++mBusy;
  const size_t count = mTweens.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<Tween> tween = mTweens[i];
    if (!tween->IsActive() || tween->mInSequence) continue;
    Guard(*tween, [&] { tween->Kill(complete); });
  }
  --mBusy;
  Prune();
}

bool TweenSystem::IsTweening(const Object* target) const {
  if (target == nullptr) return false;
  for (const auto& tween : mTweens) {
    if (tween->IsActive() && !tween->mInSequence && tween->HasTweensBoundTo(target)) return true;
  }
  return false;
}

int TweenSystem::activeCount() const {
  int n = 0;
  for (const auto& tween : mTweens) n += tween->IsActive() && !tween->mInSequence ? 1 : 0;
  return n;
}

void TweenSystem::Prune() {
  // Erasing would shift the indices of an outer walk. When a callback in OnTweens calls Kill,
  // mBusy goes 1, 2, 1 and the inner Prune returns here; the outer one, at 0, does the erasing.
  if (mBusy > 0) return;  // someone up the stack is walking the list
  std::erase_if(mTweens, [](const std::shared_ptr<Tween>& tween) {
    if (tween->mInSequence) return true;  // its sequence holds it now
    if (!tween->IsActive()) {
      tween->ReleaseCallbacks();
      return true;
    }
    return false;
  });
}

}  // namespace eng
