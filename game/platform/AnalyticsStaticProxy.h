#pragma once

#include "game/platform/IGameStaticProxy.h"

// The engine-analytics back end: every event also carries "ChannelID".
class AnalyticsStaticProxy : public IGameStaticProxy {
 public:
  void Init() override {}
  void Register() override;
  void Login() override;
  void CustomEvent(const std::string& eventName, const Pairs& data) override;
};
