/*
 * Walks a table of wake days and puts an icon on the map for each boss that is due. A row is first
 * checked against the scene's actor list; then the boss's record is looked up in MapVo.bossList or
 * made, the sleep rule is applied, and CretaeBossActor builds the icon, ties it to the record and
 * adds it to the actor list. Later calls go by the record for the boss's tile, its blood and
 * whether its introduction is done.
 */
#include "game/worldmap/BigMapSceneBossInitHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaActorConfig.h"
#include "game/data/config/MetaActorInfo.h"
#include "game/data/records/ActorVo.h"
#include "game/data/records/BigMapActorVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFResource.h"
#include "game/framework/QuillframeFacade.h"
#include "game/worldmap/BigMapActorBasic.h"
#include "game/worldmap/BigMapBoss.h"
#include "game/worldmap/BigMapBossShowTime.h"
#include "game/worldmap/BigMapLogicManger.h"

namespace {

constexpr const char* BOSS_ICON_PREFIX = "Prefab/BigMap/Boss/BigMapBossIcon_";

}  // namespace

const std::vector<BigMapSceneBossInitHelper::WakeRow>& BigMapSceneBossInitHelper::WakeTable() {
  static const std::vector<WakeRow> table = {
      {GlobalConfig::BOSS_B005_ENTER_DAY, "B005", nullptr}, {GlobalConfig::BOSS_B003_ENTER_DAY, "B003", "B006"},
      {GlobalConfig::BOSS_B002_ENTER_DAY, "B002", "B007"}, {GlobalConfig::BOSS_B001_ENTER_DAY, "B001", nullptr},
      {GlobalConfig::BOSS_B004_ENTER_DAY, "B004", nullptr}, {65, "B001a", nullptr},
      {66, "B005a", nullptr},                               {80, "B003a", nullptr},
      {81, "B002a", nullptr},                               {85, "B004a", nullptr},
  };
  return table;
}

void BigMapSceneBossInitHelper::TryToPutBossOnMap(std::vector<eng::Handle<BigMapActorBasic>>& allSceneActorList,
                                                  BigMapLogicManger* logicManger) {
  // Cleared here so that each call may play one introduction; the bosses put out by this call
  // share the flag.
  isPlayedBossShowTimeCG = false;
  const int day = VoManger::instance().gameVo ? VoManger::instance().gameVo->date.day : 0;
  for (const WakeRow& row : WakeTable()) {
    // Stops at the first row that is not due, so WakeTable must stay sorted by day. Once the walk
    // reaches the later rows, day 70 handles those for 65 and 66 and ends at 80; a row added out
    // of order would be held back by a later day above it.
    if (day < row.day) break;
    if (row.boss2) {
      TryPutRandomBossOnMap(row.boss1, row.boss2, allSceneActorList, logicManger);
    } else {
      TryPutBossOnMap(row.boss1, allSceneActorList, logicManger);
    }
  }
}

// Compares whole ids, so "B001" and "B001a" are two different bosses and can both be on the map.
// Empty handles and actors without a record are passed over.
bool BigMapSceneBossInitHelper::IsOnMap(const std::string& bossMetaID,
                                        const std::vector<eng::Handle<BigMapActorBasic>>& list) {
  for (const auto& handle : list) {
    const BigMapActorBasic* actor = handle.get();
    if (actor && actor->Vo() && actor->Vo()->metaID == bossMetaID) return true;
  }
  return false;
}

std::shared_ptr<BigMapActorVo> BigMapSceneBossInitHelper::FindBossVo(const std::string& bossMetaID) {
  const std::shared_ptr<MapVo>& map = VoManger::instance().mapVo;
  if (!map) return nullptr;
  for (const auto& vo : map->bossList) {
    if (vo && vo->metaID == bossMetaID) return vo;
  }
  return nullptr;
}

// Makes the record and adds it to bossList at once, before there is an icon. If the icon then
// fails, the next call finds this record and tries again with the same tile instead of drawing a
// new one.
std::shared_ptr<BigMapActorVo> BigMapSceneBossInitHelper::NewBossVo(const std::string& bossMetaID) {
  const std::shared_ptr<MapVo>& map = VoManger::instance().mapVo;
  auto vo = std::make_shared<BigMapActorVo>();
  vo->metaID = bossMetaID;
  const int columns = map ? map->maxTileX : 0;
  const int rows = map ? map->maxTileY : 0;
  if (columns > 0 && rows > 0) {
    // Range leaves out its upper end: 30 columns give x from 0 to 29.
    vo->x = eng::Random::Range(0, columns);
    vo->y = eng::Random::Range(0, rows);
  } else {
    eng::Log::Error("[BIGMAP] the map has no tiles to put boss " + bossMetaID + " on; it stands at (0, 0)");
  }
  // Without a config row the blood keeps the record's default value.
  if (const MetaActorInfo* row = MetaActorConfig::instance().GetActorInfo(bossMetaID)) vo->bossVo->blood = row->blood;
  vo->bossVo->prefabID = bossMetaID;
  if (map) map->bossList.push_back(vo);
  return vo;
}

