#pragma once

#include <functional>

// What the scene flow asks of the platform layer, which sits above it: the
// start-up steps of the channel, statistics, platform SDK and crash reporter,
// the SDK's own exit, and the rewarded video of a rebirth. The composition
// root installs them; a service left out does nothing (an SDK that never
// takes the exit, a video that is never rewarded).
struct GameFlowServices {
  using VideoFinish = std::function<void(bool isGainReward)>;

  std::function<void()> channelManualInit;
  std::function<void()> statisticsManualInit;
  std::function<void()> sdkManualInit;
  std::function<void()> crashReporterInit;
  std::function<void()> statisticsLogin;
  std::function<bool()> isUseSDKExit;
  std::function<void()> useSDKExit;
  std::function<void(VideoFinish finish)> playAD;

  static void Install(GameFlowServices services);
  static const GameFlowServices& Get();

  // The calls, each safe when its service is missing.
  static void Run(const std::function<void()>& service);
  static bool IsUseSDKExit();
  static void PlayAD(VideoFinish finish);

 private:
  static GameFlowServices& Slot();
};
