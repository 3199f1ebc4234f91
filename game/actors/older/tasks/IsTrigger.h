#pragma once

#include "engine/bt/Conditional.h"
#include "engine/bt/Shared.h"

namespace older {

// Success while the trigger is set; a trigger seen set is put back to false
// by the evaluation one frame later, so every reader of that frame sees it.
class IsTrigger : public eng::bt::Conditional {
 public:
  eng::bt::Shared<bool> trigger;

  eng::bt::TaskStatus OnUpdate() override;

 private:
  int mSeenFrame = -1;
};

}  // namespace older
