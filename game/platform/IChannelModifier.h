#pragma once

#include <string>

// The settings of one store channel: its name and the platform SDK it needs.
class IChannelModifier {
 public:
  virtual ~IChannelModifier() = default;

  // Sets GlobalConfig's CHANNEL_ID and CHANNEL_NAME to the channel's values.
  virtual void RunModifyLogic() = 0;
  // The platform SDK's init JSON, "" for none.
  virtual std::string GetQFSDKInitExtJson() = 0;
  // Full name of the class that implements the channel's platform SDK, "" for none.
  virtual std::string GetImplJavaObjectFullName() = 0;
};
