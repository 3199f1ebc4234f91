#pragma once

#include "game/platform/IChannelModifier.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

// A store channel of the channel table (M4399ChannelModifier, ...,
// HuaWeiChannelModifier), one row per channel. None is installed in the
// desktop game; a channel build names one with the setting "channelModifier"
// (see ChannelModifierFacade).
//
// The channels whose row has an init JSON all use the same platform-SDK
// application, given by the build's settings "qfsdkAppNumber" (five decimal
// digits) and "qfsdkAppKey" (32 hex digits, a secret: never logged). Without
// both, or with a malformed one, the init JSON is "" and an error is logged.
class ChannelModifier final : public IChannelModifier {
 public:
  struct Row {
    const char* className;
    const char* channelId;
    const char* channelName;
    bool hasInitJson;
    const char* javaClass;  // "" when the channel has no SDK class
  };

  static constexpr const char* SETTING_SDK_APP_NUMBER = "qfsdkAppNumber";
  static constexpr const char* SETTING_SDK_APP_KEY = "qfsdkAppKey";

  // The 17 channels, in table order.
  static const std::array<Row, 17>& ALL_ROWS();
  // The channel of that class name; null for any other name.
  static std::unique_ptr<ChannelModifier> Create(std::string_view className);

  explicit ChannelModifier(const Row& row) : mRow(row) {}

  void RunModifyLogic() override;
  std::string GetQFSDKInitExtJson() override;
  std::string GetImplJavaObjectFullName() override { return mRow.javaClass; }

  const Row& row() const { return mRow; }

 private:
  Row mRow;
};
