/*
 * Polls the player's bag for the ammunition of the bound weapon and writes the count into the
 * label, so no change event is needed.
 */
#include "game/actors/player/GunBulletIconCp.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextRenderer.h"
#include "game/data/config/MetaWeaponInfo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"

#include <string>

void GunBulletIconCp::Initialize(std::shared_ptr<MetaWeaponInfo> weapon) {
  mWeapon = std::move(weapon);
  // Fills the label at once instead of leaving the old text until the next frame.
  Update();
}

void GunBulletIconCp::Update() {
  auto* label = GetComponent<eng::TextRenderer>();
  if (label == nullptr) return;
  const PlayerVo* player = VoManger::instance().playerVo.get();
  // Also covers the time before a player record exists.
  if (!mWeapon || player == nullptr) {
    label->SetText("");
    return;
  }
  const int count = player->GetBagNoDurabilityItemNumByMetaID(mWeapon->bulletMetaID);
  label->SetText(count <= 0 ? "<color=red>" + std::to_string(count) + "</color>" : std::to_string(count));
}
