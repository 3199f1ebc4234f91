#pragma once

#include "game/platform/IGameStaticProxy.h"

// The game-statistics back end. Init starts it with the app key (setting
// "trackingAppKey") and the channel id; events pass through unchanged.
class TrackingStaticProxy : public IGameStaticProxy {
 public:
  static constexpr const char* SETTING_APP_KEY = "trackingAppKey";
  static constexpr const char* DEFAULT_APP_KEY = "00000000000000000000000000000000";

  void Init() override;
  void Register() override {}
  void Login() override {}
  void CustomEvent(const std::string& eventName, const Pairs& data) override;

  bool isStarted() const { return mIsStarted; }

 private:
  bool mIsStarted = false;
};
