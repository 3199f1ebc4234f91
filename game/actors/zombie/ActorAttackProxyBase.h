#pragma once

#include "engine/core/Component.h"

class IAttackableObject;

// What an attack of a zombie, boss or NPC is. The tree decides when, and
// which of the two; Initialize runs when the component wakes.
class ActorAttackProxyBase : public eng::Component {
 public:
  virtual void Initialize() {}
  virtual void NormalAttack(IAttackableObject* target) { (void)target; }
  virtual void SkillAttack(IAttackableObject* target) { (void)target; }

 protected:
  void Awake() override { Initialize(); }
};
