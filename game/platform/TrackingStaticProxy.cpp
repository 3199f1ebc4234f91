#include "game/platform/TrackingStaticProxy.h"

#include "engine/app/Settings.h"
#include "engine/core/Log.h"
#include "game/data/config/GlobalConfig.h"

void TrackingStaticProxy::Init() {
  const std::string appKey = eng::Settings::GetString(SETTING_APP_KEY, DEFAULT_APP_KEY);
  // The key identifies the game to the service; only its length is logged.
  StatisticsSink::Current().Write("tracking", "init",
                                  {{"channel", GlobalConfig::CHANNEL_ID()}, {"appKeyLength", std::to_string(appKey.size())}});
  mIsStarted = true;
}

void TrackingStaticProxy::CustomEvent(const std::string& eventName, const Pairs& data) {
  StatisticsSink::Current().Write("tracking", eventName, data);
}
