#pragma once

#include "engine/core/Component.h"

// Kept for the scenes that carry it; its start and per-frame steps do nothing.
class AnnounceBtn : public eng::Component {
 protected:
  void Start() override {}
  void Update() override {}
};
