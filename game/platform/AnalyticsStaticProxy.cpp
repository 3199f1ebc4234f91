/*
 * Sends analytics events to the current StatisticsSink, with registration and log-in as events
 * without data of their own.
 */
#include "game/platform/AnalyticsStaticProxy.h"

#include "game/data/config/GlobalConfig.h"

void AnalyticsStaticProxy::Register() { CustomEvent("NewUser", {}); }

void AnalyticsStaticProxy::Login() { CustomEvent("Login", {}); }

void AnalyticsStaticProxy::CustomEvent(const std::string& eventName, const Pairs& data) {
  Pairs values = data;
  const std::string channel = GlobalConfig::CHANNEL_ID();
  bool replaced = false;
  for (auto& [key, value] : values) {
    // Every "ChannelID" the caller passed is overwritten, duplicates included; only when there was
    // none is a pair appended.
    if (key == "ChannelID") {
      value = channel;
      replaced = true;
    }
  }
  if (!replaced) values.emplace_back("ChannelID", channel);
  StatisticsSink::Current().Write("analytics", eventName, values);
}
