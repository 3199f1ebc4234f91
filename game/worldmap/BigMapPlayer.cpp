/*
 * Walks the player's marker along a found path and charges for the tiles on the way.
 * SetDestination must come first, since StartRoundLogic replays the path it stored. While the
 * tween runs, OnTweenUpdate spots a newly reached tile and PlayerMoveToNextTile applies its costs,
 * which can end in death or a street encounter through the manager. An undisturbed walk ends in
 * OnTweenFinish, which reports the round as done.
 */
#include "game/worldmap/BigMapPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "engine/tween/Tweens.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/BigMapActorVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFPathFind.h"
#include "game/worldmap/BigMapLogicManger.h"
#include "game/worldmap/BigMapPlayerPathRender.h"
#include "game/worldmap/BigMapUtils.h"

#include <cmath>
#include <vector>

namespace {

// How close to a tile's centre the player must come before the tile is paid for.
constexpr float TILE_REACHED_DISTANCE = 0.2f;

}  // namespace

int BigMapPlayer::SetDestination(int tileX, int tileY) {
  mGloalTileX = tileX;
  mGloalTileY = tileY;
  const QFIntVector2 from = GetActorPos();
  mPathFindResult = QFPathFind::FindPath(from.x, from.y, tileX, tileY, pathFindEngine());
  if (!mPathFindResult.isHavePath || mPathFindResult.paths.empty()) return -1;
  // The path includes the starting tile, so 4 tiles from (2, 2) to (5, 3) are 3 steps, and a path
  // to the player's own tile is 0.
  return static_cast<int>(mPathFindResult.paths.size()) - 1;
}

void BigMapPlayer::StartRoundLogic(int roundStep) {
  (void)roundStep;  // the player walks the whole path
  std::vector<eng::Vector3> points;
  // Starts at 1 because entry 0 is the tile the player stands on.
  for (size_t i = 1; i < mPathFindResult.paths.size(); ++i) {
    points.push_back(BigMapUtils::GetTileCenterPos(mPathFindResult.paths[i].x, mPathFindResult.paths[i].y));
  }
  // Marks the starting tile as handled, so it is not charged for.
  mLastCheckPlayerTile = BigMapUtils::GetTileIndexByPos(transform().localPosition());
  const float duration = static_cast<float>(points.size()) * GlobalConfig::BIG_MAP_MOVE_SPEED_BASIC;
  // The callbacks hold a handle, not this, because the tween may call them after the marker is
  // gone.
  eng::Handle<BigMapPlayer> self(this);
  mCurrentTween = eng::Tweens::LocalPath(transform(), std::move(points), duration,
                                         [self](const eng::PathProgress&) {
                                           if (BigMapPlayer* player = self.get()) player->OnTweenUpdate();
                                         })
                      ->SetEase(eng::Ease::Linear)
                      ->OnComplete([self] {
                        if (BigMapPlayer* player = self.get()) player->OnTweenFinish();
                      });
  if (BigMapPlayerPathRender* render = pathRender.get()) render->RenderPath(&gameObject(), mPathFindResult.paths);
}

void BigMapPlayer::OnTweenUpdate() {
  const QFIntVector2 tile = BigMapUtils::GetTileIndexByPos(transform().localPosition());
  if (tile == mLastCheckPlayerTile) return;
  // The record follows as soon as the marker crosses into the tile; costs and fog wait until it is
  // near the centre.
  UpdateVoTileIndexByCurrentPos();
  const eng::Vector3 centre = BigMapUtils::GetTileCenterPos(tile.x, tile.y);
  const eng::Vector3 at = transform().localPosition();
  const float dx = at.x - centre.x;
  const float dy = at.y - centre.y;
  if (std::sqrt(dx * dx + dy * dy) > TILE_REACHED_DISTANCE) return;
  if (const auto& map = VoManger::instance().mapVo) map->MarkTileAroundNoForgOfWar(tile.x, tile.y);
  // Set before the costs are applied, so later updates on the same tile return early and it is
  // paid for once.
  mLastCheckPlayerTile = tile;
  PlayerMoveToNextTile(tile.x, tile.y);
}

// Energy goes first, then hunger or blood, then the clock. Death is settled before the goal and
// the street roll, so a dead player gets no encounter.
void BigMapPlayer::PlayerMoveToNextTile(int x, int y) {
  VoManger& data = VoManger::instance();
  PlayerProperty& property = data.playerVo->property;
  property.SubEnergy(GlobalConfig::BIG_MAP_MOVE_EACH_TILE_ENERGY_COST);
  bool died = false;
  if (property.currentHungry >= GlobalConfig::BIG_MAP_MOVE_EACH_TILE_HUNGRY_COST) {
    property.SubHungry(GlobalConfig::BIG_MAP_MOVE_EACH_TILE_HUNGRY_COST);
  } else {
    // Read before SubHungry changes it. With a cost of 5 and 3 left, the shortfall is 2, and blood
    // drops by 2 times the rate, rounded down.
    const int hungry = property.currentHungry;
    property.SubHungry(GlobalConfig::BIG_MAP_MOVE_EACH_TILE_HUNGRY_COST);
    property.SubBlood(static_cast<int>(std::floor(
        static_cast<float>(GlobalConfig::BIG_MAP_MOVE_EACH_TILE_HUNGRY_COST - hungry) *
        GlobalConfig::BIG_MAP_MOVE_EACH_TILE_BLOOD_COST_RATE)));
    if (property.currentBlood <= 0) died = true;
  }
  // The clock runs on even for the step that kills.
  data.gameVo->date.AddSecond(
      static_cast<int>(GlobalConfig::BIG_MAP_MOVE_EACH_TILE_HOUR_COST * GameDateTime::HOUS_SECOND));
  BigMapLogicManger* manager = logicManger();
  if (died) {
    if (manager) manager->OnPlayerDiedOnRoad();
    return;
  }
  // No street roll on the goal tile: what happens there is decided when the round ends.
  if (x == mGloalTileX && y == mGloalTileY) return;
  // The upper bound is exclusive and the comparison inclusive, so a setting of 10 hits on rolls 0
  // to 10, which is 11 of 101.
  if (eng::Random::Range(0, STREET_ROLL_MAX + 1) <= GlobalConfig::BIG_MAP_MOVE_ENTER_STREET_PERCENT && manager) {
    manager->OnPlayerWantEnterStreet();
  }
}

void BigMapPlayer::OnTweenFinish() {
  mCurrentTween.reset();
  // The line is cleared before the round is reported, since that report can load another scene.
  if (BigMapPlayerPathRender* render = pathRender.get()) render->Stop();
  OnRoundLogicFinish();
}

void BigMapPlayer::DoStopRound() {
  if (mCurrentTween) mCurrentTween->Kill(false);
  // Dropping the tween makes isWalking false at once.
  mCurrentTween.reset();
}

void BigMapPlayer::ReadFields(const eng::PrefabFields& fields) {
  if (fields.Has("pathRender")) pathRender = fields.FindComponent<BigMapPlayerPathRender>("pathRender", "BigMapPlayerPathRender");
}
