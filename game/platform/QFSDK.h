#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/platform/QFSDKLoginHelper.h"

#include <memory>
#include <string>

namespace eng {
class Coroutine;
}
class IQFSDKObject;
class QFSDKBridge;

// The game's side of a channel's platform SDK, on the scene object "QFSDK"
// that survives scene loads. The desktop game (like the default channel) has
// no SDK object: IsUseSDKExit is false, UseSDKExit does nothing and only
// ManualInit's log line runs. A channel build hands its SDK object to
// InitializeWithSDK, which makes the bridge and the login helper and starts
// the 0.1 s timer through which the SDK's login answer reaches the main thread.
class QFSDK final : public eng::Component {
 public:
  using FinishCallback = QFSDKLoginHelper::FinishCallback;

  static constexpr const char* HOLDER_NAME = "QFSDK";
  static constexpr const char* DURING_LOGIN_DIALOG = "DuringLoginDialog";
  static constexpr const char* LOGIN_DIALOG = "LoginDialog";
  // The choice of "LoginDialog" that means WeChat; any other means QQ.
  static constexpr unsigned LOGIN_CHOICE_WECHAT = 1;
  static constexpr const char* EXT_JSON_WECHAT = "{ \"platform\": \"wx\"}";
  static constexpr const char* EXT_JSON_QQ = "{ \"platform\": \"qq\"}";
  static constexpr float TIMER_SECONDS = 0.1f;  // real time

  // Made on first use (the holder object and this component).
  static QFSDK& instance();

  QFSDK();
  ~QFSDK() override;

  // Where a device creates the SDK object of the current channel; there is
  // none on the desktop, so this does nothing.
  void Initialize();
  // A channel build: takes the SDK object, makes the bridge and the login
  // helper and starts the timer. Once; a second call is logged and ignored.
  void InitializeWithSDK(std::unique_ptr<IQFSDKObject> sdk);
  // Logs "QFSDK Manual Init Complete".
  void ManualInit();

  // The platform-SDK login: opens "DuringLoginDialog" (its retry logs in
  // again) and starts the helper's login; the "yyb" channel first lets the
  // player choose WeChat or QQ in "LoginDialog".
  void Login(FinishCallback finishCallback);

  // Whether the SDK takes over the exit; false without an SDK object.
  bool IsUseSDKExit();
  // Hands the exit to the SDK; nothing without an SDK object.
  void UseSDKExit();

  bool HasSDK() const { return mSDK != nullptr; }
  // What the SDK calls back; null without an SDK object.
  QFSDKBridge* bridge() const { return mBridge.get(); }
  QFSDKLoginHelper* loginHelper() const { return mLoginHelper.get(); }

 private:
  void DoRunLoginLogic(const std::string& extJson);
  eng::Coroutine OnTimer();

  static eng::Handle<QFSDK> mInstance;

  // Destroyed in reverse order: the bridge before the helper it calls,
  // the helper before the SDK object it calls.
  std::unique_ptr<IQFSDKObject> mSDK;
  std::unique_ptr<QFSDKLoginHelper> mLoginHelper;
  std::unique_ptr<QFSDKBridge> mBridge;
  FinishCallback mLoginFinishCallback;
};
