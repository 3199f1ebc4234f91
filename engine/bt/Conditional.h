#pragma once

#include "engine/bt/Task.h"

namespace eng::bt {

// A leaf that tests something. Under a composite with an abort type its
// OnUpdate is called again every tick (without OnStart or OnEnd) to see
// whether its result changed.
class Conditional : public Task {};

}  // namespace eng::bt
