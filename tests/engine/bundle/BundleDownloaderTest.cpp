/*
 * Tests how a bundle is found and fetched, against a local HTTPS server and a temporary folder.
 * The manifest is fetched first and gives the wanted hash for a name; a packaged copy or a cached
 * file with that hash is used if there is one, and otherwise the bundle is downloaded, checked
 * against the hash and cached. Results arrive through callbacks on a later frame, so the tests
 * step frames until one has run. The server's request counts and the files in the cache folder
 * show which source was used.
 */
#include "engine/bundle/BundleDownloader.h"

#include "engine/app/Application.h"
#include "engine/app/Settings.h"
#include "engine/bundle/ContentHash.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "tests/engine/bundle/TempFolder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StepFrames.h"
#include "tests/support/StepUntil.h"
#include "tests/support/TestHttpsServer.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using eng::AssetBundle;
using eng::BundleDownloader;
using eng::BundleError;
using eng::BundleErrorKind;
using zs::test::StepUntil;

// The version text ends up in both entries, so different versions give different bytes and hashes,
// and reading I18N_EN_US tells which one was loaded.
std::string MakeBundle(const std::string& version) {
  return AssetBundle::Write({{"ItemConfig.json", "{\"version\":\"" + version + "\"}"}, {"I18N_EN_US.json", version}})
      .value();
}

// Records the outcome of one fetch and how often each callback ran.
struct Outcome {
  std::shared_ptr<const AssetBundle> bundle;
  std::optional<BundleError> error;
  int successes = 0;
  int failures = 0;
  // Frame of the latest callback, or -1 while none has run.
  int frame = -1;

  // The callback holds a pointer to this Outcome, which must therefore stay in place and outlive
  // the fetch.
  BundleDownloader::BundleCallback OnBundle() {
    return [this](std::shared_ptr<const AssetBundle> b) {
      bundle = std::move(b);
      ++successes;
      frame = eng::Time::frameCount();
    };
  }
  BundleDownloader::ErrorCallback OnError() {
    return [this](const BundleError& e) {
      error = e;
      ++failures;
      frame = eng::Time::frameCount();
    };
  }
  bool done() const { return successes + failures > 0; }
};

class BundleDownloaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes before the paths are set and the server is started, so the test's own
    // settings are the ones in force.
    eng::ResetProcess();
    eng::Application::SetPersistentDataPath(mFolder.path() / "data");
    eng::Application::SetContentPath(mFolder.path() / "content");
    mServer.Start();
  }
  void TearDown() override {
    // The runtime is reset while the server is still up. The two paths are process-wide and are
    // cleared last, so the next test doesn't inherit a folder that is about to be deleted.
    eng::Runtime::Reset();
    mServer.Stop();
    eng::Application::SetPersistentDataPath({});
    eng::Application::SetContentPath({});
  }

  std::unique_ptr<BundleDownloader> NewDownloader() {
    // The game hands over its content location with a trailing "/".
    return std::make_unique<BundleDownloader>(
        eng::BundleDownloaderDef{.baseUrl = mServer.baseUrl() + "/cdn/", .caFile = mServer.caFile()});
  }

  void Package(const std::string& name, const std::string& bytes) {
    // Puts a file where the downloader looks for bundles shipped with the game; it depends on the
    // content path given in SetUp.
    bundle_test::WriteFile(BundleDownloader::PackagedFolder() / name, bytes);
  }

  // Serves a manifest listing name → hash of listedBytes, and servedBytes as the bundle.
  void ServeBundle(const std::string& name, const std::string& listedBytes, const std::string& servedBytes) {
    eng::AssetBundleManifest manifest;
    // Hash and size both come from listedBytes. Passing different servedBytes makes the server
    // deliver something the manifest doesn't describe.
    manifest.Set(name, eng::ContentHash::Of(listedBytes), listedBytes.size());
    mServer.Serve(ManifestPath(), manifest.Write());
    mServer.Serve(BundlePath(name), servedBytes);
  }

  static std::string ManifestPath() { return "/cdn/Android/Android.manifest"; }
  static std::string BundlePath(const std::string& name) { return "/cdn/Android/" + name; }

  // Steps frames until the manifest is there, which a fetch by name needs. A failed ASSERT in a
  // helper leaves only the helper, so the calling test goes on.
  void FetchManifest(BundleDownloader& downloader) {
    bool done = false;
    downloader.FetchManifest([&](const eng::AssetBundleManifest&) { done = true; },
                             [&](const BundleError& e) {
                               ADD_FAILURE() << e.message;
                               // Also set on failure, so the wait below ends at once and the
                               // message is reported without a timeout.
                               done = true;
                             });
    ASSERT_TRUE(StepUntil([&] { return done; }));
    ASSERT_NE(downloader.manifest(), nullptr);
  }

  // Fetches by manifest name; checks that the callback ran exactly once, later.
  void Fetch(BundleDownloader& downloader, const std::string& name, Outcome& outcome) {
    const int frame = eng::Time::frameCount();
    downloader.FetchBundle(name, outcome.OnBundle(), outcome.OnError());
    // Nothing may be reported inside the FetchBundle call itself, even when the result is already
    // known, as with a missing manifest.
    EXPECT_FALSE(outcome.done());
    ASSERT_TRUE(StepUntil([&] { return outcome.done(); }));
    // Extra frames give a wrongly repeated callback the time to show up in the count.
    zs::test::StepFrames(5);
    EXPECT_EQ(outcome.successes + outcome.failures, 1);
    EXPECT_GT(outcome.frame, frame);
  }

  int CachedFiles() {
    const auto root = mFolder.path() / "data" / "bundles";
    // The folder may not exist if nothing was stored, and the iterator would throw on it.
    if (!std::filesystem::exists(root)) return 0;
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) count += entry.is_regular_file();
    return count;
  }

  // Declared first and so destroyed last, after the members below it.
  bundle_test::TempFolder mFolder;
  zs::test::LogCapture mLog;
  zs::test::TestHttpsServer mServer;
  const std::string mV1 = MakeBundle("v1");
  const std::string mV2 = MakeBundle("v2");
};

