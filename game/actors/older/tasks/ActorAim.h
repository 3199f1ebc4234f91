#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "game/actors/BDConfig.h"

#include <optional>

namespace older {

// The x an actor heads for: the target object's, or the point's for AIM_TYPE POS;
// none for TARGET without a live object.
std::optional<float> AimX(BDConfig::AIM_TYPE type, const eng::Handle<eng::GameObject>& target, eng::Vector2 point);

}  // namespace older
