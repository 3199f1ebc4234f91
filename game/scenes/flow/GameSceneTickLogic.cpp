/*
 * Charges the cost of staying alive from one endless coroutine. Each wake runs a step that moves
 * the run clock, and a countdown kept between steps decides when energy, hunger and perhaps blood
 * are taken.
 */
#include "game/scenes/flow/GameSceneTickLogic.h"

#include "engine/core/Coroutine.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"

#include <cmath>

void GameSceneTickLogic::OnEnable() {
  mSubPropertRemainTick = STEPS_PER_CUT;
  StartCoroutine(StepLoop());
}

eng::Coroutine GameSceneTickLogic::StepLoop() {
  while (true) {
    co_await eng::WaitForSeconds{1.0f};
    Step();
  }
}

void GameSceneTickLogic::Step() {
  auto& vo = VoManger::instance();
  if (!vo.playerVo || !vo.gameVo) return;
  PlayerProperty& property = vo.playerVo->property;
  if (property.currentBlood <= 0) return;
  vo.gameVo->date.AddSecond(SECONDS_PER_STEP);
  if (--mSubPropertRemainTick > 0) return;
  mSubPropertRemainTick = STEPS_PER_CUT;
  property.SubEnergy(ENERGY_CUT);
  // Read before the cut: a player at 5 hunger loses no blood on this cut, however little is left
  // after it.
  const int hungryBefore = property.currentHungry;
  property.SubHungry(HUNGRY_CUT);
  if (hungryBefore > STARVING_HUNGRY) return;
  // With hunger at 0 after the cut, the loss is (5 - 0) * 0.6 = 3 blood.
  const float loss = static_cast<float>(STARVING_BASE - property.currentHungry) * 0.6f;
  property.SubBlood(static_cast<int>(std::floor(loss)));
  if (property.currentBlood <= 0) QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CALL_TO_HANDLE_PLAYER_DIED);
}
