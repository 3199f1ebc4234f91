/*
 * Prepares an isolated start-up for the tests built on StartupTest and serves the configuration
 * bundle they download. SetUp points the application's data and content paths into a fresh
 * temporary folder before the base fixture starts, and TearDown puts the old paths back. The
 * bundle is served either packed from the fixture folder or written from entries a test may have
 * altered, in both cases with a matching manifest under the same path.
 */
#include "tests/game/net/StartupTest.h"

#include "engine/app/Application.h"
#include "engine/app/Settings.h"
#include "engine/bundle/AssetBundleManifest.h"
#include "engine/bundle/BundlePacker.h"
#include "engine/bundle/ContentHash.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Resources.h"
#include "game/GamePlatformServices.h"
#include "game/net/SyncGameConfigLogicProxy.h"
#include "game/platform/LocalAccountSignIn.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace net_test {

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are, which the hashes in the manifest depend on. A file that
// cannot be opened gives an empty string.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// These are static members that outlive a test, so they are cleared both before and after each
// one.
void StartupTest::ResetStartup() {
  RecordingServerInfoDialog::shows.clear();
  RecordingServerInfoDialog::shown.reset();
}

void StartupTest::SetUp() {
  InstallGamePlatformServices();
  std::string pattern = (fs::temp_directory_path() / "zs-startup-XXXXXX").string();
  // mkdtemp replaces the six X in place, hence the writable string. Without a folder of its own a
  // test cannot go on.
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  mTemp = pattern;
  mDataWas = eng::Application::persistentDataPath();
  mContentWas = eng::Application::contentPath();
  eng::Application::SetPersistentDataPath(mTemp / "data");
  eng::Application::SetContentPath(mTemp / "content");

  NetRequestTest::SetUp();
  ResetStartup();
  eng::ComponentRegistry::Register<RecordingServerInfoDialog>("StartupTest.ServerInfoDialog");
  // The scene is built; the dialogs come from the start-up's own templates.
  eng::Resources::SetRoot(FixtureFolder() / "Resources");
  eng::Settings::Set(LocalAccountSignIn::SETTING_ACCOUNT_ID, ACCOUNT_ID);
}

// The base fixture is taken down while the temporary paths still hold; the folder is deleted last.
void StartupTest::TearDown() {
  ResetStartup();
  NetRequestTest::TearDown();
  eng::Application::SetPersistentDataPath(mDataWas);
  eng::Application::SetContentPath(mContentWas);
  std::error_code ignored;
  // With the error code overload, a folder that cannot be deleted does not throw out of the
  // tear-down.
  fs::remove_all(mTemp, ignored);
}

fs::path StartupTest::FixtureFolder() { return fs::path(ZS_TEST_FIXTURES) / "net" / "startup"; }

std::vector<eng::AssetBundle::Entry> StartupTest::ConfigEntries() {
  std::vector<eng::AssetBundle::Entry> entries;
  // The iteration order is unspecified, so callers find an entry by its name, not by its position.
  for (const auto& file : fs::directory_iterator(FixtureFolder() / "bundles" / SyncGameConfigLogicProxy::CONFIG_AB_NAME)) {
    entries.push_back({file.path().filename().string(), ReadFile(file.path())});
  }
  return entries;
}

// Ends in a slash, so a relative "Android/Android.manifest" appended to it gives the path of
// ManifestPath.
std::string StartupTest::ContentUrl() const { return mServer.baseUrl() + CONTENT_PATH + "/"; }

std::string StartupTest::ManifestPath() const { return std::string(CONTENT_PATH) + "/Android/Android.manifest"; }

std::string StartupTest::BundlePath() const {
  return std::string(CONTENT_PATH) + "/Android/" + SyncGameConfigLogicProxy::CONFIG_AB_NAME;
}

void StartupTest::ServePackedBundle() {
  const fs::path out = mTemp / "packed";
  std::string error;
  // A failed ASSERT leaves only this helper; the calling test runs on with nothing served.
  ASSERT_TRUE(eng::BundlePacker::Pack(FixtureFolder() / "bundles", out, nullptr, &error)) << error;
  mServer.Serve(ManifestPath(), ReadFile(out / "Android.manifest"));
  mServer.Serve(BundlePath(), ReadFile(out / SyncGameConfigLogicProxy::CONFIG_AB_NAME));
}

void StartupTest::ServeBundle(const std::vector<eng::AssetBundle::Entry>& entries) {
  std::string error;
  const std::optional<std::string> bytes = eng::AssetBundle::Write(entries, &error);
  ASSERT_TRUE(bytes) << error;
  eng::AssetBundleManifest manifest;
  // Hash and size come from the very bytes that are served. Altered entries therefore still match
  // the manifest, and a fault in them shows only when the tables are loaded.
  manifest.Set(SyncGameConfigLogicProxy::CONFIG_AB_NAME, eng::ContentHash::Of(*bytes), bytes->size());
  mServer.Serve(ManifestPath(), manifest.Write());
  mServer.Serve(BundlePath(), *bytes);
}

GameFrameCodec::Request StartupTest::LastGameRequest() const {
  std::string problem;
  std::optional<GameFrameCodec::Request> request = GameFrameCodec::DecodeRequest(mServer.LastRequest(PATH).body, &problem);
  EXPECT_TRUE(request) << problem;
  return request.value_or(GameFrameCodec::Request{});
}

}  // namespace net_test
