/*
 * Lookups through the holder and its current command that accept null at each step, so a task can
 * test one result, plus helpers for layer masks and facing.
 */
#include "game/actors/tasks/zombie/ZombieTaskUtils.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "game/actors/BDUtils.h"
#include "game/actors/zombie/ZombieCommandArgBD.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/data/config/MetaActorAttributeData.h"

std::shared_ptr<ZombieCommandArgBD> ZombieTaskUtils::Command(const ZombieObjectHolder* holder) {
  return holder != nullptr ? holder->CurrentCommand() : nullptr;
}

eng::GameObject* ZombieTaskUtils::Target(const ZombieObjectHolder* holder, BDConfig::ZOMBIE_TARGET_TYPE type) {
  auto command = Command(holder);
  return command ? command->GetTargetByType(type) : nullptr;
}

uint32_t ZombieTaskUtils::Mask(const std::vector<std::string>& layerNames) {
  uint32_t mask = 0;
  for (const std::string& name : layerNames) {
    const int layer = eng::LayerMask::NameToLayer(name);
    // A negative layer is skipped, since shifting by it is undefined. Layers 3 and 5 give 8 + 32 =
    // 40.
    if (layer >= 0) mask |= 1u << layer;
  }
  return mask;
}

float ZombieTaskUtils::FaceSign(const ZombieObjectHolder& holder) {
  // An actor without properties is treated as one that originally faces right.
  const int faceTo =
      holder.metaActorProperty != nullptr ? holder.metaActorProperty->originalFaceTo : MetaActorAttributeData::RIGHT;
  // A direction whose x is exactly 0 counts as left, so the result is never 0 and can be used as a
  // factor.
  return BDUtils::GetCurrentFaceDirV2(holder.transform(), faceTo).x > 0.0f ? 1.0f : -1.0f;
}
