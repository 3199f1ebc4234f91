/*
 * Stateless helpers that turn layer names into a ray mask, an actor's scale and row into a facing,
 * and a ray result into an object.
 */
#include "game/actors/zombie/Skill2Utils.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/actors/BDUtils.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaActorAttributeData.h"
#include "game/framework/QFAttribute.h"

uint32_t Skill2Utils::CheckAroundMask() {
  uint32_t mask = 0;
  for (const char* name : {GlobalConfig::LAYER_ITEM_PHYSIC_BLOCK, GlobalConfig::LAYER_STATIC_PHYSIC_BLOCK,
                           GlobalConfig::LAYER_ACTOR}) {
    // A name without a layer gives a negative index, which cannot be a bit position, so it is left
    // out of the mask.
    const int layer = eng::LayerMask::NameToLayer(name);
    if (layer >= 0) QFAttribute::SetAttribute(mask, layer);
  }
  return mask;
}

// A missing holder or attribute row counts as artwork drawn facing right.
eng::Vector2 Skill2Utils::FaceDir(const eng::Transform& actor, const ZombieObjectHolder* holder) {
  const int originalFaceTo = holder != nullptr && holder->metaActorProperty != nullptr
                                 ? holder->metaActorProperty->originalFaceTo
                                 : MetaActorAttributeData::RIGHT;
  return BDUtils::GetCurrentFaceDirV2(actor, originalFaceTo);
}

// A ray that met nothing has no collider and yields null, so callers must check.
eng::GameObject* Skill2Utils::HitObject(const eng::RaycastHit2D& hit) {
  return hit.collider() != nullptr ? &hit.collider()->gameObject() : nullptr;
}
