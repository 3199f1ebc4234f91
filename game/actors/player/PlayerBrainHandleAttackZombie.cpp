/*
 * Listens for enemy taps on the bus and pushes an attack command to the brain. Initialize and
 * Dispose must be paired, because the bus is given this object's address.
 */
#include "game/actors/player/PlayerBrainHandleAttackZombie.h"

#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/actors/tasks/player/PlayerBrainBD.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"

#include <memory>

void PlayerBrainHandleAttackZombie::Initialize(PlayerBrainBD& brain) {
  mBrain = &brain;
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::GAME_TAP_ON_ENEMEY, this,
                                         &PlayerBrainHandleAttackZombie::OnTapEnemy);
}

void PlayerBrainHandleAttackZombie::Dispose() {
  if (mBrain == nullptr) return;
  mBrain = nullptr;
  // The facade may already be gone at shutdown, and then there is no bus to unsubscribe from.
  if (!QuillframeFacade::IsCreated()) return;
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::GAME_TAP_ON_ENEMEY, this,
                                            &PlayerBrainHandleAttackZombie::OnTapEnemy);
}

void PlayerBrainHandleAttackZombie::OnTapEnemy(eng::GameObject* target) {
  // Tapping the same enemy again would only repeat the order. The search handler clears
  // mLastClickObject, so after an explore tap that enemy can be attacked again.
  if (mBrain == nullptr || target == nullptr || mBrain->mLastClickObject.get() == target) return;
  mBrain->mLastClickObject = target;
  auto command = std::make_shared<PlayerCommandArgBD>();
  command->commandType = PlayerCommandArgBD::COMMAND_TYPE::ATTACK;
  command->targetKind = PlayerCommandArgBD::TARGET_KIND::ATTACK;
  command->currentAttackTarget = target;
  mBrain->PushNewCommand(command, false);
}
