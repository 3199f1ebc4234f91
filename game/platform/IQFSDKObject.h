#pragma once

#include <string>

// A channel's platform-SDK object (on a device, the Java object whose class
// the channel names). Its answers come back through QFSDKBridge.
class IQFSDKObject {
 public:
  virtual ~IQFSDKObject() = default;

  // Java "Login": starts the SDK's own login with the ext JSON ("" for none).
  virtual void Login(const std::string& extJson) = 0;
  // Java "IsNeedSDKExit": whether the SDK takes over the game's exit.
  virtual bool IsNeedSDKExit() = 0;
  // Java "UseSDKExit": hands the exit to the SDK.
  virtual void UseSDKExit() = 0;
};
