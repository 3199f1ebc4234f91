#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Coroutine;
class GameObject;
}  // namespace eng

// The shop button: opens "ShopDialog" on the supplies tab inside a run and
// on the diamond tab outside, and marks when the shop's free video offer is
// available (checked every 0.5 s of game time).
class InGameShopBtn : public eng::Component {
 public:
  static constexpr float REFRESH_SECONDS = 0.5f;

  // Template settings: "isInGame" (bool), "freeDiamondGo" (path); a Button
  // on the same object calls OnClickShopBtn.
  bool isInGame = false;
  eng::Handle<eng::GameObject> freeDiamondGo;

  void Refresh();
  void OnClickShopBtn();

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Start() override;

 private:
  eng::Coroutine RefreshLoop();
};
