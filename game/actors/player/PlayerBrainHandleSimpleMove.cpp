/*
 * Turns the release of a touch into a MOVE command for the brain given to Initialize. The gesture
 * listener captures a raw this, so Dispose has to run before the handler is destroyed.
 */
#include "game/actors/player/PlayerBrainHandleSimpleMove.h"

#include "engine/input/GestureEvent.h"
#include "engine/input/Gestures.h"
#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/actors/tasks/player/PlayerBrainBD.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"

#include <memory>

void PlayerBrainHandleSimpleMove::Initialize(PlayerBrainBD& brain) {
  mBrain = &brain;
  mListener = eng::Gestures::AddListener(eng::GestureType::Release,
                                         [this](const eng::GestureEvent& touch) { OnTouchUp(touch); });
}

void PlayerBrainHandleSimpleMove::Dispose() {
  mBrain = nullptr;
  // A negative id means no listener is registered, which makes a repeated Dispose harmless.
  if (mListener >= 0) eng::Gestures::RemoveListener(mListener);
  mListener = -1;
}

void PlayerBrainHandleSimpleMove::OnTouchUp(const eng::GestureEvent& touch) {
  if (mBrain == nullptr || touch.overUi) return;
  // A release that picked nothing counts as floor. Any other picked object except the drop area
  // ends here, so no walk is ordered.
  if (eng::GameObject* picked = touch.target.get(); picked != nullptr && picked->name() != "ZombieDropArea") return;
  mBrain->mLastClickObject = nullptr;
  // The depth is set to 0 so the aim stays in the 2D plane, whatever z the touch reports.
  const eng::Vector3 point{touch.worldPosition.x, touch.worldPosition.y, 0.0f};
  auto command = std::make_shared<PlayerCommandArgBD>();
  command->commandType = PlayerCommandArgBD::COMMAND_TYPE::MOVE;
  command->moveAimPosV3 = point;
  command->targetKind = PlayerCommandArgBD::TARGET_KIND::MOVE;
  command->targetType = PlayerCommandArgBD::TARGET_TYPE::POS;
  command->stopDistance = STOP_DISTANCE;
  mBrain->PushNewCommand(command, false);
  // Sent after the push, so listeners run once the brain has been given the command.
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::GAME_TAP_ON_FLOOR, eng::Vector2{point.x, point.y});
}
