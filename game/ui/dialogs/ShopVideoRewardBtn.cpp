/*
 * Takes the player from a press through a confirmation and an advert to the coin reward. Whether
 * the offer is open is decided by the blackboard; the component mirrors that flag by showing
 * either the video button or the normal icon. A press stamps the time and updates the flag before
 * the dialog opens, and the advert's result comes back through a callback.
 */
#include "game/ui/dialogs/ShopVideoRewardBtn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/PlayerVoHanlder.h"
#include "game/framework/QFDialogManger.h"
#include "game/net/NetworkServerVerify.h"
#include "game/scenes/flow/GameFlowServices.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/ShopUi.h"

#include <functional>

void ShopVideoRewardBtn::Start() { RefreshBtn(); }

// Reads the flag without recomputing it, so code that changes what it depends on calls
// CheckIADVideoRewardStatus first.
void ShopVideoRewardBtn::RefreshBtn() {
  const bool offered = VoManger::instance().blackBoard->isCanShowGainDiamondVideoReward;
  ShopUi::SetActive(videoBtn, offered);
  ShopUi::SetActive(normalIcon, !offered);
}

void ShopVideoRewardBtn::OnClickPlayRewardVideoBtn() {
  BlackBoardVo& board = *VoManger::instance().blackBoard;
  // Stamped at the press and not at the reward, so the wait also starts when the player declines
  // or the advert grants nothing.
  board.lastPlayGainDiamondVideoTime = eng::Time::time();
  board.CheckIADVideoRewardStatus();
  RefreshBtn();
  QFDialogManger* dialogs = QFDialogManger::instance();
  if (!dialogs) return;
  // The dialog and the advert can outlast this button, so the callbacks carry a handle and test it
  // instead of capturing `this`.
  eng::Handle<ShopVideoRewardBtn> self(this);
  std::function<void()> play = [self] {
    GameFlowServices::PlayAD([self](bool isGainReward) {
      if (ShopVideoRewardBtn* button = self.get()) {
        button->OnVideoPlayFinish(isGainReward);
      } else if (isGainReward) {
        // The shop closed meanwhile: the reward is still due.
        PlayerVoHanlder::GainCoins(VIDEO_REWARD_COINS);
        NetworkServerVerify::instance().OnADGainDiamon([] {});
      }
    });
  };
  dialogs->PopDialog(DialogConfig::PREFAB_COMMON_MSG_DIALOG, ShopUi::I18N("Msg_ShowAD"), std::move(play));
}

// The advert callback comes here only while the button exists. Without a reward no coins are
// added, but the offer is still evaluated again.
void ShopVideoRewardBtn::OnVideoPlayFinish(bool isGainReward) {
  if (isGainReward) {
    PlayerVoHanlder::GainCoins(VIDEO_REWARD_COINS);
    NetworkServerVerify::instance().OnADGainDiamon([] {});
  }
  VoManger::instance().blackBoard->CheckIADVideoRewardStatus();
  RefreshBtn();
}

void ShopVideoRewardBtn::ReadFields(const eng::PrefabFields& fields) {
  normalIcon = ShopUi::Object(fields, "normalIcon");
  videoBtn = ShopUi::Object(fields, "videoBtn");
  if (eng::GameObject* go = videoBtn.get()) {
    DialogUtils::BindButton(go->GetComponent<eng::Button>(), *this, &ShopVideoRewardBtn::OnClickPlayRewardVideoBtn);
  }
}
