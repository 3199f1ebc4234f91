#include "game/data/records/BlackBoardVo.h"

#include "engine/core/Time.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/VoManger.h"
#include "game/platform/IADFacade.h"

BlackBoardVo::BlackBoardVo() : lastPlayGainDiamondVideoTime(eng::Time::time()) {}

void BlackBoardVo::CheckIADVideoRewardStatus() {
  const float now = eng::Time::time();
  if (now - lastPlayGainDiamondVideoTime >= VIDEO_REWARD_GAP_SECONDS) {
    isCanShowGainDiamondVideoReward = IADFacade::instance().IsHaveAD();
  } else {
    isCanShowGainDiamondVideoReward = false;
  }
  if (GlobalConfig::IsGmDisplayId(VoManger::instance().appVo->playerDisplayID) && IADFacade::instance().IsHaveAD()) {
    isCanShowGainDiamondVideoReward = true;
  }
}
