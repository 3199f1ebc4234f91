/*
 * Runs account registration as a chain of callbacks: the login dialog reports a type, the type
 * selects the guest or the third-account branch, and SendRegister turns the outcome into one
 * request whose reply runs the stored finish callback. A cancelled third-account login, or the
 * button of the missing-app message, leads back to the dialog.
 */
#include "game/net/GameRegisterHelper.h"

#include "game/data/config/GlobalConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFLog.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/GameCommandId.h"
#include "game/net/GameHttpRequestProxy.h"
#include "game/net/MaskedId.h"
#include "game/net/ThirdAccountLoginResult.h"
#include "game/net/proto/game_proto.pb.h"
#include "game/data/config/DialogConfig.h"

#include <utility>

// mSelf owns a small cell holding this object's address, not the object itself. The cell goes away
// with the helper, which makes the weak copies expire. A copied helper would share a cell that
// points at the first one, hence no copying.
GameRegisterHelper::GameRegisterHelper() : mSelf(std::make_shared<GameRegisterHelper*>(this)) {}

GameRegisterHelper::~GameRegisterHelper() = default;

template <class... Args>
std::function<void(Args...)> GameRegisterHelper::Bind(void (GameRegisterHelper::*method)(Args...)) {
  // Captures a weak copy: a shared one would keep the cell alive and let the callback run on a
  // destroyed helper.
  std::weak_ptr<GameRegisterHelper*> weak = mSelf;
  return [weak, method](Args... args) {
    if (auto self = weak.lock()) ((*self)->*method)(args...);
  };
}

void GameRegisterHelper::Register(std::function<void()> finishCallback, bool isCanCancel) {
  // Both values are stored before the dialog opens, because PopDialog is passed mIsCanCancel.
  mFinishCallback = std::move(finishCallback);
  mIsCanCancel = isCanCancel;
  PopChoiceLoginTypeDialog();
}

// Opens the choice with whatever the last Register stored; before any Register there is no finish
// callback and the dialog is given false.
void GameRegisterHelper::StartRegister() { PopChoiceLoginTypeDialog(); }

void GameRegisterHelper::PopChoiceLoginTypeDialog() {
  QFDialogManger* manager = QFDialogManger::instance();
  if (!manager) {
    QFLog::Error("GameRegisterHelper: no dialog manager to offer the login choice");
    return;
  }
  // The dialog reads only the callback.
  manager->PopDialog(DialogConfig::PREFAB_LOGIN_DIALOG,
                     Bind<std::uint32_t>(&GameRegisterHelper::OnReceivePlayerChoiceRegisterType), mIsCanCancel);
}

void GameRegisterHelper::OnReceivePlayerChoiceRegisterType(std::uint32_t type) {
  // The value stays readable through registerPlatformType(). Every type other than
  // GAME_LOGIN_TYPE_NONE takes the third-account branch.
  mRegisterPlatformType = type;
  if (type == GlobalConfig::GAME_LOGIN_TYPE_NONE) {
    DoLoginWithNone();
  } else {
    DoLoginWithThirdAccount();
  }
}

void GameRegisterHelper::DoLoginWithNone() { SendRegister(GlobalConfig::GAME_LOGIN_TYPE_NONE, nullptr); }

void GameRegisterHelper::DoLoginWithThirdAccount() {
  QFLog::Log("Start third accound login procress");
  DoStartLoginThirdAccount();
}

void GameRegisterHelper::DoStartLoginThirdAccount() {}

void GameRegisterHelper::OnReceiveThirdLoginResult(const ThirdAccountLoginResult& result) {
  if (!result.isLoginSucceed) {
    QFLog::Log("Third accound login canceled");
    PopChoiceLoginTypeDialog();
    return;
  }
  QFLog::Log("PlayerName: " + result.playerName);
  QFLog::Log("HeadURL: " + result.headIconURL);
  // The open id identifies the account: only its end is shown.
  QFLog::Log("OpenID: " + MaskedId(result.openID));
  // The type sent is the one in the result, not the one stored from the dialog.
  SendRegister(result.loginType, &result);
}

void GameRegisterHelper::OnReceiveRegisterCallback(const pb::RegisterResponse& reply) {
  QFLog::Log("[NETWORK] Register succeed , PlayerID is : " + MaskedId(reply.uuid()));
  // The reply's id is only logged and not passed on. An empty callback is skipped, as calling it
  // would throw std::bad_function_call.
  if (mFinishCallback) mFinishCallback();
}

void GameRegisterHelper::PopNoInstallppDialog() {
  QFDialogManger* manager = QFDialogManger::instance();
  if (!manager) {
    QFLog::Error("GameRegisterHelper: no dialog manager to tell that the app is missing");
    return;
  }
  manager->PopDialog(DialogConfig::PREFAB_COMMON_MSG_ONE_BTN_DIALOG, QuillframeFacade::I18N().GetText("Error_08"),
                     QuillframeFacade::I18N().GetText("Button_OK"),
                     Bind<>(&GameRegisterHelper::PopChoiceLoginTypeDialog));
}

void GameRegisterHelper::SendRegister(std::uint32_t loginType, const ThirdAccountLoginResult* account) {
  pb::RegisterRequest request;
  request.set_login_type(loginType);
  // A guest passes null, so only the login type is filled in. The setters copy the strings, so
  // account need not outlive this call.
  if (account) {
    request.set_img(account->headIconURL);
    request.set_name(account->playerName);
    request.set_openid(account->openID);
  }
  auto proxy = GameHttpRequestProxy::Create();
  proxy->SetProperty(false, false);
  std::weak_ptr<GameRegisterHelper*> weak = mSelf;
  proxy->SendRequest<pb::RegisterResponse>(GameCommandId::REGISTER, request,
                                           [weak](const pb::RegisterResponse& reply) {
                                             if (auto self = weak.lock()) (*self)->OnReceiveRegisterCallback(reply);
                                           });
}
