#pragma once

#include "engine/core/Component.h"

// Where the final fight is offered: each time the player walks into its
// area, while the fight is open and not running, the final talk shows with
// its finish action (the confirmation that starts the fight). Needs a
// trigger collider on its object.
class AirportFinalTalkTrigger : public eng::Component {
 public:
  static constexpr const char* TALK_ID = "Dialogue010";

 protected:
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};
