#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <vector>

namespace eng {
class SpriteRenderer;
}
class ActorBTObjectHolderBasic;
class HitInfoData;

// Base of the components that take an actor's hits: the hit effects (sound,
// pooled blood spatter and hit number, a red flash of every sprite).
class ActorBeatenProxyBase : public eng::Component {
 public:
  static constexpr float FLASH_LEG_SECONDS = 0.1f;
  static constexpr const char* BEATEN_FX = "Beaten_01";

  virtual void OnReceiveHitInfo(const std::shared_ptr<HitInfoData>& hit) { (void)hit; }

  void PlayBetanRegularEffect(int value, bool isCriticalHit);
  void PlayHitNumFX(int value, bool isCriticalHit);
  void PlayBloodChangeEffect();

  bool isFlashing() const { return mFlashTime >= 0.0f; }
  const eng::Color& currentColor() const { return mCurrentColor; }

 protected:
  // Keeps the holder and collects every sprite under the actor.
  void DoInitializeBasic(ActorBTObjectHolderBasic& holder);
  void Update() override;

  eng::Color mCurrentColor = eng::Color::white();
  std::vector<eng::Handle<eng::SpriteRenderer>> mAllChildSpArray;
  ActorBTObjectHolderBasic* mObjectHolderBasic = nullptr;  // on the same object

 private:
  void WriteColor(const eng::Color& color);

  float mFlashTime = -1.0f;
};
