#pragma once

#include "engine/bt/Task.h"

namespace eng::bt {

// A leaf that does something.
class Action : public Task {};

}  // namespace eng::bt
