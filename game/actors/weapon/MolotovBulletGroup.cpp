/*
 * Copies the burst's attacker and tag into its fragments as it explodes, so both must be set
 * before Explode; a later change does not reach fragments already launched.
 */
#include "game/actors/weapon/MolotovBulletGroup.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/actors/weapon/MolotovBullet.h"
#include "game/data/config/GlobalConfig.h"

std::string MolotovBulletGroup::TagHurtBy(GameLogicUtils::HIT_TYPE hitType) {
  switch (hitType) {
    case GameLogicUtils::HIT_TYPE::GOOD_MAN:
      return GlobalConfig::TAG_GOOD_GUY;
    case GameLogicUtils::HIT_TYPE::BAD_MAN:
      return GlobalConfig::TAG_BAD_GUY;
    case GameLogicUtils::HIT_TYPE::ALL:
      // No single tag covers both sides, so this case ends at the empty string below.
      break;
  }
  return {};
}

// A burst from the pool serves its new taker only.
void MolotovBulletGroup::OnRestore() {
  attacker = nullptr;
  hitActorTag.clear();
}

void MolotovBulletGroup::DoExplode() {
  for (const auto& body : mAllSubRig2dChildArray) {
    if (!body) continue;
    // Bodies without a MolotovBullet are passed over and get no launch.
    if (auto* fragment = body->gameObject().GetComponent<MolotovBullet>()) fragment->Launch(attacker.get(), hitActorTag);
  }
}
