/*
 * Passes each event on to two statistics back ends, both owned by a single instance that is made
 * on first use and destroyed by a process-reset hook.
 */
#include "game/platform/GameStatistics.h"

#include "engine/core/ProcessReset.h"
#include "game/platform/TrackingStaticProxy.h"

namespace {
std::unique_ptr<GameStatistics>& Slot() {
  static std::unique_ptr<GameStatistics> instance;
  return instance;
}
}  // namespace

GameStatistics::GameStatistics()
    : mProxy(std::make_unique<TrackingStaticProxy>()), mAnalyticsProxy(std::make_unique<AnalyticsStaticProxy>()) {
  mProxy->Init();
}

GameStatistics& GameStatistics::instance() {
  if (!Slot()) {
    Slot().reset(new GameStatistics());
    // The hook is built once but armed for each new instance, so one made after a reset is
    // registered for the next.
    static eng::ProcessResetHook processReset([] { Slot().reset(); });
    processReset.Arm();
  }
  return *Slot();
}

void GameStatistics::CustomEvent(const std::string& eventName, const Pairs& data) {
  mProxy->CustomEvent(eventName, data);
  mAnalyticsProxy->CustomEvent(eventName, data);
}

// Login and Register reach the analytics back end first, the reverse of CustomEvent.
void GameStatistics::Login() {
  mAnalyticsProxy->Login();
  mProxy->Login();
}

void GameStatistics::Register() {
  mAnalyticsProxy->Register();
  mProxy->Register();
}
