#pragma once

#include "engine/core/Handle.h"

#include <memory>
#include <string>
#include <vector>

class BigMapActorBasic;
class BigMapActorVo;
class BigMapLogicManger;

// Puts the map bosses whose wake day has come on the map: each boss's record
// is made once (a random tile, full blood) and kept in MapVo.bossList; a dead
// boss never comes back; of a pair only the one drawn first ever comes. The
// first boss put on the map that has not been introduced plays its
// introduction (BigMapBossShowTime); at most one per call.
class BigMapSceneBossInitHelper {
 public:
  struct WakeRow {
    int day;
    const char* boss1;
    const char* boss2;  // null for a single boss
  };
  static const std::vector<WakeRow>& WakeTable();

  static inline bool isPlayedBossShowTimeCG = false;

  static void TryToPutBossOnMap(std::vector<eng::Handle<BigMapActorBasic>>& allSceneActorList,
                                BigMapLogicManger* logicManger);
  static void TryPutBossOnMap(const std::string& bossMetaID, std::vector<eng::Handle<BigMapActorBasic>>& list,
                              BigMapLogicManger* logicManger);
  static void TryPutRandomBossOnMap(const std::string& boss1MetaID, const std::string& boss2MetaID,
                                    std::vector<eng::Handle<BigMapActorBasic>>& list, BigMapLogicManger* logicManger);
  static std::shared_ptr<BigMapActorVo> GetOrCreateBossVo(const std::string& bossMetaID);
  static void DoCreateBoss(const std::shared_ptr<BigMapActorVo>& vo, std::vector<eng::Handle<BigMapActorBasic>>& list,
                           BigMapLogicManger* logicManger);
  static void CretaeBossActor(const std::shared_ptr<BigMapActorVo>& vo,
                              std::vector<eng::Handle<BigMapActorBasic>>& list, BigMapLogicManger* logicManger);

  BigMapSceneBossInitHelper() = delete;

 private:
  static std::shared_ptr<BigMapActorVo> FindBossVo(const std::string& bossMetaID);
  static std::shared_ptr<BigMapActorVo> NewBossVo(const std::string& bossMetaID);
  static bool IsOnMap(const std::string& bossMetaID, const std::vector<eng::Handle<BigMapActorBasic>>& list);
  static void ApplySleepRule(BigMapActorVo& vo);
};
