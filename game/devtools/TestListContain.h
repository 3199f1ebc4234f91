#pragma once

#include "engine/core/Component.h"

// Logs whether a list of tiles contains (1,2): tiles compare by x and y.
class TestListContain : public eng::Component {
 public:
  static bool IsListContainTile();

 protected:
  void Start() override;
};
