/*
 * Carries a login from the SDK to the game server across two threads. DoLoginLogic stores the
 * callback and asks the SDK; a successful answer leaves its JSON and a flag under mMutex, and the
 * next OnTimer tick turns them into one server request that gets the stored callback.
 */
#include "game/platform/QFSDKLoginHelper.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "game/data/config/GlobalConfig.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/GameCommandId.h"
#include "game/net/GameHttpRequestProxy.h"
#include "game/net/proto/game_proto.pb.h"
#include "game/platform/IQFSDKObject.h"

void QFSDKLoginHelper::DoLoginLogic(FinishCallback callback, const std::string& extJson) {
  mFinishCallback = std::move(callback);
  if (mSDK) mSDK->Login(extJson);
}

void QFSDKLoginHelper::OnReceiveLoginResult(int code, const std::string& uid, const std::string& extJson) {
  (void)uid;
  if (code != LOGIN_SUCCESS_CODE) {
    eng::Log::Error("Login error code !=1 , code is : " + std::to_string(code));
    return;
  }
  std::lock_guard lock(mMutex);
  // JSON and flag change under one lock, so the timer can't see the flag raised while the JSON is
  // still that of an earlier answer.
  mExtJson = extJson;
  mIsStartLoginToGameServer = true;
}

bool QFSDKLoginHelper::IsStartLoginToGameServer() const {
  std::lock_guard lock(mMutex);
  return mIsStartLoginToGameServer;
}

void QFSDKLoginHelper::OnTimer() {
  if (IsStartLoginToGameServer()) StartLoginToGameServer();
}

void QFSDKLoginHelper::StartLoginToGameServer() {
  std::string extJson;
  {
    std::lock_guard lock(mMutex);
    // Lowering the flag together with the copy makes each raised flag send one request; an answer
    // arriving later raises it again for a following tick. The lock ends with this block, so the
    // SDK's thread doesn't wait for the broadcast or the request.
    mIsStartLoginToGameServer = false;
    extJson = mExtJson;
  }
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::DURING_LOGIN_FINISH);

  pb::GameLoginRequest request;
  request.set_channel(GlobalConfig::CHANNEL_ID());
  request.set_data(extJson);
  request.set_version(eng::Application::version());
  request.set_device(eng::Application::deviceUniqueIdentifier());
  eng::Log::Info("Start send to server login request , channel is :" + request.channel());

  auto proxy = GameHttpRequestProxy::Create();
  proxy->SetProperty(true, true);
  proxy->SendRequest<pb::GameLoginResponse>(GameCommandId::GAME_LOGIN, request, mFinishCallback);
}
