#pragma once

#include "engine/core/Component.h"

namespace eng {

// Clips everything below its object to its rectangle, for drawing and for
// the pointer alike (the viewport of a scroll list).
class RectMask2D final : public Component {
 protected:
  void Awake() override;
};

}  // namespace eng