TEST_F(BundleDownloaderTest, UrlsFollowTheServerLayout) {
  auto downloader = NewDownloader();
  // One slash between "cdn" and "Android", although the base URL handed over ends with a slash of
  // its own.
  EXPECT_EQ(downloader->ManifestUrl(), mServer.baseUrl() + "/cdn/Android/Android.manifest");
  EXPECT_EQ(downloader->BundleUrl("gameconfigs"), mServer.baseUrl() + "/cdn/Android/gameconfigs");
  EXPECT_EQ(BundleDownloader::PackagedFolder(), mFolder.path() / "content" / "AssetBundles" / "Android");
}

TEST_F(BundleDownloaderTest, PackagedCopyWithTheServerHashIsUsedWithoutDownload) {
  Package("gameconfigs", mV1);
  ServeBundle("gameconfigs", mV1, mV1);
  auto downloader = NewDownloader();
  FetchManifest(*downloader);
  Outcome outcome;
  Fetch(*downloader, "gameconfigs", outcome);
  ASSERT_TRUE(outcome.bundle) << (outcome.error ? outcome.error->message : "");
  EXPECT_EQ(outcome.bundle->Text("I18N_EN_US"), "v1");
  EXPECT_EQ(mServer.RequestCount(BundlePath("gameconfigs")), 0);
  // A packaged copy is used where it is and not copied into the cache.
  EXPECT_EQ(CachedFiles(), 0);
}

TEST_F(BundleDownloaderTest, ChangedBundleIsDownloadedOnceThenComesFromTheCache) {
  Package("gameconfigs", mV1);
  // The package holds v1 but the manifest lists v2, so the packaged copy must be passed over.
  ServeBundle("gameconfigs", mV2, mV2);
  {
    // The inner scope destroys the first downloader before the runtime is reset.
    auto downloader = NewDownloader();
    FetchManifest(*downloader);
    Outcome outcome;
    Fetch(*downloader, "gameconfigs", outcome);
    ASSERT_TRUE(outcome.bundle) << (outcome.error ? outcome.error->message : "");
    EXPECT_EQ(outcome.bundle->Text("I18N_EN_US"), "v2");
    EXPECT_EQ(mServer.RequestCount(BundlePath("gameconfigs")), 1);
    EXPECT_TRUE(downloader->cache().Has("gameconfigs", eng::ContentHash::Of(mV2)));
  }
  // The next start of the game, same server version.
  eng::Runtime::Reset();
  auto downloader = NewDownloader();
  FetchManifest(*downloader);
  Outcome outcome;
  Fetch(*downloader, "gameconfigs", outcome);
  ASSERT_TRUE(outcome.bundle);
  EXPECT_EQ(outcome.bundle->Text("I18N_EN_US"), "v2");
  // Still the one request from the first session: a new downloader with no memory of it found the
  // file on disk.
  EXPECT_EQ(mServer.RequestCount(BundlePath("gameconfigs")), 1);
}

