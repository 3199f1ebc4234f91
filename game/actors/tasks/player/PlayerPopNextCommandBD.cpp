/*
 * Moves the tree on to its next command. OnUpdate pops from the brain, falls back to a reusable
 * idle command, hands the result to the player's holder and attaches the weapon selected at that
 * moment. The weapon kind then goes into a shared variable for the tree to read. Success is
 * returned in every case.
 */
#include "game/actors/tasks/player/PlayerPopNextCommandBD.h"

#include "engine/core/Log.h"
#include "game/actors/player/ItemResourcePath.h"
#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/actors/player/PlayerObjectHolder.h"
#include "game/actors/tasks/player/PlayerBrainBD.h"
#include "game/data/config/MetaWeaponInfo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFResource.h"
#include "game/framework/QuillframeFacade.h"

using eng::bt::TaskStatus;

namespace {

std::shared_ptr<MetaWeaponInfo> HandsMeta() {
  return QuillframeFacade::RES().GetRes<MetaWeaponInfo>(MetaWeaponInfo::GetHandMetaPath());
}

}  // namespace

std::shared_ptr<MetaWeaponInfo> PlayerPopNextCommandBD::LoadSelectedWeaponMeta() {
  PlayerVo* player = VoManger::instance().playerVo.get();
  if (player == nullptr) return HandsMeta();
  const int index = player->selectWeaponIndex;
  // The index is checked against the slot count before it is used on weaponList; a negative one or
  // one equal to WEAPON_SLOT_NUM means bare hands.
  if (index < 0 || index >= PlayerVo::WEAPON_SLOT_NUM) return HandsMeta();
  const auto& item = player->weaponList[static_cast<size_t>(index)];
  if (!item) return HandsMeta();
  std::shared_ptr<MetaWeaponInfo> meta;
  // The path is optional, so an item without one skips the load and falls through to the warning
  // below.
  if (auto path = ItemResourcePath::WeaponMeta(item->metaID)) meta = QuillframeFacade::RES().GetRes<MetaWeaponInfo>(*path);
  if (meta) return meta;
  eng::Log::Warning("PlayerPopNextCommandBD: no weapon record for " + item->metaID + ", bare hands");
  return HandsMeta();
}

void PlayerPopNextCommandBD::OnAwake() {
  mObjectHolder = GetComponent<PlayerObjectHolder>();
  idelCommandArg = std::make_shared<PlayerCommandArgBD>();
  idelCommandArg->commandType = PlayerCommandArgBD::COMMAND_TYPE::IDEL;
}

TaskStatus PlayerPopNextCommandBD::OnUpdate() {
  std::shared_ptr<PlayerCommandArgBD> next = brain ? brain->PopAndRunNextCommand() : nullptr;
  // Covers an unset brain as well as an empty stack, so next is not null from here on.
  if (!next) next = idelCommandArg;
  if (mObjectHolder != nullptr) mObjectHolder->SetCurrentCommand(next);
  // Loaded on every pop, so a command resumed after a weapon change gets the new weapon and not
  // the one it started with.
  next->weaponMeta = LoadSelectedWeaponMeta();
  weaponType.SetValue(next->weaponMeta ? static_cast<int>(next->weaponMeta->weaponType) : 0);
  return TaskStatus::Success;
}
