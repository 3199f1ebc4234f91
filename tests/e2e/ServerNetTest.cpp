/*
 * Gives each test a real game server in its own temporary folder and a game world wired to talk to
 * it. SetUp starts the server and then builds the world, because the world's settings take the
 * server's address and CA file. ResetGame clears the world and the recorded dialogs, and
 * BuildWorld sets it up again; NewProcess runs the two in turn against the running server. The
 * remaining helpers read or press what the recording retry dialog left in its static state.
 */
#include "tests/e2e/ServerNetTest.h"

#include "engine/app/Application.h"
#include "engine/runner/EngineComponents.h"
#include "engine/app/Settings.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/SceneManager.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "game/GamePlatformServices.h"
#include "game/data/config/GlobalConfig.h"
#include "game/framework/FrameworkComponents.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/GameHttpRequestProxy.h"
#include "game/net/NetComponents.h"
#include "game/platform/LocalAccountSignIn.h"
#include "tests/game/net/NetRequestTest.h"
#include "tests/game/net/StartupTest.h"
#include "tests/support/StepFrames.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace e2e {

namespace fs = std::filesystem;

using net_test::RecordingRetryDialog;
using net_test::RecordingServerInfoDialog;

void ServerNetTest::SetUp() {
  InstallGamePlatformServices();
  // mkdtemp overwrites the X's in this string with the name it picked, so the string must be
  // writable and is the folder's path afterwards.
  std::string pattern = (fs::temp_directory_path() / "zs-e2e-net-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  mTemp = pattern;
  // The old paths are kept so that TearDown can put them back for whatever runs next in this
  // process.
  mDataWas = eng::Application::persistentDataPath();
  mContentWas = eng::Application::contentPath();
  eng::Application::SetPersistentDataPath(mTemp / "data");
  eng::Application::SetContentPath(mTemp / "content");

  const fs::path serverData = mTemp / "server";
  fs::create_directories(serverData);
  // The temporary stream closes at the end of this statement, so the settings are on disk before
  // the server starts.
  std::ofstream(serverData / "server-settings.json")
      << "{\"newAccountCoins\": " << NEW_ACCOUNT_COINS << ", \"newAccountDiamonds\": " << NEW_ACCOUNT_DIAMONDS
      << ", \"newAccountBoxes\": " << NEW_ACCOUNT_BOXES << "}\n";
  const std::optional<std::string> failed = mServer.Start(serverData);
  ASSERT_FALSE(failed) << *failed;

  ResetGame();
  BuildWorld();
}

void ServerNetTest::TearDown() {
  // Transfers end before the server they talk to.
  ResetGame();
  mServer.Stop();
  mLog.reset();
  eng::Application::SetPersistentDataPath(mDataWas);
  eng::Application::SetContentPath(mContentWas);
  std::error_code ignored;
  // With an error code passed in, a failed removal is ignored instead of throwing out of the
  // teardown.
  fs::remove_all(mTemp, ignored);
}

// The server and the temporary folder are left alone, so the rebuilt world meets the same server
// state as the one before.
void ServerNetTest::NewProcess() {
  ResetGame();
  BuildWorld();
}

void ServerNetTest::ResetGame() {
  // The start-up chain first: its pending callbacks reach the world.
  eng::ResetProcess();
  // These records are static and outlive the world; left uncleared, RetryShows would also count
  // the dialogs of an earlier world.
  RecordingRetryDialog::shows.clear();
  RecordingRetryDialog::shown.reset();
  RecordingServerInfoDialog::shows.clear();
  RecordingServerInfoDialog::shown.reset();
}

void ServerNetTest::BuildWorld() {
  mLog.reset();
  mLog.emplace();
  eng::RegisterEngineComponents();
  RegisterFrameworkComponents();
  RegisterNetComponents();
  eng::ComponentRegistry::Register<RecordingRetryDialog>("NetTest.RetryDialog");
  eng::ComponentRegistry::Register<RecordingServerInfoDialog>("StartupTest.ServerInfoDialog");
  const fs::path fixtures = fs::path(ZS_TEST_FIXTURES) / "net";
  eng::Resources::SetRoot(fixtures / "Resources");
  // The prefabs are looked up when this callback runs, not when it is registered, so the resource
  // root may change only after the scene is built.
  eng::SceneManager::RegisterScene("NetScene", [](eng::Scene&) {
    eng::Instantiate(*eng::Resources::Load<eng::Prefab>("DialogRoot"));
    eng::Instantiate(*eng::Resources::Load<eng::Prefab>("NetworkLoading"));
  });
  eng::SceneManager::LoadScene("NetScene");
  zs::test::StepFrames(1);
  ASSERT_NE(QFDialogManger::instance(), nullptr);
  // The scene is built; the dialogs come from the start-up's own templates.
  eng::Resources::SetRoot(fixtures / "startup" / "Resources");

  QuillframeFacade::I18N().SetTextDic({{GameHttpRequestProxy::NETWORK_ERROR_TEXT_KEY, ERROR_TEXT}},
                                      GlobalConfig::I18N_EN);
  eng::Settings::Set("caFile", mServer.caFile().string());
  eng::Settings::Set(GlobalConfig::SETTING_SERVER_ADDRESS, mServer.gameUrl());
  eng::Settings::Set(LocalAccountSignIn::SETTING_ACCOUNT_ID, ACCOUNT_ID);
  eng::Settings::Set(LocalAccountSignIn::SETTING_ACCOUNT_NAME, ACCOUNT_NAME);
  GlobalConfig::ResetForTests();
}

std::string ServerNetTest::ErrorText(int code) {
  std::string text = ERROR_TEXT;
  // Swaps the three characters of "{0}" for the code, so "{0}" becomes "500" for 500. The text
  // must contain the placeholder, or replace throws.
  return text.replace(text.find("{0}"), 3, std::to_string(code));
}

// A failed assertion leaves only this helper; the calling test goes on unless it checks for fatal
// failures.
void ServerNetTest::PressRetry() {
  RecordingRetryDialog* dialog = RecordingRetryDialog::shown.get();
  ASSERT_NE(dialog, nullptr) << "no retry dialog is open";
  dialog->OnClickOkBtn();
}

bool ServerNetTest::IsRetryDialogOpen() { return RecordingRetryDialog::shown.get() != nullptr; }

int ServerNetTest::RetryShows() { return static_cast<int>(RecordingRetryDialog::shows.size()); }

std::string ServerNetTest::LastRetryText() {
  // back() is undefined on an empty list, so no dialog yet gives an empty string.
  return RecordingRetryDialog::shows.empty() ? std::string() : RecordingRetryDialog::shows.back().text;
}

}  // namespace e2e
