/*
 * Turns a tap on an explorable object into a command to walk to it and search it. The tapped
 * object supplies the place to go, and its IInteractiveable component supplies the distance to
 * stop at.
 */
#include "game/actors/player/PlayerBrainHandleSearchItem.h"

#include "game/actors/IInteractiveable.h"
#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/actors/tasks/player/PlayerBrainBD.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"

#include <memory>

void PlayerBrainHandleSearchItem::Initialize(PlayerBrainBD& brain) {
  mBrain = &brain;
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::GAME_TAP_ON_EXPLORE_ITEM, this,
                                         &PlayerBrainHandleSearchItem::OnTapExploreItem);
}

void PlayerBrainHandleSearchItem::Dispose() {
  // A null brain means not initialised or already disposed, so there is nothing to remove.
  if (mBrain == nullptr) return;
  mBrain = nullptr;
  if (!QuillframeFacade::IsCreated()) return;
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::GAME_TAP_ON_EXPLORE_ITEM, this,
                                            &PlayerBrainHandleSearchItem::OnTapExploreItem);
}

void PlayerBrainHandleSearchItem::OnTapExploreItem(eng::GameObject* target) {
  if (mBrain == nullptr || target == nullptr) return;
  auto* item = target->GetComponent<IInteractiveable>();
  // Objects that cannot be interacted with are ignored, and the last clicked enemy stays
  // remembered.
  if (item == nullptr) return;
  // Forgets the last enemy, so that tapping it again after this search counts as a new attack
  // order.
  mBrain->mLastClickObject = nullptr;
  auto command = std::make_shared<PlayerCommandArgBD>();
  command->commandType = PlayerCommandArgBD::COMMAND_TYPE::EXPLORE;
  command->moveAimTarget = &target->transform();
  command->targetKind = PlayerCommandArgBD::TARGET_KIND::EXPLORE;
  command->targetType = PlayerCommandArgBD::TARGET_TYPE::TRANSFROM;
  // Each object sets its own range, so the walk can end before its exact position.
  command->stopDistance = item->InteractiveRange();
  command->SetSearchItem(item, target);
  mBrain->PushNewCommand(command, false);
}
