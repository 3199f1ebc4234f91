#pragma once

#include "game/net/ThirdAccountLoginResult.h"
#include "game/platform/IThirdAccountSDK.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// The social log-in and share SDK (WeChat, QQ). Nothing in the game uses it
// and the desktop has no such SDK: a log-in then answers false and a share
// false, each in the next frame. Main thread only; a process-wide singleton.
class ThirdAccountProxy {
 public:
  using LoginCallback = std::function<void(const ThirdAccountLoginResult& result)>;
  using ShareCallback = std::function<void(bool isShared)>;
  using ResultTable = IThirdAccountSDK::ResultTable;

  static constexpr int PLATFORM_WECHAT = 22;
  static constexpr int PLATFORM_QQ = 24;
  static constexpr unsigned LOGIN_TYPE_WECHAT = 1;
  static constexpr unsigned LOGIN_TYPE_QQ = 2;
  static constexpr int SHARE_MENU_X = 100;
  static constexpr int SHARE_MENU_Y = 100;

  static ThirdAccountProxy& instance();

  void Initialize() {}
  // Only logs.
  void ManualInit();
  bool IsHaveSDK() const { return mSDK != nullptr; }

  // Asks the SDK to authorise the platform of loginType; the answer chain
  // ends in finishCallback, once.
  void Login(unsigned loginType, LoginCallback finishCallback);
  // 1 → 22 (WeChat), 2 → 24 (QQ); any other logs "Unknow login tpye: " + type and gives 24.
  static int GetPlatformTypeByLoginType(unsigned loginType);
  // A web-page share through the SDK's platform list. Without the SDK it
  // logs the title and content and answers false.
  void ShareContent(const std::string& linkURL, const std::string& imgURL, const std::string& title,
                    const std::string& content, ShareCallback finishCallBack);
  // QQ counts as installed; otherwise the SDK's answer (false without one).
  bool IsHaveClientInstall(unsigned loginType);

  // The SDK's answers.
  void OnAuthResultHandler(int reqID, int state, int type, const ResultTable& table);
  void OnGetUserInfoResultHandler(int reqID, int state, int type, const ResultTable& table);
  void OnShareResultHandler(int reqID, int state, int type, const ResultTable& table);

  // Tests and other platforms: the SDK to use from now on.
  void SetSDKForTests(std::unique_ptr<IThirdAccountSDK> sdk) { mSDK = std::move(sdk); }

  ThirdAccountProxy(const ThirdAccountProxy&) = delete;
  ThirdAccountProxy& operator=(const ThirdAccountProxy&) = delete;
  ~ThirdAccountProxy();

 private:
  ThirdAccountProxy();
  // Runs the stored callback once with the result; the log-in is over.
  void FinishLoginRequest();

  std::unique_ptr<IThirdAccountSDK> mSDK;
  LoginCallback mLoginFinishCallback;
  int mLoginPlatformType = PLATFORM_QQ;
  std::optional<ThirdAccountLoginResult> mLoginResult;  // set while a log-in is under way
  ShareCallback mShareFinishCallback;
  std::shared_ptr<int> mAliveToken;  // next-frame answers hold it weakly
};
