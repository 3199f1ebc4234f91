#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Coroutine;
class GameObject;
class Text;
}  // namespace eng

// The count of waiting treasure boxes on the menu button, hidden at none.
// It follows the change event and, without one, refreshes every second of
// game time.
class TreasureBoxRedDot : public eng::Component {
 public:
  static constexpr float REFRESH_SECONDS = 1.0f;

  // Template settings (paths): "redDotRoot", "numTF".
  eng::Handle<eng::GameObject> redDotRoot;
  eng::Handle<eng::Text> numTF;

  void Refresh();

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Start() override;

 private:
  eng::Coroutine RefreshLoop();
};
