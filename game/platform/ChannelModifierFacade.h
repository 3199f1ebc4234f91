#pragma once

#include "game/platform/IChannelModifier.h"

#include <memory>
#include <string>

// The current store channel's settings. The desktop game installs none, so
// GlobalConfig's channel stays the default "Google". A channel build names
// its channel with the setting "channelModifier" (a class name of the
// channel table, e.g. "TapTapChannelModifier"); ManualInit, the first step
// of the start-up chain, applies it before anything reads the channel.
class ChannelModifierFacade {
 public:
  static constexpr const char* SETTING_CHANNEL_MODIFIER = "channelModifier";

  // Made on first use, which installs the channel named by the setting (an
  // unknown name is logged and installs none).
  static ChannelModifierFacade& instance();

  // Applies the current channel (RunModifyLogic) when there is one, then
  // logs "ChannelModifierFacade Manual Init Complete". Running it again
  // applies the same values again.
  void ManualInit();

  IChannelModifier* GetCurrentChannelModifier() const { return mCurrentChannelModifier.get(); }
  // Installs a channel; it takes effect at the next ManualInit.
  void SetCurrentChannelModifier(std::unique_ptr<IChannelModifier> modifier);

  // The current channel's values, "" without one.
  std::string GetQFSDKInitExtJson() const;
  std::string GetImplJavaObjectFullName() const;

  ChannelModifierFacade(const ChannelModifierFacade&) = delete;
  ChannelModifierFacade& operator=(const ChannelModifierFacade&) = delete;
  ~ChannelModifierFacade();

 private:
  ChannelModifierFacade();

  std::unique_ptr<IChannelModifier> mCurrentChannelModifier;
};