TEST_F(BundleDownloaderTest, BytesThatDoNotMatchTheManifestAreRefusedAndNotStored) {
  Package("gameconfigs", mV1);
  // The manifest lists the hash of v2 while the server sends another well-formed bundle, so only
  // the hash check can refuse it.
  ServeBundle("gameconfigs", mV2, MakeBundle("tampered"));
  auto downloader = NewDownloader();
  FetchManifest(*downloader);
  Outcome outcome;
  Fetch(*downloader, "gameconfigs", outcome);
  EXPECT_FALSE(outcome.bundle);
  ASSERT_TRUE(outcome.error);
  EXPECT_EQ(outcome.error->kind, BundleErrorKind::HashMismatch);
  EXPECT_EQ(outcome.error->bundleName, "gameconfigs");
  // One request shows that a mismatch isn't retried. The packaged v1 isn't used as a fallback
  // either, since the fetch ends in an error.
  EXPECT_EQ(mServer.RequestCount(BundlePath("gameconfigs")), 1);
  EXPECT_EQ(CachedFiles(), 0);
}

TEST_F(BundleDownloaderTest, DamagedCacheCopyIsReplacedByADownload) {
  ServeBundle("gameconfigs", mV2, mV2);
  auto downloader = NewDownloader();
  const std::string hash = eng::ContentHash::Of(mV2);
  // Store refuses bytes that don't fit the hash, so a good file is stored first and then
  // overwritten on disk.
  ASSERT_TRUE(downloader->cache().Store("gameconfigs", hash, mV2));
  bundle_test::WriteFile(downloader->cache().Path("gameconfigs", hash), MakeBundle("edited on disk"));
  FetchManifest(*downloader);
  Outcome outcome;
  Fetch(*downloader, "gameconfigs", outcome);
  ASSERT_TRUE(outcome.bundle);
  EXPECT_EQ(outcome.bundle->Text("I18N_EN_US"), "v2");
  EXPECT_EQ(mServer.RequestCount(BundlePath("gameconfigs")), 1);
  // The download has put a good file back under the same hash.
  EXPECT_TRUE(downloader->cache().Has("gameconfigs", hash));
}

TEST_F(BundleDownloaderTest, ServerDownFailsOnceThenARetrySucceeds) {
  ServeBundle("gameconfigs", mV2, mV2);
  // Kept so the server can come back on the same port, which the downloader's base URL contains.
  const int port = mServer.port();
  mServer.Stop();
  auto downloader = NewDownloader();
  int successes = 0;
  int failures = 0;
  std::optional<BundleError> error;
  // Used twice on the same downloader; the counters carry over, so the second attempt is judged by
  // the totals.
  auto fetch = [&] {
    downloader->FetchManifest([&](const eng::AssetBundleManifest&) { ++successes; },
                              [&](const BundleError& e) {
                                error = e;
                                ++failures;
                              });
  };
  fetch();
  ASSERT_TRUE(StepUntil([&] { return successes + failures > 0; }));
  zs::test::StepFrames(5);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(successes, 0);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind, BundleErrorKind::Network);
  EXPECT_EQ(downloader->manifest(), nullptr);

  mServer.Start(port);
  // The content served before the stop is still there after the restart, so it isn't registered
  // again.
  fetch();
  ASSERT_TRUE(StepUntil([&] { return successes > 0; }));
  // Still the one failure from the first attempt.
  EXPECT_EQ(failures, 1);
  Outcome outcome;
  Fetch(*downloader, "gameconfigs", outcome);
  EXPECT_TRUE(outcome.bundle);
}

TEST_F(BundleDownloaderTest, BundleMissingFromTheManifestIsAnError) {
  ServeBundle("gameconfigs", mV2, mV2);
  auto downloader = NewDownloader();
  FetchManifest(*downloader);
  Outcome outcome;
  Fetch(*downloader, "artwork", outcome);
  ASSERT_TRUE(outcome.error);
  EXPECT_EQ(outcome.error->kind, BundleErrorKind::NotInManifest);
  // The name is looked up in the manifest before any request is made.
  EXPECT_EQ(mServer.RequestCount(BundlePath("artwork")), 0);
}

