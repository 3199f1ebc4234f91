#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace eng {
class SpriteRenderer;
}

// Flashes a world object grey and back to white when tapped.
class ItemClickEffect : public eng::Component {
 public:
  static constexpr float FLASH_TIME = 0.3f;

  void PlayClickEffect();

  const eng::Color& currentColor() const { return mCurrentColor; }

 protected:
  void Start() override;

 private:
  void Apply();

  std::vector<eng::Handle<eng::SpriteRenderer>> mAllChildSpArray;
  eng::Color mCurrentColor = eng::Color::white();
};
