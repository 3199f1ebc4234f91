#pragma once

#include "engine/core/Component.h"

// A pooled effect (blood spatter, body burst) that goes back to its pool a
// fixed time after it was taken out.
//
// Template field: "seconds".
class ActorFxLifetime final : public eng::Component {
 public:
  float seconds = 0.6f;

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  float mAge = 0.0f;
};
