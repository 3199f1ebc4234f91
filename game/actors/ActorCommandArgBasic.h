#pragma once

#include "engine/core/Vector3.h"

// Base of the command records the current trees work on.
class ActorCommandArgBasic {
 public:
  virtual ~ActorCommandArgBasic() = default;

  // Where the command aims.
  virtual eng::Vector3 TargetPosV3() const = 0;
  // The command still has a valid target.
  virtual bool IsHaveCommandTarget() const = 0;
};
