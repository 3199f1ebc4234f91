/*
 * Runs social log-ins and shares against an optional SDK and reports each outcome through a stored
 * callback. A log-in is a chain: Login authorises, OnAuthResultHandler takes the open id and asks
 * for the user information, OnGetUserInfoResultHandler fills in name and picture, and
 * FinishLoginRequest hands over the result. mLoginResult is the state these steps share, and its
 * presence marks a log-in in progress. Without an SDK, both log-in and share answer through
 * PlatformAnswerQueue, so callers see the same asynchronous order either way.
 */
#include "game/platform/ThirdAccountProxy.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "game/platform/PlatformAnswerQueue.h"
#include "game/platform/ThirdAccountResultHandler.h"

namespace {

std::unique_ptr<ThirdAccountProxy>& Slot() {
  static std::unique_ptr<ThirdAccountProxy> instance;
  return instance;
}

}  // namespace

ThirdAccountProxy& ThirdAccountProxy::instance() {
  auto& slot = Slot();
  if (!slot) {
    // The constructor is private, so std::make_unique could not call it; the member function can
    // use new directly.
    slot.reset(new ThirdAccountProxy());
    static eng::ProcessResetHook processReset([] { Slot().reset(); });
    processReset.Arm();
  }
  return *slot;
}

ThirdAccountProxy::ThirdAccountProxy() : mAliveToken(std::make_shared<int>(0)) {}

ThirdAccountProxy::~ThirdAccountProxy() = default;

void ThirdAccountProxy::ManualInit() { eng::Log::Info("ThirdAccountProxy Manual Init Complete"); }

int ThirdAccountProxy::GetPlatformTypeByLoginType(unsigned loginType) {
  if (loginType == LOGIN_TYPE_WECHAT) return PLATFORM_WECHAT;
  if (loginType == LOGIN_TYPE_QQ) return PLATFORM_QQ;
  eng::Log::Error("Unknow login tpye: " + std::to_string(loginType));
  return PLATFORM_QQ;
}

void ThirdAccountProxy::Login(unsigned loginType, LoginCallback finishCallback) {
  mLoginFinishCallback = std::move(finishCallback);
  mLoginPlatformType = GetPlatformTypeByLoginType(loginType);
  // A fresh result drops whatever an earlier log-in had gathered and lets the answer handlers
  // accept answers from here on.
  mLoginResult = ThirdAccountLoginResult{};
  mLoginResult->loginType = loginType;
  if (mSDK) {
    mSDK->Authorize(mLoginPlatformType);
    return;
  }
  // Without an SDK nothing would ever answer; the log-in fails instead of waiting for good.
  eng::Log::Warning("ThirdAccountProxy: no social SDK, the log-in fails");
  // The lambda captures a raw this, which is valid only while the token lives. The token goes with
  // the proxy, so an answer delivered after a reset sees it expired and touches nothing.
  std::weak_ptr<int> alive = mAliveToken;
  PlatformAnswerQueue::Post([alive, this] {
    if (!alive.expired()) FinishLoginRequest();
  });
}

void ThirdAccountProxy::OnAuthResultHandler(int reqID, int state, int type, const ResultTable& table) {
  (void)reqID;
  if (!mLoginResult) {
    eng::Log::Warning("ThirdAccountProxy: an authorisation answer without a log-in; ignored");
    return;
  }
  if (state == IThirdAccountSDK::Success && !table.empty()) {
    // The open id is kept now because the user-information step adds only name and picture. The
    // log-in isn't a success yet: that is decided by the second answer.
    mLoginResult->openID = ThirdAccountResultHandler::GetOpenIDWithAuthResult(type, table);
    if (mSDK) {
      mSDK->GetUserInfo(type);
      return;
    }
  }
  // Reached on a failed or cancelled state, on an empty table, or when there is no SDK to ask for
  // the user information.
  mLoginResult->isLoginSucceed = false;
  FinishLoginRequest();
}

void ThirdAccountProxy::OnGetUserInfoResultHandler(int reqID, int state, int type, const ResultTable& table) {
  (void)reqID;
  if (!mLoginResult) {
    eng::Log::Warning("ThirdAccountProxy: a user-information answer without a log-in; ignored");
    return;
  }
  if (state == IThirdAccountSDK::Success && !table.empty()) {
    mLoginResult->isLoginSucceed = true;
    mLoginResult->playerName = ThirdAccountResultHandler::GetPlayerNameWithUserInfoResult(type, table);
    mLoginResult->headIconURL = ThirdAccountResultHandler::GetPlayerImgWithUserInfoResult(type, table);
  } else {
    mLoginResult->isLoginSucceed = false;
  }
  FinishLoginRequest();
}

void ThirdAccountProxy::FinishLoginRequest() {
  if (!mLoginResult) return;
  const ThirdAccountLoginResult result = *mLoginResult;
  // Result and callback are moved out of the members before the call, so a callback that starts
  // another Login keeps its new state instead of having it cleared afterwards. A second finish
  // finds no result and returns.
  mLoginResult.reset();
  LoginCallback callback = std::move(mLoginFinishCallback);
  mLoginFinishCallback = nullptr;
  if (callback) callback(result);
}

void ThirdAccountProxy::ShareContent(const std::string& linkURL, const std::string& imgURL, const std::string& title,
                                     const std::string& content, ShareCallback finishCallBack) {
  if (!mSDK) {
    eng::Log::Info("Shared: \n Title: " + title + "\n Content: " + content);
    std::weak_ptr<int> alive = mAliveToken;
    PlatformAnswerQueue::Post([alive, callback = std::move(finishCallBack)] {
      if (!alive.expired() && callback) callback(false);
    });
    return;
  }
  ThirdShareContent share;
  share.imageUrl = imgURL;
  share.title = title;
  share.text = content;
  // The one link fills all three address fields of the share content.
  share.titleUrl = linkURL;
  share.url = linkURL;
  share.siteUrl = linkURL;
  share.shareType = 4;
  mShareFinishCallback = std::move(finishCallBack);
  mSDK->ShowPlatformList(share, SHARE_MENU_X, SHARE_MENU_Y);
}

bool ThirdAccountProxy::IsHaveClientInstall(unsigned loginType) {
  const int platform = GetPlatformTypeByLoginType(loginType);
  // QQ is answered before the SDK is consulted. As unknown login types map to QQ, type 7 logs an
  // error and also gives true.
  if (platform == PLATFORM_QQ) return true;
  return mSDK ? mSDK->IsClientValid(platform) : false;
}

void ThirdAccountProxy::OnShareResultHandler(int reqID, int state, int type, const ResultTable& table) {
  (void)reqID;
  (void)type;
  (void)table;
  bool isShared = false;
  if (state == IThirdAccountSDK::Success) {
    isShared = true;
  } else if (state != IThirdAccountSDK::Fail && state != IThirdAccountSDK::Cancel) {
    // Any state other than success, fail or cancel is not treated as an outcome, so the callback
    // stays stored and a later answer can still reach it.
    return;
  }
  if (mShareFinishCallback) mShareFinishCallback(isShared);
}
