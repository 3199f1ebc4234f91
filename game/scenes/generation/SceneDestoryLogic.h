#pragma once

#include "engine/core/Component.h"

// Takes the current building's discovered rate when its scene ends.
class SceneDestoryLogic : public eng::Component {
 protected:
  void OnDestroy() override;
};