std::shared_ptr<BigMapActorVo> BigMapSceneBossInitHelper::GetOrCreateBossVo(const std::string& bossMetaID) {
  if (std::shared_ptr<BigMapActorVo> vo = FindBossVo(bossMetaID)) return vo;
  return NewBossVo(bossMetaID);
}

// A boss that appears on the player's own tile sleeps for a set number of rounds; elsewhere the
// counter is set to 0. It is worked out anew each time an icon is made, so a count left in the
// record is overwritten.
void BigMapSceneBossInitHelper::ApplySleepRule(BigMapActorVo& vo) {
  const std::shared_ptr<MapVo>& map = VoManger::instance().mapVo;
  const bool onPlayer = map && vo.x == map->player.x && vo.y == map->player.y;
  vo.bossRemainSleepRoundNum = onPlayer ? GlobalConfig::BOSS_BIG_MAP_SLEEP_ROUND_NUM : 0;
}

void BigMapSceneBossInitHelper::TryPutBossOnMap(const std::string& bossMetaID,
                                                std::vector<eng::Handle<BigMapActorBasic>>& list,
                                                BigMapLogicManger* logicManger) {
  if (IsOnMap(bossMetaID, list)) return;
  std::shared_ptr<BigMapActorVo> vo = GetOrCreateBossVo(bossMetaID);
  // The record of a dead boss stays in bossList with no blood left, and that is what keeps the
  // boss from coming back.
  if (!vo || vo->bossVo->blood <= 0) return;
  ApplySleepRule(*vo);
  CretaeBossActor(vo, list, logicManger);
}

// Treats the two bosses as one slot. An existing record of either settles the draw for good: if
// B003 was drawn and has died, its record is found, its blood is 0 and B006 does not step in.
void BigMapSceneBossInitHelper::TryPutRandomBossOnMap(const std::string& boss1MetaID, const std::string& boss2MetaID,
                                                      std::vector<eng::Handle<BigMapActorBasic>>& list,
                                                      BigMapLogicManger* logicManger) {
  if (IsOnMap(boss1MetaID, list) || IsOnMap(boss2MetaID, list)) return;
  std::shared_ptr<BigMapActorVo> vo = FindBossVo(boss1MetaID);
  if (!vo) vo = FindBossVo(boss2MetaID);
  if (!vo) {
    // Range(0, 2) gives 0 or 1, an even draw. Since the new record goes into bossList, the draw is
    // made once for the pair.
    vo = NewBossVo(eng::Random::Range(0, 2) == 0 ? boss1MetaID : boss2MetaID);
    DoCreateBoss(vo, list, logicManger);
    return;
  }
  if (vo->bossVo->blood > 0) DoCreateBoss(vo, list, logicManger);
}

void BigMapSceneBossInitHelper::DoCreateBoss(const std::shared_ptr<BigMapActorVo>& vo,
                                             std::vector<eng::Handle<BigMapActorBasic>>& list,
                                             BigMapLogicManger* logicManger) {
  // Must come before the icon is made, because Initialize is handed the record with its sleep
  // count.
  ApplySleepRule(*vo);
  CretaeBossActor(vo, list, logicManger);
}

void BigMapSceneBossInitHelper::CretaeBossActor(const std::shared_ptr<BigMapActorVo>& vo,
                                                std::vector<eng::Handle<BigMapActorBasic>>& list,
                                                BigMapLogicManger* logicManger) {
  // The template is named after metaID, so each id in WakeTable needs its own BigMapBossIcon_
  // prefab.
  const std::string path = BOSS_ICON_PREFIX + vo->metaID;
  std::shared_ptr<eng::Prefab> prefab = QuillframeFacade::RES().GetRes<eng::Prefab>(path);
  if (!prefab) {
    eng::Log::Error("[BIGMAP] no boss icon template " + path);
    return;
  }
  eng::Transform* parent = logicManger ? &logicManger->transform() : nullptr;
  eng::GameObject* icon = eng::Instantiate(*prefab, parent);
  BigMapBoss* boss = icon ? icon->GetComponentInChildren<BigMapBoss>(true) : nullptr;
  if (!boss) {
    eng::Log::Error("[BIGMAP] boss icon template " + path + " has no BigMapBoss");
    return;
  }
  boss->Initialize(logicManger, vo);
  // The record is marked even when another boss has already played in this call. If two new bosses
  // arrive together, the first in table order plays its introduction and the second counts as
  // introduced without one.
  if (!vo->isPlayedShowTimeCG) {
    vo->isPlayedShowTimeCG = true;
    if (!isPlayedBossShowTimeCG) {
      isPlayedBossShowTimeCG = true;
      boss->gameObject().AddComponent<BigMapBossShowTime>()->SetMetaID(vo->metaID);
    }
  }
  // Later rows and later calls find the boss through this entry; without it IsOnMap would miss it
  // and a second icon would be made.
  list.emplace_back(boss);
}
