/*
 * Gives each network test a freshly reset engine, a scene with the dialog root and the busy icon,
 * and a local HTTPS server that the game address points to. Tests prepare replies with ServeReply,
 * press the recorded retry dialog with PressRetry and read the icon or the counters. The dialog
 * records and loading counters are static and outlive a fixture object, so they are cleared both
 * before and after a test.
 */
#include "tests/game/net/NetRequestTest.h"

#include "engine/runner/EngineComponents.h"
#include "engine/app/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "game/data/config/GlobalConfig.h"
#include "game/framework/FrameworkComponents.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/NetComponents.h"
#include "tests/support/StepFrames.h"

#include <filesystem>

namespace net_test {

namespace {

// Plain functions have no fixture object to reach, which is why the counters they raise are
// static.
void CountShow();
void CountHide();

}  // namespace

void NetRequestTest::NewProcess() {
  eng::ResetProcess();
  RecordingRetryDialog::shows.clear();
  RecordingRetryDialog::shown.reset();
  showLoadingCount = 0;
  hideLoadingCount = 0;
}

void NetRequestTest::SetUp() {
  NewProcess();
  mLog.emplace();
  eng::RegisterEngineComponents();
  RegisterFrameworkComponents();
  RegisterNetComponents();
  // Registered before the scene loads, so that the prefabs can find the component by this name.
  eng::ComponentRegistry::Register<RecordingRetryDialog>("NetTest.RetryDialog");
  eng::Resources::SetRoot(std::filesystem::path(ZS_TEST_FIXTURES) / "net" / "Resources");
  eng::SceneManager::RegisterScene("NetScene", [](eng::Scene&) {
    eng::Instantiate(*eng::Resources::Load<eng::Prefab>("DialogRoot"));
    eng::Instantiate(*eng::Resources::Load<eng::Prefab>("NetworkLoading"));
  });
  eng::SceneManager::LoadScene("NetScene");
  zs::test::StepFrames(1);
  // A fatal failure in SetUp keeps the test body from running, so tests can count on the dialog
  // manager.
  ASSERT_NE(QFDialogManger::instance(), nullptr);

  QuillframeFacade::I18N().SetTextDic({{"Error_07", ERROR_TEXT}}, GlobalConfig::I18N_EN);
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::SHOW_NETWORK_LOADING, &CountShow);
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::HIDE_NETWORK_LOADING, &CountHide);

  // Started before its CA file and base address are read below.
  mServer.Start();
  eng::Settings::Set("caFile", mServer.caFile().string());
  PointAt(PATH);
}

void NetRequestTest::TearDown() {
  NewProcess();
  // Transfers end (above) before the server they talk to.
  mServer.Stop();
  // Dropped last, so the log is still recorded while the engine and the server shut down.
  mLog.reset();
}

void NetRequestTest::PointAt(const std::string& path) { GlobalConfig::SetGameServerUrl(mServer.baseUrl() + path); }

void NetRequestTest::ServeReply(const std::string& body, int status) {
  zs::test::TestHttpsServer::Response response;
  response.status = status;
  response.body = body;
  mServer.Serve(PATH, response);
}

void NetRequestTest::PressRetry() {
  RecordingRetryDialog* dialog = RecordingRetryDialog::shown.get();
  // The assertion leaves this helper only; the calling test goes on after the failure is noted.
  ASSERT_NE(dialog, nullptr) << "no retry dialog is open";
  dialog->OnClickOkBtn();
}

bool NetRequestTest::IsBusyIconShown() {
  // Find skips inactive objects, so the icon is looked up below its holder.
  eng::GameObject* holder = eng::GameObject::Find("NetworkLoading");
  // Without a holder the icon is null too, so the check below fails the test and the function
  // returns false without a crash.
  eng::Transform* icon = holder ? holder->transform().Find("Icon") : nullptr;
  EXPECT_NE(icon, nullptr);
  return icon && icon->gameObject().activeSelf();
}

namespace {

void CountShow() { ++NetRequestTest::showLoadingCount; }
void CountHide() { ++NetRequestTest::hideLoadingCount; }

}  // namespace

}  // namespace net_test
