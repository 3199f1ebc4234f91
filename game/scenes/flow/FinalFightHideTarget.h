#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class GameObject;
}

// Hides an object of the final-fight scene when the fight begins.
// Template field: "target" (path; this object when left out).
class FinalFightHideTarget : public eng::Component {
 public:
  eng::Handle<eng::GameObject> target;

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnFinalFightStart();

  bool mIsListening = false;
};
