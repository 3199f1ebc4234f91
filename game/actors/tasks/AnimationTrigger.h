#pragma once

#include "game/actors/tasks/AnimationTriggerBD.h"

// The older trees' name for AnimationTriggerBD; the same behaviour.
class AnimationTrigger : public AnimationTriggerBD {};
