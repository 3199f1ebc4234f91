#pragma once

#include <string>

class QFSDKLoginHelper;

// What the platform SDK calls back (on a device, the Java interface
// vesk.qfsdk.core.QFSDKBridge). Calls arrive on the SDK's own thread; they
// only log and hand the login answer to the helper.
class QFSDKBridge {
 public:
  // loginHelper is owned by QFSDK and outlives the bridge.
  explicit QFSDKBridge(QFSDKLoginHelper* loginHelper) : mLoginHelper(loginHelper) {}

  // Logged as "[Android]: " + msg.
  void Log(const std::string& msg);
  // Logged (the user id masked, the ext JSON only by its length: it carries
  // the SDK's session), then handed to the login helper.
  void OnReceiveLoginResult(int code, const std::string& uid, const std::string& extJson);

 private:
  QFSDKLoginHelper* mLoginHelper;
};
