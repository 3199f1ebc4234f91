#include "game/actors/older/tasks/IsTrigger.h"

#include "engine/core/Time.h"

namespace older {

eng::bt::TaskStatus IsTrigger::OnUpdate() {
  const int frame = eng::Time::frameCount();
  if (mSeenFrame >= 0 && frame != mSeenFrame) {
    // Only the frame right after: a later set is a new trigger, not the one seen.
    if (frame == mSeenFrame + 1) trigger.SetValue(false);
    mSeenFrame = -1;
  }
  if (!trigger.ValueOr(false)) return eng::bt::TaskStatus::Failure;
  if (mSeenFrame < 0) mSeenFrame = frame;
  return eng::bt::TaskStatus::Success;
}

}  // namespace older
