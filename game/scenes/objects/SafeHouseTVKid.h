#pragma once

#include "engine/core/Component.h"
#include "game/actors/IInteractiveable.h"

// The safe-house television that offers a rewarded video every third game
// day: shown from day playIADRewardTime × 3 + 3 when a video is ready. A tap
// uses the offer up and asks for confirmation; the video plays with game
// time paused (GameFlowServices plays it), and a rewarded end grants the
// "IADGameReward" drop.
class SafeHouseTVKid : public eng::Component, public IInteractiveable {
 public:
  static constexpr const char* MSG_KEY = "Msg_ShowAD";
  static constexpr const char* REWARD_DROP = "IADGameReward";

  // Day and video test of the offer.
  static bool IsOfferOpen();

  float InteractiveRange() const override { return 0.66f; }
  bool IsPlayUseInteractiveItemAnimation() const override { return false; }
  void Interactive(eng::GameObject* user) override;

  // The confirmed offer: game time paused, the video played.
  static void OnConfirm();
  // Game time resumed; a rewarded end grants the reward drop.
  static void OnPlayVideoFinish(bool isGainReward);

 protected:
  void Start() override;
};
