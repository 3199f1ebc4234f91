#pragma once

#include "game/platform/AnalyticsStaticProxy.h"
#include "game/platform/IGameStaticProxy.h"

#include <memory>
#include <string>

// The one entry point for statistics events: every event goes to the
// tracking back end, then the analytics back end. Fire and forget.
class GameStatistics {
 public:
  using Pairs = IGameStaticProxy::Pairs;

  // Made on first use, which starts the tracking back end.
  static GameStatistics& instance();

  void CustomEvent(const std::string& eventName, const Pairs& data = {});
  void Login();
  void Register();
  void ManualInit() {}

 private:
  GameStatistics();

  std::unique_ptr<IGameStaticProxy> mProxy;
  std::unique_ptr<AnalyticsStaticProxy> mAnalyticsProxy;
};
