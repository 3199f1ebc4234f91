#pragma once

#include "engine/core/Component.h"

// On a boss's show-time banner: fades it in, holds it and fades it out over
// lifeSeconds of scaled time, then destroys it.
//
// Template field: "lifeSeconds" (5 by default).
class BossShowTimeBanner : public eng::Component {
 public:
  static constexpr float FADE_SECONDS = 0.4f;

  float lifeSeconds = 5.0f;

 protected:
  void ReadFields(const eng::PrefabFields& fields) override;
  void Start() override;
};
