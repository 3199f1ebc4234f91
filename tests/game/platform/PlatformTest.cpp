/*
 * Gives each platform test a reset engine, a temporary data folder and a loaded scene whose
 * dialogs are recorded. SetUp resets the process state, starts the log capture, points the engine
 * at the data folder and loads the dialog scene; the listeners go on last and add to static
 * counters. TearDown resets again while the log capture and the data path are still in place, and
 * only then lets go of both.
 */
#include "tests/game/platform/PlatformTest.h"

#include "engine/app/Application.h"
#include "engine/runner/EngineComponents.h"
#include "engine/app/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/SceneManager.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/VoManger.h"
#include "game/framework/FrameworkComponents.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFTimeScale.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/GameHttpRequestProxy.h"
#include "game/platform/ChannelModifierFacade.h"
#include "game/platform/CrashReporter.h"
#include "game/platform/GoogleLoginManger.h"
#include "game/platform/QFSDK.h"
#include "game/platform/ThirdAccountProxy.h"
#include "game/platform/TwitterShare.h"
#include "tests/support/StepFrames.h"

#include <random>
#include <stdexcept>
#include <system_error>

namespace platform_test {

TempFolder::TempFolder() {
  std::random_device random;
  const auto base = std::filesystem::temp_directory_path();
  // create_directory returns false when the folder already exists, so a name taken by another run
  // is not adopted and the loop draws a new number, up to 100 times.
  for (int attempt = 0; attempt < 100 && mPath.empty(); ++attempt) {
    auto candidate = base / ("zs-platform-" + std::to_string(random()));
    std::error_code ec;
    if (std::filesystem::create_directory(candidate, ec)) mPath = candidate;
  }
  // An exception from the constructor means the destructor does not run, so remove_all is not
  // reached with an empty path.
  if (mPath.empty()) throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
  // The error_code form keeps a failed removal from throwing out of the destructor, which would
  // end the test program.
  std::error_code ec;
  std::filesystem::remove_all(mPath, ec);
}

std::vector<RecordingDialog::Show> RecordingDialog::ShowsOf(const std::string& name) {
  std::vector<Show> matching;
  for (const Show& show : shows) {
    if (show.name == name) matching.push_back(show);
  }
  return matching;
}

void RecordingDialog::Record(std::vector<std::any> args) { shows.push_back({gameObject().name(), std::move(args)}); }

namespace {

void CountShow() { ++PlatformTest::showLoadingCount; }
void CountHide() { ++PlatformTest::hideLoadingCount; }
void CountDuringLoginFinish() { ++PlatformTest::duringLoginFinishCount; }

}  // namespace

void PlatformTest::NewProcess() {
  eng::ResetProcess();
  // The shows and the counters are statics and outlive each fixture object, so without these
  // resets a test would start with the results of the one before.
  RecordingDialog::shows.clear();
  showLoadingCount = 0;
  hideLoadingCount = 0;
  duringLoginFinishCount = 0;
}

void PlatformTest::UseDataFolder() { eng::Application::SetPersistentDataPath(mData.path()); }

void PlatformTest::SetUp() {
  NewProcess();
  mLog.emplace();
  UseDataFolder();
  LoadDialogScene();
  // A fatal assertion in LoadDialogScene only returns from that function, so SetUp has to stop by
  // itself.
  if (HasFatalFailure()) return;
  // After the scene load: a scene's end wipes the bus.
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::SHOW_NETWORK_LOADING, &CountShow);
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::HIDE_NETWORK_LOADING, &CountHide);
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::DURING_LOGIN_FINISH, &CountDuringLoginFinish);
}

void PlatformTest::LoadDialogScene() {
  eng::RegisterEngineComponents();
  RegisterFrameworkComponents();
  eng::ComponentRegistry::Register<RecordingDialog>("PlatformTest.RecordingDialog");
  eng::Resources::SetRoot(std::filesystem::path(ZS_TEST_FIXTURES) / "platform" / "Resources");
  // The lambda is only handed over here; the prefab is read when the scene is built, after the
  // component names and the resource root are set.
  eng::SceneManager::RegisterScene("PlatformScene", [](eng::Scene&) {
    eng::Instantiate(*eng::Resources::Load<eng::Prefab>("DialogRoot"));
  });
  eng::SceneManager::LoadScene("PlatformScene");
  zs::test::StepFrames(1);
  ASSERT_NE(QFDialogManger::instance(), nullptr);
}

void PlatformTest::TearDown() {
  NewProcess();
  eng::Application::SetPersistentDataPath({});
  mLog.reset();
}

}  // namespace platform_test
