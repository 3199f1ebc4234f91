/*
 * Writes the names of layers 8 to 12 into the engine's layer table, taking them from GlobalConfig
 * so that they are spelled in one place, and switches off collision of the actor layer with
 * itself.
 */
#include "game/scenes/flow/GameLayers.h"

#include "engine/core/LayerMask.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/data/config/GlobalConfig.h"

void GameLayers::Register() {
  eng::LayerMask::SetLayerName(STATIC_PHYSIC_BLOCK, GlobalConfig::LAYER_STATIC_PHYSIC_BLOCK);
  eng::LayerMask::SetLayerName(ITEM_PHYSIC_BLOCK, GlobalConfig::LAYER_ITEM_PHYSIC_BLOCK);
  eng::LayerMask::SetLayerName(ACTOR, GlobalConfig::LAYER_ACTOR);
  eng::LayerMask::SetLayerName(SPECIAL, GlobalConfig::LAYER_SPECIAL);
  eng::LayerMask::SetLayerName(EFFECT, GlobalConfig::LAYER_EFFECT);
  // Actors walk through each other; they meet only through attacks.
  eng::Physics2D::IgnoreLayerCollision(ACTOR, ACTOR);
}
