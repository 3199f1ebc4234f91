/*
 * Declares the calls through which GameStatistics starts its tracking back end and passes it
 * log-ins, registrations and custom events.
 */
#pragma once

#include "game/platform/StatisticsSink.h"

#include <string>

// One statistics back end.
class IGameStaticProxy {
 public:
  using Pairs = StatisticsSink::Pairs;

  virtual ~IGameStaticProxy() = default;
  virtual void Init() = 0;
  virtual void Register() = 0;
  virtual void Login() = 0;
  virtual void CustomEvent(const std::string& eventName, const Pairs& data) = 0;
};
