#pragma once

#include "engine/bt/TaskStatus.h"
#include "engine/core/Component.h"

// A timed second skill that runs over many frames: the tree starts it, ticks
// UpdateSkill until it reports Success, and tells it when its branch was left.
class BasicZombieSkill2AttackProxy : public eng::Component {
 public:
  virtual void StartRunSkill() {}
  virtual void OnSkillInterrupted() {}
  virtual bool IsCanRunSkill() { return false; }
  virtual eng::bt::TaskStatus UpdateSkill() { return eng::bt::TaskStatus::Failure; }
};