TEST_F(BundleDownloaderTest, BundleAskedForBeforeTheManifestIsAnError) {
  auto downloader = NewDownloader();
  Outcome outcome;
  Fetch(*downloader, "gameconfigs", outcome);
  ASSERT_TRUE(outcome.error);
  EXPECT_EQ(outcome.error->kind, BundleErrorKind::NoManifest);
}

TEST_F(BundleDownloaderTest, HttpErrorsReachTheErrorCallback) {
  ServeBundle("gameconfigs", mV2, mV2);
  // Replaces the bundle response set on the line above; the manifest stays valid, so the failure
  // belongs to the bundle request.
  mServer.Serve(BundlePath("gameconfigs"), zs::test::TestHttpsServer::Response{.status = 503});
  auto downloader = NewDownloader();
  FetchManifest(*downloader);
  Outcome outcome;
  Fetch(*downloader, "gameconfigs", outcome);
  ASSERT_TRUE(outcome.error);
  EXPECT_EQ(outcome.error->kind, BundleErrorKind::Http);
  EXPECT_EQ(outcome.error->httpStatus, 503);
  EXPECT_EQ(CachedFiles(), 0);
}

TEST_F(BundleDownloaderTest, MalformedManifestIsAnError) {
  // Valid JSON of the wrong shape, so the transfer succeeds and the error comes from parsing.
  mServer.Serve(ManifestPath(), "{\"bundles\": 3}");
  auto downloader = NewDownloader();
  std::optional<BundleError> error;
  downloader->FetchManifest([](const eng::AssetBundleManifest&) { ADD_FAILURE() << "accepted"; },
                            [&](const BundleError& e) { error = e; });
  ASSERT_TRUE(StepUntil([&] { return error.has_value(); }));
  EXPECT_EQ(error->kind, BundleErrorKind::BadManifest);
  // A rejected manifest isn't kept, so fetches by name would still report that there is none.
  EXPECT_EQ(downloader->manifest(), nullptr);
}

TEST_F(BundleDownloaderTest, ExplicitHashSkipsTheManifest) {
  mServer.Serve(BundlePath("gameconfigs"), mV2);
  auto downloader = NewDownloader();
  Outcome outcome;
  // This overload takes the hash from the caller, so no manifest is needed; the downloaded bytes
  // must match it.
  downloader->FetchBundle("gameconfigs", eng::ContentHash::Of(mV2), outcome.OnBundle(), outcome.OnError());
  ASSERT_TRUE(StepUntil([&] { return outcome.done(); }));
  ASSERT_TRUE(outcome.bundle);
  EXPECT_EQ(mServer.RequestCount(ManifestPath()), 0);

  Outcome invalid;
  downloader->FetchBundle("../escape", eng::ContentHash::Of(mV2), invalid.OnBundle(), invalid.OnError());
  ASSERT_TRUE(StepUntil([&] { return invalid.done(); }));
  ASSERT_TRUE(invalid.error);
  // A bad name is reported through the error callback like other failures, not by a return value
  // or an exception.
  EXPECT_EQ(invalid.error->kind, BundleErrorKind::InvalidRequest);
}

TEST_F(BundleDownloaderTest, DestroyedDownloaderNeverCallsBack) {
  ServeBundle("gameconfigs", mV2, mV2);
  // The packaged copy matches the manifest, so this fetch needs no network and its result would be
  // due soon.
  Package("gameconfigs", mV2);
  auto downloader = NewDownloader();
  FetchManifest(*downloader);
  Outcome fromPackage;
  Outcome manifest;
  downloader->FetchBundle("gameconfigs", fromPackage.OnBundle(), fromPackage.OnError());
  // The success callback has another signature than OnBundle, so it raises the counter itself.
  downloader->FetchManifest([&](const eng::AssetBundleManifest&) { ++manifest.successes; }, manifest.OnError());
  // Both requests are still pending here, as no frame has been stepped since they were made.
  downloader.reset();
  // Enough frames for a late callback to show up; both Outcome objects are still alive, so it
  // would be counted.
  zs::test::StepFrames(30);
  EXPECT_FALSE(fromPackage.done());
  EXPECT_FALSE(manifest.done());
}

}  // namespace
