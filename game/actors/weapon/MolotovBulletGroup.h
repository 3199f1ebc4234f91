#pragma once

#include "engine/core/Handle.h"
#include "game/data/rules/GameLogicUtils.h"
#include "game/scenes/fx/QFExplosion2D.h"

#include <string>

namespace eng {
class GameObject;
}

// A burst of fire fragments (children with a rigid body and a MolotovBullet).
// Set attacker (and, to burn another side, hitActorTag) after taking the
// burst from its pool, then call Explode: every fragment gets them, flies
// apart and lights a fire where it touches a "Wall". The burst goes back to
// its pool once every fragment has finished.
//
// Template fields: those of QFExplosion2D ("explosionPoint", "force",
// "isNotUseObjectPool").
class MolotovBulletGroup : public QFExplosion2D {
 public:
  // The tag a fire lit against the enemies of an area hit of hitType should
  // burn; "" for ALL (the fire templates' own tag is kept).
  static std::string TagHurtBy(GameLogicUtils::HIT_TYPE hitType);

  // Written into every hit of the fires this burst lights; may be absent.
  eng::Handle<eng::GameObject> attacker;
  // When not empty, the tag the lit fires hurt instead of their template's.
  std::string hitActorTag;

 void OnRestore() override;

 protected:
  void DoExplode() override;
};
