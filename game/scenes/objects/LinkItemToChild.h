#pragma once

#include "engine/core/Component.h"

// A trigger area on a moving platform: whatever enters it rides along as a
// child of this object; whatever leaves it goes back to the scene root.
class LinkItemToChild : public eng::Component {
 protected:
  void OnTriggerEnter2D(eng::Collider2D& other) override;
  void OnTriggerExit2D(eng::Collider2D& other) override;
};
