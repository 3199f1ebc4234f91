/*
 * Moves one boss of the world map toward the player's tile as hours pass inside a scene, and
 * brings it into the scene when the two tiles match. Initialize has to run first, because it fixes
 * the path that the later steps index. Tick then turns the elapsed hours into a path index, writes
 * the tile found there into the shared boss record, and compares that record with the player's
 * tile. Once the arrival flag is set, Tick does nothing more.
 */
#include "game/worldmap/InMapBossLogicAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "game/data/config/MetaPrefabPath.h"
#include "game/data/records/ActorVo.h"
#include "game/data/records/BigMapActorVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QFPathFind.h"
#include "game/framework/QFResource.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/objects/SoundManger.h"
#include "game/worldmap/BigMapPathFindEngine.h"
#include "game/worldmap/WorldMapServices.h"

#include <fmt/format.h>

#include <algorithm>

void InMapBossLogicAgent::Initialize(std::shared_ptr<BigMapActorVo> bossVo, eng::Transform* startTrans) {
  mBigMapBossVo = std::move(bossVo);
  mStartTrans = startTrans;
  const auto& map = VoManger::instance().mapVo;
  if (!mBigMapBossVo || !map) return;
  BigMapPathFindEngine engine;
  mPathResult = QFPathFind::FindPath(mBigMapBossVo->x, mBigMapBossVo->y, map->player.x, map->player.y, &engine);
}

void InMapBossLogicAgent::Tick(int passedHour) {
  if (mIsBossAlreadyEnterScene) return;
  // passedHour is the total since the start, not an increment, so repeated calls with the same
  // hour leave the boss in place. Hour 3 gives index 6.
  mCurrentMoveRoundIndex = passedHour * TILES_PER_HOUR;
  SetBossPosByCurrentRoundIndex();
  TryToCreateBoss();
}

void InMapBossLogicAgent::SetBossPosByCurrentRoundIndex() {
  if (!mBigMapBossVo || !mPathResult.isHavePath || mPathResult.paths.empty()) return;
  const int last = static_cast<int>(mPathResult.paths.size()) - 1;
  // The index may run past the path's end: index 6 on a path of 5 entries is held at 4, the final
  // tile.
  const int at = std::clamp(mCurrentMoveRoundIndex, 0, last);
  mBigMapBossVo->x = mPathResult.paths[static_cast<size_t>(at)].x;
  mBigMapBossVo->y = mPathResult.paths[static_cast<size_t>(at)].y;
  // Counts the path entries still ahead, not hours: index 2 of last index 6 leaves 4, which is 2
  // hours.
  const int left = last - at;
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::BOSS_MOVE_DURING_PLAYER_IN_SCENE, left);
  const auto& map = VoManger::instance().mapVo;
  eng::Log::Info(fmt::format("Boss 目前在 x:{} y:{} 玩家目前在 x:{} y:{} {}回合后到达", mBigMapBossVo->x,
                             mBigMapBossVo->y, map ? map->player.x : 0, map ? map->player.y : 0, left));
}

void InMapBossLogicAgent::TryToCreateBoss() {
  const auto& map = VoManger::instance().mapVo;
  if (!mBigMapBossVo || !map || mIsBossAlreadyEnterScene) return;
  // This check does not depend on a path having been found, so a boss already on the player's tile
  // arrives at the first Tick.
  if (mBigMapBossVo->x != map->player.x || mBigMapBossVo->y != map->player.y) return;
  // Set before the boss is built, so a failed creation is logged once and not tried again; the
  // music and the arrival notice still follow.
  mIsBossAlreadyEnterScene = true;
  eng::Log::Info("创建Boss");
  ActorVo& actor = *mBigMapBossVo->bossVo;
  // When the entry transform no longer exists, the position already in the record is used.
  if (eng::Transform* start = mStartTrans.get()) actor.posV3 = start->position();
  actor.localScaleV3 = {1.0f, 1.0f, 1.0f};
  const std::string* path = MetaPrefabPath::instance().GetPath(actor.prefabID);
  std::shared_ptr<eng::Prefab> prefab = path ? QuillframeFacade::RES().GetRes<eng::Prefab>(*path) : nullptr;
  if (prefab) {
    eng::GameObject* boss = eng::Instantiate(*prefab, actor.posV3, {});
    mBossObject = boss;
    const auto& recreate = WorldMapServices::Get().reCreateBossByVo;
    if (!boss || !recreate || !recreate(*boss, mBigMapBossVo->bossVo)) {
      eng::Log::Error("[BIGMAP] boss " + actor.prefabID + " was created without a zombie holder to take its record");
    }
  } else {
    eng::Log::Error("[BIGMAP] no template for boss " + actor.prefabID);
  }
  if (SoundManger* sound = SoundManger::instance()) sound->SwitchBgMusic(SoundManger::BG::InGameBoss);
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::BOSS_ARRIVED_AT_PLAYER_SCENE);
}
