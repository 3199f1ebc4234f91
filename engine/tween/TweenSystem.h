#pragma once

#include <memory>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/tween/Ease.h"

namespace eng {

class Object;
class Tween;

// Runs every tween once a frame in the tween slot (after LateUpdate), on
// scaled or unscaled frame time. Tweens made during the pass (from a
// callback) first run in the next frame; tweens killed during the pass are
// skipped from then on. A tween whose getter or setter throws is logged as an
// error and killed; the pass goes on.
class TweenSystem final : public FrameSystem {
 public:
  // Kills what is left, silently.
  ~TweenSystem() override;

  void OnTweens() override;

  // Called by the tween factories.
  void Add(std::shared_ptr<Tween> tween);

  // Kills every tween bound to target (or to a component of it when it is a
  // GameObject), inside sequences too. Returns how many were killed.
  int Kill(const Object* target, bool complete);
  void KillAll(bool complete);
  bool IsTweening(const Object* target) const;
  // Tweens still alive outside sequences (a sequence counts once).
  int activeCount() const;

  // Ease of new tweens (sequences always start Linear).
  Ease defaultEase() const { return mDefaultEase; }
  void SetDefaultEase(Ease ease) { mDefaultEase = ease; }

 private:
  // Lets go of dead tweens and of those taken into sequences.
  void Prune();

  std::vector<std::shared_ptr<Tween>> mTweens;  // creation order
  int mBusy = 0;                                // passes over mTweens under way (callbacks can nest them)
  Ease mDefaultEase = Ease::OutQuad;
};

}  // namespace eng
