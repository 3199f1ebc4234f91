/*
 * Turns two bus events, a tapped weapon icon and a changed weapon in use, into the same command
 * for the brain. The command carries no weapon; the tap handler records the chosen slot in the
 * player record instead. Dispose must run before this object goes away, since both subscriptions
 * point at it.
 */
#include "game/actors/player/PlayerBrainHandleChangeWeapon.h"

#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/actors/tasks/player/PlayerBrainBD.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"

#include <memory>

namespace {

void PushChangeWeapon(PlayerBrainBD& brain) {
  auto command = std::make_shared<PlayerCommandArgBD>();
  command->commandType = PlayerCommandArgBD::COMMAND_TYPE::CHANGE_WEAPON;
  brain.PushNewCommand(command, true);
}

}  // namespace

void PlayerBrainHandleChangeWeapon::Initialize(PlayerBrainBD& brain) {
  mBrain = &brain;
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.AddListener(NotifyConfig::GAME_TAP_UI_WEAPON_ICON, this, &PlayerBrainHandleChangeWeapon::OnTapWeaponIcon);
  bus.AddListener(NotifyConfig::PLAYER_VO_USE_WEAPON_CHANGE, this, &PlayerBrainHandleChangeWeapon::OnUseWeaponChange);
}

void PlayerBrainHandleChangeWeapon::Dispose() {
  if (mBrain == nullptr) return;
  // Cleared first, so a second Dispose returns early and a late event finds no brain.
  mBrain = nullptr;
  if (!QuillframeFacade::IsCreated()) return;
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.RemoveListener(NotifyConfig::GAME_TAP_UI_WEAPON_ICON, this, &PlayerBrainHandleChangeWeapon::OnTapWeaponIcon);
  bus.RemoveListener(NotifyConfig::PLAYER_VO_USE_WEAPON_CHANGE, this,
                     &PlayerBrainHandleChangeWeapon::OnUseWeaponChange);
}

void PlayerBrainHandleChangeWeapon::OnTapWeaponIcon(int index) {
  PlayerVo* player = VoManger::instance().playerVo.get();
  // Tapping the slot that is already selected pushes nothing.
  if (mBrain == nullptr || player == nullptr || index == player->selectWeaponIndex) return;
  // Written before the push, so the new slot is in place by the time the command is handled.
  player->selectWeaponIndex = index;
  PushChangeWeapon(*mBrain);
}

void PlayerBrainHandleChangeWeapon::OnUseWeaponChange() {
  if (mBrain != nullptr) PushChangeWeapon(*mBrain);
}
