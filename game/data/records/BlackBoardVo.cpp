/*
 * Decides whether the video offer for diamonds may be shown. The constructor stamps the current
 * clock as the last video, so the first offer also waits the full 900 seconds.
 */
#include "game/data/records/BlackBoardVo.h"

#include "engine/core/Time.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/GameRunServices.h"
#include "game/data/records/VoManger.h"

namespace {
bool IsHaveAD() {
  const GameRunServices& services = GameRunServices::Get();
  // An unset isHaveAD counts as no advert and is not called.
  return services.isHaveAD && services.isHaveAD();
}
}  // namespace

BlackBoardVo::BlackBoardVo() : lastPlayGainDiamondVideoTime(eng::Time::time()) {}

void BlackBoardVo::CheckIADVideoRewardStatus() {
  const float now = eng::Time::time();
  if (now - lastPlayGainDiamondVideoTime >= VIDEO_REWARD_GAP_SECONDS) {
    isCanShowGainDiamondVideoReward = IsHaveAD();
  } else {
    isCanShowGainDiamondVideoReward = false;
  }
  // Comes after the time test so that a GM id can turn the flag back on before the gap has passed;
  // an advert must still be ready.
  if (GlobalConfig::IsGmDisplayId(VoManger::instance().appVo->playerDisplayID) && IsHaveAD()) {
    isCanShowGainDiamondVideoReward = true;
  }
}
