/*
 * Keeps an actor's transform and its saved tile in step. Initialize goes from record to position;
 * StopRound and OnRoundLogicFinish write the reached position back to the record.
 */
#include "game/worldmap/BigMapActorBasic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/records/BigMapActorVo.h"
#include "game/worldmap/BigMapLogicManger.h"
#include "game/worldmap/BigMapUtils.h"

void BigMapActorBasic::Initialize(BigMapLogicManger* logicManger, std::shared_ptr<BigMapActorVo> vo) {
  mLogicManger = logicManger;
  mVo = std::move(vo);
  mPathFindEngine = std::make_unique<BigMapPathFindEngine>();
  // An override can already use the manager, the record and the path engine here, but the actor is
  // not yet placed on its tile.
  DoInitialzie();
  SetPosByTile();
}

void BigMapActorBasic::SetPosByTile() {
  if (!mVo) return;
  transform().SetLocalPosition(BigMapUtils::GetTileCenterPos(mVo->x, mVo->y));
}

void BigMapActorBasic::UpdateVoTileIndexByCurrentPos() {
  if (!mVo) return;
  const QFIntVector2 tile = BigMapUtils::GetTileIndexByPos(transform().localPosition());
  mVo->x = tile.x;
  mVo->y = tile.y;
}

void BigMapActorBasic::StopRound() {
  // The subclass halts its movement first, so the tile is taken from the final position.
  DoStopRound();
  UpdateVoTileIndexByCurrentPos();
}

QFIntVector2 BigMapActorBasic::GetActorPos() const {
  if (!mVo) return {};
  return {mVo->x, mVo->y};
}

void BigMapActorBasic::OnRoundLogicFinish() {
  UpdateVoTileIndexByCurrentPos();
  if (BigMapLogicManger* manager = mLogicManger.get()) manager->OnActorRoundLogicFinish();
}
