#pragma once

#include <functional>
#include <mutex>
#include <string>

namespace pb {
class GameLoginResponse;
}
class IQFSDKObject;

// The platform-SDK login: asks the SDK to log the player in and, once it
// answered, sends the login request to the game server.
//
// The SDK answers on its own thread (OnReceiveLoginResult), which only keeps
// the ext JSON and raises a flag; the main thread's timer (OnTimer) sees the
// flag and sends the request. Everything else is main thread only.
class QFSDKLoginHelper {
 public:
  using FinishCallback = std::function<void(const pb::GameLoginResponse& reply)>;

  static constexpr int LOGIN_SUCCESS_CODE = 1;

  // sdk is owned by QFSDK and outlives the helper.
  explicit QFSDKLoginHelper(IQFSDKObject* sdk) : mSDK(sdk) {}

  // Keeps the callback and calls the SDK's "Login" with extJson.
  void DoLoginLogic(FinishCallback callback, const std::string& extJson);
  // Any thread. Code 1 keeps extJson for the request; any other code is only logged.
  void OnReceiveLoginResult(int code, const std::string& uid, const std::string& extJson);
  // Main thread, every timer tick: sends the request once the SDK answered.
  void OnTimer();
  // Clears the flag, broadcasts DURING_LOGIN_FINISH ("m12") and sends command
  // 1007 with the kept ext JSON, busy icon and retry on.
  void StartLoginToGameServer();
  void OnReceiveRetryLogin() {}

  bool IsStartLoginToGameServer() const;

 private:
  IQFSDKObject* mSDK;
  FinishCallback mFinishCallback;

  mutable std::mutex mMutex;  // guards the two fields below, written by the SDK's thread
  std::string mExtJson;
  bool mIsStartLoginToGameServer = false;
};
