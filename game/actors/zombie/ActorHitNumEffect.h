#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

#include <string>

// The floating hit number on a pooled effect object: the miss text or the
// red damage, grown, risen and faded out, then back to its pool.
class ActorHitNumEffect final : public eng::Component {
 public:
  static constexpr float TOTAL_SECONDS = 0.9f;

  void PlayEffect(int value, bool isCriticalHit);

  // The rich text shown for a hit of value.
  static std::string TextFor(int value);
  const std::string& text() const { return mText; }

 protected:
  void Update() override;

 private:
  std::string mText;
  float mTime = -1.0f;
  bool mIsCritical = false;
  eng::Vector3 mStart;
};
