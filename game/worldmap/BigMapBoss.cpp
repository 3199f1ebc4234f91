/*
 * Walks a boss toward the player one tile at a time. StartRoundLogic sets the step budget and
 * takes sleep off it; TryToChasePlayerForOneRound then spends a step per tween, and each tween's
 * completion calls it again until the budget is gone and the manager is told. Tween updates keep
 * the saved tile current, which is how a catch is noticed.
 */
#include "game/worldmap/BigMapBoss.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "engine/tween/Tweens.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/BigMapActorVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFPathFind.h"
#include "game/worldmap/BigMapLogicManger.h"
#include "game/worldmap/BigMapUtils.h"

#include <algorithm>

float BigMapBoss::StepSeconds() const { return speed * GlobalConfig::BIG_MAP_MOVE_SPEED_BASIC; }

void BigMapBoss::StartRoundLogic(int roundStep) {
  mRemainMoveRound = roundStep;
  BigMapActorVo* vo = Vo();
  if (!vo || vo->bossRemainSleepRoundNum <= 0) {
    TryToChasePlayerForOneRound();
    return;
  }
  // With 5 steps and 2 sleep steps, slept is 2 and 3 moves remain. With 2 steps and 5 sleep steps,
  // no move remains and 3 sleep steps carry over.
  const int slept = std::min(roundStep, vo->bossRemainSleepRoundNum);
  mRemainMoveRound -= slept;
  vo->bossRemainSleepRoundNum -= slept;
  // The wait lasts as long as the slept steps would have taken: 2 steps at the default speed are
  // 0.7 x 0.7 x 2 = 0.98 s. It is needed even with no moves left, because the delayed call is what
  // finishes the round.
  Invoke([this] { TryToChasePlayerForOneRound(); }, StepSeconds() * static_cast<float>(slept), eng::TimeBase::Scaled,
         "TryToChasePlayerForOneRound");
}

void BigMapBoss::TryToChasePlayerForOneRound() {
  // Bounded by the round's steps: a boss already on the player's tile spends
  // them all at once, one logged error per step.
  while (true) {
    if (mRemainMoveRound <= 0) {
      mCurrentTween.reset();
      OnRoundLogicFinish();
      return;
    }
    // Spent before the search, so a failed search also uses up a step and the loop ends.
    --mRemainMoveRound;
    const QFIntVector2 from = GetActorPos();
    const QFIntVector2 to = VoManger::instance().mapVo ? QFIntVector2(VoManger::instance().mapVo->player.x,
                                                                      VoManger::instance().mapVo->player.y)
                                                       : from;
    const QFPathFindResult path = QFPathFind::FindPath(from.x, from.y, to.x, to.y, pathFindEngine());
    // The path starts with the boss's own tile, so paths[1] is the next one and a single entry
    // means there is nowhere to go.
    if (path.isHavePath && path.paths.size() > 1) {
      const eng::Vector3 next = BigMapUtils::GetTileCenterPos(path.paths[1].x, path.paths[1].y);
      // The tween callbacks look the boss up through a handle, as it may be destroyed while the
      // tween is still running.
      eng::Handle<BigMapBoss> self(this);
      mCurrentTween = eng::Tweens::LocalMove(transform(), next, StepSeconds())
                          ->SetEase(eng::Ease::Linear)
                          ->OnUpdate([self] {
                            if (BigMapBoss* boss = self.get()) boss->UpdateDuringChase();
                          })
                          ->OnComplete([self] {
                            if (BigMapBoss* boss = self.get()) boss->TryToChasePlayerForOneRound();
                          });
      return;
    }
    eng::Log::Error("BigMap Boss can't find path should not happen");
  }
}

void BigMapBoss::UpdateDuringChase() {
  UpdateVoTileIndexByCurrentPos();
  const auto& map = VoManger::instance().mapVo;
  if (!map || !Vo()) return;
  if (Vo()->x == map->player.x && Vo()->y == map->player.y) {
    if (BigMapLogicManger* manager = logicManger()) manager->OnBossChaseOnPlayer();
  }
}

void BigMapBoss::DoStopRound() {
  if (mCurrentTween) mCurrentTween->Kill(false);
  mCurrentTween.reset();
}

void BigMapBoss::ReadFields(const eng::PrefabFields& fields) { speed = fields.GetFloat("speed", speed); }
