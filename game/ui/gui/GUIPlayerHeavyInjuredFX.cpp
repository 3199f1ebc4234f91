/*
 * Compares the player's blood with the threshold each frame and writes to the Animator only when
 * the answer changes.
 */
#include "game/ui/gui/GUIPlayerHeavyInjuredFX.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"

bool GUIPlayerHeavyInjuredFX::IsInjured(int currentBlood, int maxBlood) {
  // A dead player is not injured, and a zero maximum never reaches the division. 20 of 100 counts,
  // 21 does not.
  if (currentBlood <= 0 || maxBlood <= 0) return false;
  return static_cast<float>(currentBlood) / static_cast<float>(maxBlood) <= INJURED_PERCENT;
}

void GUIPlayerHeavyInjuredFX::Start() {
  // Writes once so the Animator and isShow agree before Update compares.
  isShow = false;
  Write();
}

void GUIPlayerHeavyInjuredFX::Update() {
  const PlayerVo* player = VoManger::instance().playerVo.get();
  if (!player) return;
  const bool injured = IsInjured(player->property.currentBlood, player->property.maxBlood);
  if (injured == isShow) return;
  isShow = injured;
  Write();
}

void GUIPlayerHeavyInjuredFX::Write() {
  if (auto* animator = gameObject().GetComponent<eng::Animator>()) animator->SetBool("isShow", isShow);
}
