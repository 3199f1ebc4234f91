#pragma once

#include "engine/core/Component.h"

// The single-player edition mark kept for the layouts that carry it; it has
// no behaviour.
class DanJiSwitchIcon : public eng::Component {};
