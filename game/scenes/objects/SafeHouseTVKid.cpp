/*
 * Runs the rewarded-video offer from the day test to the payout. The steps after the tap are
 * static functions, so they do not need the object, which Interactive has switched off by then.
 */
#include "game/scenes/objects/SafeHouseTVKid.h"

#include "engine/core/GameObject.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/MetaItemDropConfig.h"
#include "game/data/records/GameRunServices.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/PlayerVoHanlder.h"
#include "game/framework/QFI18NManger.h"
#include "game/framework/QFTimeScale.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/flow/GameFlowServices.h"
#include "game/scenes/objects/SceneDialogs.h"

bool SafeHouseTVKid::IsOfferOpen() {
  const auto& gameVo = VoManger::instance().gameVo;
  if (!gameVo) return false;
  // With no offer used the test passes from day 3, after one from day 6, after two from day 9.
  if (gameVo->date.day < gameVo->playIADRewardTime * 3 + 3) return false;
  const auto& isHaveAD = GameRunServices::Get().isHaveAD;
  return isHaveAD && isHaveAD();
}

void SafeHouseTVKid::Start() { gameObject().SetActive(IsOfferOpen()); }

void SafeHouseTVKid::Interactive(eng::GameObject* user) {
  (void)user;
  // Counted at the tap, before the dialog opens, so the offer is spent whatever the answer or the
  // outcome of the video.
  if (const auto& gameVo = VoManger::instance().gameVo) gameVo->playIADRewardTime += 1;
  gameObject().SetActive(false);
  // Given the exact type std::function<void()> because the dialog arguments are passed on by type;
  // a bare function address would arrive as a pointer.
  const std::function<void()> confirm = &SafeHouseTVKid::OnConfirm;
  SceneDialogs::Pop(DialogConfig::PREFAB_COMMON_MSG_DIALOG, QuillframeFacade::I18N().GetText(MSG_KEY), confirm);
}

void SafeHouseTVKid::OnConfirm() {
  QFTimeScale::instance().Pause();
  GameFlowServices::PlayAD(&SafeHouseTVKid::OnPlayVideoFinish);
}

void SafeHouseTVKid::OnPlayVideoFinish(bool isGainReward) {
  // Resumed before the reward test, so an unrewarded end does not leave the game paused.
  QFTimeScale::instance().Resume();
  if (!isGainReward) return;
  for (const auto& item : MetaItemDropConfig::instance().CreateNewDropList(REWARD_DROP)) {
    if (item) PlayerVoHanlder::GainItem(item->metaID, item->num);
  }
}
