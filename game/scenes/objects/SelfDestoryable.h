#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
#include "game/framework/QFRecyclableObject.h"

#include <array>
#include <string_view>

namespace eng {
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng

// An effect or debris object that removes itself: on an animation event
// (CallToDestory), once its body sleeps (fading out over 0.5 s first), or
// once its particles are gone. Pooled objects go back to their pool,
// others are destroyed; each activation removes it at most once.
//
// Template fields: "isUseObjectPool", "target" (path of the object removed;
// the object itself when empty), "type" ("ANIMTION_CALL", "PHYISC_2D_SLEEP",
// "PARTICLE").
class SelfDestoryable : public QFRecyclableObject {
 public:
  enum class TYPE { ANIMTION_CALL = 0, PHYISC_2D_SLEEP = 1, PARTICLE = 2 };
  static constexpr std::array<std::string_view, 3> TYPE_NAMES{"ANIMTION_CALL", "PHYISC_2D_SLEEP", "PARTICLE"};
  static constexpr float FADE_SECONDS = 0.5f;
  static constexpr float ALIVE_CHECK_SECONDS = 0.5f;

  void ReadFields(const eng::PrefabFields& fields) override;

  void Initialize() override;
  void OnRestore() override;
  void OnRecyle() override;

  // Animation-event entry: the removal.
  void CallToDestory();

  bool isUseObjectPool = false;
  eng::Handle<eng::GameObject> target;
  TYPE type = TYPE::ANIMTION_CALL;

 protected:
  void FixedUpdate() override;

 private:
  eng::Coroutine AliveCheck();
  bool IsParticleAlive() const;
  void Remove();
  void FinishRemove(bool resetVelocity);

  eng::Handle<eng::ParticleSystem> mFX;
  eng::Handle<eng::Rigidbody2D> mRig2D;
  eng::Handle<eng::SpriteRenderer> mSp;
  bool mIsRemoving = false;  // this activation's removal has begun
  bool mWarnedNoRig = false;
};
