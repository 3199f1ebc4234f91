/*
 * Joins the SDK object, the login helper and the bridge on one scene component and drives a login
 * through them. Login stores the caller's callback, opens the dialogs and passes callback and ext
 * JSON to the helper; the SDK's answer comes back through the bridge, and the OnTimer coroutine
 * lets the helper act on it. InitializeWithSDK has to run before Login for a login to reach an
 * SDK: without a helper, Login logs an error and DoRunLoginLogic returns at once.
 */
#include "game/platform/QFSDK.h"

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "game/data/config/GlobalConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/platform/IQFSDKObject.h"
#include "game/platform/QFSDKBridge.h"

#include <exception>
#include <functional>

eng::Handle<QFSDK> QFSDK::mInstance;

QFSDK& QFSDK::instance() {
  if (QFSDK* live = mInstance.get()) return *live;
  eng::GameObject* holder = eng::GameObject::Create(HOLDER_NAME);
  eng::DontDestroyOnLoad(holder);
  QFSDK* sdk = holder->AddComponent<QFSDK>();
  mInstance = sdk;
  // The hook clears the handle, so the next instance() call builds a new holder object.
  static eng::ProcessResetHook processReset([] { mInstance.reset(); });
  processReset.Arm();
  return *sdk;
}

QFSDK::QFSDK() = default;

QFSDK::~QFSDK() = default;

void QFSDK::Initialize() {}

void QFSDK::InitializeWithSDK(std::unique_ptr<IQFSDKObject> sdk) {
  if (mSDK) {
    eng::Log::Warning("QFSDK is already initialised with an SDK object");
    return;
  }
  if (!sdk) return;
  mSDK = std::move(sdk);
  mLoginHelper = std::make_unique<QFSDKLoginHelper>(mSDK.get());
  mBridge = std::make_unique<QFSDKBridge>(mLoginHelper.get());
  StartCoroutine(OnTimer());
}

void QFSDK::ManualInit() { eng::Log::Info("QFSDK Manual Init Complete"); }

void QFSDK::Login(FinishCallback finishCallback) {
  mLoginFinishCallback = std::move(finishCallback);
  if (!mLoginHelper) eng::Log::Error("Not found login helper ,channel is : " + GlobalConfig::CHANNEL_ID());

  if (QFDialogManger* dialogs = QFDialogManger::instance()) {
    eng::Handle<QFSDK> self(this);
    std::function<void()> retry = [self] {
      // Login takes its parameter by value, so this passes a copy; the move inside Login then
      // never has the member as its own source.
      if (QFSDK* live = self.get()) live->Login(live->mLoginFinishCallback);
    };
    dialogs->PopDialog(DURING_LOGIN_DIALOG, std::move(retry));
  } else {
    eng::Log::Error(std::string("QFSDK: no dialog manager to open \"") + DURING_LOGIN_DIALOG + "\"");
  }

  if (GlobalConfig::CHANNEL_ID() != GlobalConfig::CHANNEL_ID_YYB()) {
    DoRunLoginLogic("");
    return;
  }
  QFDialogManger* dialogs = QFDialogManger::instance();
  if (!dialogs) {
    eng::Log::Error(std::string("QFSDK: no dialog manager to open \"") + LOGIN_DIALOG + "\"");
    return;
  }
  eng::Handle<QFSDK> self(this);
  std::function<void(unsigned)> choice = [self](unsigned loginType) {
    // Choice 1 sends the "wx" JSON; 0, 2 or any other number sends the "qq" one.
    if (QFSDK* live = self.get()) live->DoRunLoginLogic(loginType == LOGIN_CHOICE_WECHAT ? EXT_JSON_WECHAT : EXT_JSON_QQ);
  };
  dialogs->PopDialog(LOGIN_DIALOG, std::move(choice));
}

void QFSDK::DoRunLoginLogic(const std::string& extJson) {
  if (!mLoginHelper) return;
  try {
    // Passes a copy of the callback, so the member still holds it when the dialog's retry logs in
    // again.
    mLoginHelper->DoLoginLogic(mLoginFinishCallback, extJson);
  } catch (const std::exception& e) {
    eng::Log::Error(std::string("[QFSDK] login in error: \n") + e.what());
  }
}

bool QFSDK::IsUseSDKExit() { return mSDK ? mSDK->IsNeedSDKExit() : false; }

void QFSDK::UseSDKExit() {
  if (mSDK) mSDK->UseSDKExit();
}

eng::Coroutine QFSDK::OnTimer() {
  for (;;) {
    co_await eng::WaitForSecondsRealtime{TIMER_SECONDS};
    if (mLoginHelper) mLoginHelper->OnTimer();
  }
}
