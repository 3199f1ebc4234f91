/*
 * Forwards the platform SDK's calls to the log and the login helper; the result code is not judged
 * here, so failed logins reach the helper too.
 */
#include "game/platform/QFSDKBridge.h"

#include "engine/core/Log.h"
#include "game/net/MaskedId.h"
#include "game/platform/QFSDKLoginHelper.h"

void QFSDKBridge::Log(const std::string& msg) { eng::Log::Info("[Android]: " + msg); }

void QFSDKBridge::OnReceiveLoginResult(int code, const std::string& uid, const std::string& extJson) {
  eng::Log::Info("[QFSDKBridge] OnReceiveLoginResult code: " + std::to_string(code) + " uid: " + MaskedId(uid) +
                 " extJson: " + std::to_string(extJson.size()) + " bytes");
  if (mLoginHelper) mLoginHelper->OnReceiveLoginResult(code, uid, extJson);
}
