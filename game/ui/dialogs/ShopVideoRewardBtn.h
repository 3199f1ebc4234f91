#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

// The shop's rewarded-video button: 100 coins for a watched advert, offered
// again 900 s of the frame clock after the last press (and once an advert is
// ready). The coins are granted and saved first, then reported (command 1010).
class ShopVideoRewardBtn : public eng::Component {
 public:
  static constexpr int VIDEO_REWARD_COINS = 100;

  // Template settings (paths): "normalIcon", "videoBtn" (object with the Button).
  eng::Handle<eng::GameObject> normalIcon;
  eng::Handle<eng::GameObject> videoBtn;

  void RefreshBtn();
  void OnClickPlayRewardVideoBtn();
  void OnVideoPlayFinish(bool isGainReward);

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Start() override;
};
