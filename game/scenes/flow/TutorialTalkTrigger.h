#pragma once

#include "engine/core/Component.h"

#include <string>

// An area of the tutorial building that shows a talk (without its finish
// action) the first time the player walks into it, then removes itself.
// Anyone else entering is ignored. Needs a trigger collider on its object.
// Template field: "talkeKey" (dialogue id).
class TutorialTalkTrigger : public eng::Component {
 public:
  std::string talkeKey;

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void OnTriggerEnter2D(eng::Collider2D& other) override;

 private:
  bool mIsShown = false;
};
