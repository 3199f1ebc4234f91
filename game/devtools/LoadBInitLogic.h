#pragma once

#include "engine/core/Component.h"

// The second test scene's script: logs every frame.
class LoadBInitLogic : public eng::Component {
 protected:
  void Update() override;
};
