#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Coroutine;
class GameObject;
}  // namespace eng

// A mark of the shop's free video offer for buttons other than the shop
// button, checked every 0.5 s of game time.
class IADShopBtnCheck : public eng::Component {
 public:
  static constexpr float REFRESH_SECONDS = 0.5f;

  // Template setting: "freeDiamondGo" (path of the mark).
  eng::Handle<eng::GameObject> freeDiamondGo;

  void Refresh();
  // Recomputes the offer and shows mark exactly when it is available.
  static void RefreshMark(const eng::Handle<eng::GameObject>& mark);

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Start() override;

 private:
  eng::Coroutine RefreshLoop();
};
