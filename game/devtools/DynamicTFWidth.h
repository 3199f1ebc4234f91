#pragma once

#include "engine/core/Component.h"

// Logs the corners of its label's text bounds when it starts.
class DynamicTFWidth : public eng::Component {
 protected:
  void Start() override;
};
