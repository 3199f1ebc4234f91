/*
 * Runs QFABManger against a local HTTPS server and a temporary folder that holds both the packaged
 * content and the persistent data. A test usually writes a package, sets what the server sends,
 * calls Init and then fetches with Get, which steps frames until a callback has run. The hash in
 * the server's manifest decides which bytes may be delivered, so most tests vary the packaged,
 * listed and served bytes and then check the result, the log and the request counts. Initialize
 * has to succeed before GetAB can deliver a bundle.
 */
#include "game/framework/QFABManger.h"

#include "engine/app/Application.h"
#include "engine/app/Settings.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/AssetBundleManifest.h"
#include "engine/bundle/ContentHash.h"
#include "engine/core/GameObject.h"
#include "game/framework/QFABConfig.h"
#include "game/framework/QFABRequestProxy.h"
#include "tests/game/framework/FrameworkTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StepFrames.h"
#include "tests/support/StepUntil.h"
#include "tests/support/TestHttpsServer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

namespace {

using eng::LogType;
using zs::test::StepUntil;

const std::string BUNDLE = "gameconfigs";

std::string MakeBundle(const std::string& version) {
  // The version is part of the asset text, so bundles made for different versions have different
  // bytes and different hashes. The second asset starts with a UTF-8 byte order mark, which the
  // text asset test expects to be gone when the text is read.
  return eng::AssetBundle::Write({{"ItemConfig.json", "{\"version\":\"" + version + "\"}"},
                                  {"I18N/I18N_EN_US.json", "\xEF\xBB\xBFtext " + version}})
      .value();
}

std::string ManifestOf(const std::map<std::string, std::string>& bundles) {
  eng::AssetBundleManifest manifest;
  // The hash and size come from the bytes passed in, which need not be the bytes that are later
  // packaged or served. The tests create mismatches that way.
  for (const auto& [name, bytes] : bundles) manifest.Set(name, eng::ContentHash::Of(bytes), bytes.size());
  return manifest.Write();
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // file is complete when the function returns. An existing file is replaced.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// What one fetch delivered, and how often each callback ran.
struct Outcome {
  QFABManger::ABPtr bundle;
  int successes = 0;
  int failures = 0;

  QFABManger::ABCallback OnBundle() {
    // Captures this, so the Outcome must stay alive at the same address until the request has been
    // answered.
    return [this](QFABManger::ABPtr b) {
      bundle = std::move(b);
      ++successes;
    };
  }
  QFABManger::ErrorCallback OnError() {
    return [this] { ++failures; };
  }
  // Counts both kinds together, so a request that reported success and failure would give 2 and
  // fail the checks for exactly one call.
  int calls() const { return successes + failures; }
};

class QFABMangerTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "zs-qfab-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, which is why it gets the string's own buffer
    // and why the folder name is read from pattern afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    mFolder = pattern;
    // Data and content get separate folders, so a downloaded bundle cannot overwrite the packaged
    // copy.
    eng::Application::SetPersistentDataPath(mFolder / "data");
    eng::Application::SetContentPath(mFolder / "content");
    mServer.Start();
    // The manager takes the certificate to trust from the settings.
    eng::Settings::Set("caFile", mServer.caFile().string());
    // The capture starts last, so the log checks see lines from the test itself and not from the
    // setup above.
    mLog.emplace();
  }
  void TearDown() override {
    mLog.reset();
    // The manager goes before the server is stopped and the folder removed, so it does not outlive
    // what it works with.
    QFABManger::ResetForTests();
    FrameworkTest::TearDown();
    mServer.Stop();
    eng::Application::SetPersistentDataPath({});
    eng::Application::SetContentPath({});
    std::error_code ec;
    // The error_code overload reports a failed removal through ec instead of throwing out of
    // TearDown.
    std::filesystem::remove_all(mFolder, ec);
  }

  // Ends in a slash because the manager appends "Android/..." to it; the paths below must name the
  // same places as seen by the server.
  std::string ServerUrl() const { return mServer.baseUrl() + "/cdn/"; }
  static std::string ManifestPath() { return "/cdn/Android/Android.manifest"; }
  static std::string BundlePath(const std::string& name) { return "/cdn/Android/" + name; }

  // The package's copy of the bundle and a packaged manifest listing listedBytes' hash for it.
  void Package(const std::string& bytes, const std::string& listedBytes) {
    // Listing one bundle's hash while writing another's bytes gives a packaged copy that does not
    // match its own manifest.
    WriteFile(QFABConfig::PackagedFile(BUNDLE), bytes);
    WriteFile(QFABConfig::PackagedFile("Android.manifest"), ManifestOf({{BUNDLE, listedBytes}}));
  }
  void Package(const std::string& bytes) { Package(bytes, bytes); }

  // The server's manifest lists listedBytes' hash; servedBytes is what it sends.
  void Serve(const std::string& listedBytes, const std::string& servedBytes) {
    // Calling this again replaces what the server sends but keeps its request counts, which the
    // tests that serve twice rely on.
    mServer.Serve(ManifestPath(), ManifestOf({{BUNDLE, listedBytes}}));
    mServer.Serve(BundlePath(BUNDLE), servedBytes);
  }
  void Serve(const std::string& bytes) { Serve(bytes, bytes); }

  // Initialize; true when the finish callback ran, false when the error one
  // did. Fails the test unless exactly one of them ran once.
  bool Init() {
    int finished = 0;
    int failed = 0;
    QFABManger::instance().Initialize(ServerUrl(), [&] { ++finished; }, [&] { ++failed; });
    // Checked before any frame is stepped, so a callback made from inside Initialize would fail
    // here.
    EXPECT_EQ(finished + failed, 0) << "callbacks come in a later frame";
    EXPECT_TRUE(StepUntil([&] { return finished + failed > 0; }));
    // The extra frames give a wrongly repeated callback time to arrive before the count is
    // checked.
    zs::test::StepFrames(5);
    EXPECT_EQ(finished + failed, 1);
    return finished == 1;
  }

  // GetAB, then frames until a callback ran (and a few more, to catch a second call).
  Outcome Get(const std::string& name = BUNDLE) {
    Outcome outcome;
    QFABManger::instance().GetAB(name, outcome.OnBundle(), outcome.OnError());
    // Also right for answers given inside GetAB: the condition already holds then, and the wait
    // ends.
    EXPECT_TRUE(StepUntil([&] { return outcome.calls() > 0; }));
    zs::test::StepFrames(5);
    EXPECT_EQ(outcome.calls(), 1);
    return outcome;
  }

  static std::optional<std::string> Version(const QFABManger::ABPtr& bundle) {
    // Keeps "no bundle" apart from a bundle's text, so comparing with an expected version fails
    // cleanly when the fetch gave nothing.
    if (!bundle) return std::nullopt;
    return bundle->Text("ItemConfig");
  }

  std::filesystem::path mFolder;
  zs::test::TestHttpsServer mServer;
  std::optional<zs::test::LogCapture> mLog;
  // Built along with the fixture, before SetUp, so both versions are ready in every test body.
  const std::string mV1 = MakeBundle("v1");
  const std::string mV2 = MakeBundle("v2");
};

TEST_F(QFABMangerTest, LivesOnOnePersistentHolder) {
  QFABManger& manager = QFABManger::instance();
  EXPECT_EQ(&QFABManger::instance(), &manager);
  EXPECT_EQ(manager.gameObject().name(), "QuillframeAssetBundlesManger");
  EXPECT_FALSE(manager.IsInitialized());
}

TEST_F(QFABMangerTest, PackagedCopyWithTheServerHashIsUsedWithoutDownload) {
  // Package and server list the same hash for v1, which makes the packaged copy current.
  Package(mV1);
  Serve(mV1);
  ASSERT_TRUE(Init());
  EXPECT_TRUE(mLog->Contains(LogType::Info, "[QFAB] Done load local manifestFilePath at : "));
  EXPECT_TRUE(mLog->Contains(LogType::Info, "[QFAB] Done load server manifestFilePath at : " + ServerUrl() +
                                                "Android/Android.manifest"));

  // The packaged copy is delivered at once.
  Outcome outcome;
  QFABManger::instance().GetAB(BUNDLE, outcome.OnBundle(), outcome.OnError());
  // No frame has been stepped since GetAB, so this holds only if the callback ran inside the call.
  ASSERT_EQ(outcome.successes, 1);
  EXPECT_EQ(outcome.failures, 0);
  EXPECT_EQ(Version(outcome.bundle), "{\"version\":\"v1\"}");
  EXPECT_TRUE(mLog->Contains(LogType::Info, "Get AB from local cache -> gameconfigs"));

  // A second request comes from the loaded bundles, again at once.
  Outcome again;
  QFABManger::instance().GetAB(BUNDLE, again.OnBundle(), again.OnError());
  ASSERT_EQ(again.successes, 1);
  // Comparing the pointers shows that the loaded bundle was handed out again and not read a second
  // time.
  EXPECT_EQ(again.bundle, outcome.bundle);
  EXPECT_TRUE(mLog->Contains(LogType::Info, "Get AB from runing cache -> gameconfigs"));
  EXPECT_TRUE(mLog->Contains(LogType::Info, "Get AB 方法 2"));
  EXPECT_EQ(mServer.RequestCount(BundlePath(BUNDLE)), 0);
}

TEST_F(QFABMangerTest, ChangedHashDownloadsOnceThenAFreshManagerUsesTheCache) {
  // The package holds v1 but the server lists the hash of v2, so the packaged copy is out of date
  // and a download is needed.
  Package(mV1);
  Serve(mV2);
  ASSERT_TRUE(Init());
  Outcome first = Get();
  ASSERT_EQ(first.successes, 1) << mLog->Dump();
  EXPECT_EQ(Version(first.bundle), "{\"version\":\"v2\"}");
  EXPECT_EQ(QFABManger::instance().FindLoadedAB(BUNDLE), first.bundle);
  EXPECT_EQ(mServer.RequestCount(BundlePath(BUNDLE)), 1);
  EXPECT_TRUE(mLog->Contains(LogType::Info, "Start request ab resource url: " + ServerUrl() + "Android/gameconfigs"));
  // This line is logged at Error level even though the fetch succeeds, so an error line alone does
  // not mean a failed request.
  EXPECT_TRUE(mLog->Contains(LogType::Error, "[QFAB] try to get AB: gameconfigs"));
  EXPECT_TRUE(mLog->Contains(LogType::Info, "[QFAB] Load AB: gameconfigs complete"));
  EXPECT_TRUE(mLog->Contains(LogType::Info, "Get AB from server cache -> gameconfigs"));
  EXPECT_EQ(QFABRequestProxy::RunningCount(), 0);

  // A new process with the same data folder finds the download in the cache.
  QFABManger::ResetForTests();
  ASSERT_TRUE(Init());
  EXPECT_EQ(QFABManger::instance().FindLoadedAB(BUNDLE), nullptr);
  Outcome second = Get();
  ASSERT_EQ(second.successes, 1) << mLog->Dump();
  EXPECT_EQ(Version(second.bundle), "{\"version\":\"v2\"}");
  EXPECT_EQ(mServer.RequestCount(BundlePath(BUNDLE)), 1);
  // Each Initialize asked for the manifest once, making 2, while the bundle count above stayed at
  // 1 because the second Get was served from the cache.
  EXPECT_EQ(mServer.RequestCount(ManifestPath()), 2);
}

// Bytes that do not hash to the server manifest's hash are never used,
// whether they come from the package or from the server.
struct TamperCase {
  const char* name;
  bool packagedTampered;  // the package's copy differs from what both manifests list
  bool servedTampered;    // the server sends other bytes than its manifest lists
  bool delivered;
};

class QFABMangerTamperTest : public QFABMangerTest, public ::testing::WithParamInterface<TamperCase> {};

TEST_P(QFABMangerTamperTest, OnlyBytesWithTheListedHashAreUsed) {
  const TamperCase& c = GetParam();
  const std::string tampered = MakeBundle("evil");
  // Both manifests list the hash of v1 in every case; what varies is the bytes behind them.
  Package(c.packagedTampered ? tampered : mV1, mV1);
  Serve(mV1, c.servedTampered ? tampered : mV1);
  ASSERT_TRUE(Init());
  Outcome outcome = Get();
  // An intact packaged copy already matches the server's hash and needs no request. A packaged
  // copy with other bytes is passed over, which costs one download.
  const int downloads = (c.packagedTampered ? 1 : 0);
  EXPECT_EQ(mServer.RequestCount(BundlePath(BUNDLE)), downloads);
  if (c.delivered) {
    ASSERT_EQ(outcome.successes, 1) << mLog->Dump();
    EXPECT_EQ(Version(outcome.bundle), "{\"version\":\"v1\"}");
  } else {
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_EQ(outcome.successes, 0);
    EXPECT_EQ(QFABManger::instance().FindLoadedAB(BUNDLE), nullptr);
    EXPECT_TRUE(mLog->Contains(LogType::Error, "[QFAB] get ab on error:\n")) << mLog->Dump();
    EXPECT_EQ(QFABRequestProxy::RunningCount(), 0);
    // Nothing was kept: the next try asks the server again.
    Get();
    // One request from the first Get and one from the second. A count of 1 would mean the rejected
    // bytes had been kept.
    EXPECT_EQ(mServer.RequestCount(BundlePath(BUNDLE)), 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, QFABMangerTamperTest,
                         ::testing::Values(TamperCase{"Clean", false, false, true},
                                           TamperCase{"PackagedCopyTampered", true, false, true},
                                           TamperCase{"BothTampered", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QFABMangerTest, DownloadedBytesWithTheWrongHashAreRejected) {
  Package(mV1);
  // The manifest lists v2 while the server sends other bytes, and the packaged v1 does not match
  // either, so no source can satisfy the request.
  Serve(mV2, MakeBundle("evil"));
  ASSERT_TRUE(Init());
  Outcome outcome = Get();
  EXPECT_EQ(outcome.failures, 1);
  EXPECT_EQ(QFABManger::instance().FindLoadedAB(BUNDLE), nullptr);
  EXPECT_FALSE(QFABManger::instance().LoadTextAsset(BUNDLE, "ItemConfig"));
  // Nor is it cached for a later process.
  QFABManger::ResetForTests();
  Serve(mV2);
  ASSERT_TRUE(Init());
  EXPECT_EQ(Version(Get().bundle), "{\"version\":\"v2\"}");
  // The first request brought the rejected bytes and the second the good ones, so the new manager
  // did not find the rejected download in the data folder.
  EXPECT_EQ(mServer.RequestCount(BundlePath(BUNDLE)), 2);
}

TEST_F(QFABMangerTest, BytesWithTheRightHashThatAreNoBundleFail) {
  const std::string garbage = "not a bundle at all";
  Package(mV1);
  // The manifest is built from these same bytes, so the hash check passes and the failure has to
  // come from reading them as a bundle.
  Serve(garbage);
  ASSERT_TRUE(Init());
  Outcome outcome = Get();
  EXPECT_EQ(outcome.failures, 1);
  EXPECT_EQ(QFABManger::instance().FindLoadedAB(BUNDLE), nullptr);
}

// How the server manifest can fail; each ends in the error callback once,
// and a later Initialize against a healthy server succeeds.
enum class ManifestFault { ServerDown, NotFound, NotAManifest };

class QFABMangerManifestTest : public QFABMangerTest, public ::testing::WithParamInterface<ManifestFault> {};

TEST_P(QFABMangerManifestTest, FailureCallsTheErrorCallbackOnceThenARetrySucceeds) {
  Package(mV1);
  Serve(mV2);
  // Read while the server is still running, so that it can be started again on the same port.
  const int port = mServer.port();
  switch (GetParam()) {
    case ManifestFault::ServerDown: mServer.Stop(); break;
    case ManifestFault::NotFound: mServer.Remove(ManifestPath()); break;
    // This is valid JSON, so the failure comes from its content and not from its syntax.
    case ManifestFault::NotAManifest: mServer.Serve(ManifestPath(), "{\"bundles\": 7}"); break;
  }
  EXPECT_FALSE(Init());
  EXPECT_FALSE(QFABManger::instance().IsInitialized());
  EXPECT_TRUE(mLog->Contains(LogType::Error, "[QFAB] get manifestFile on error:\n")) << mLog->Dump();
  Outcome early;
  // A failed Initialize leaves the manager uninitialized, and GetAB then answers with the error
  // callback inside the call, as the check without any frame step shows.
  QFABManger::instance().GetAB(BUNDLE, early.OnBundle(), early.OnError());
  EXPECT_EQ(early.failures, 1);
  EXPECT_TRUE(mLog->Contains(LogType::Error, "[QFAB]: Call GetAB before init , abName is: gameconfigs"));

  if (!mServer.running()) mServer.Start(port);
  // Puts back the manifest that the NotFound case removed and the NotAManifest case replaced.
  Serve(mV2);
  ASSERT_TRUE(Init());
  EXPECT_EQ(Version(Get().bundle), "{\"version\":\"v2\"}");
}

INSTANTIATE_TEST_SUITE_P(Faults, QFABMangerManifestTest,
                         ::testing::Values(ManifestFault::ServerDown, ManifestFault::NotFound,
                                           ManifestFault::NotAManifest),
                         [](const auto& info) {
                           switch (info.param) {
                             case ManifestFault::ServerDown: return std::string("ServerDown");
                             case ManifestFault::NotFound: return std::string("NotFound");
                             case ManifestFault::NotAManifest: return std::string("NotAManifest");
                           }
                           // Reached only for a value that is none of the enumerators; it gives
                           // the lambda a return on every path.
                           return std::string("Unknown");
                         });

TEST_F(QFABMangerTest, ServerDownDuringTheBundleFetchFailsOnceThenARetrySucceeds) {
  Package(mV1);
  Serve(mV2);
  ASSERT_TRUE(Init());
  // The manager was given the URL with this port in Initialize, and Get does not pass it again, so
  // the retry needs the server back on the same port.
  const int port = mServer.port();
  // Stopped after Initialize, so the manifest is already loaded and it is the bundle request that
  // fails.
  mServer.Stop();
  Outcome failed = Get();
  EXPECT_EQ(failed.failures, 1);
  EXPECT_EQ(QFABRequestProxy::RunningCount(), 0);

  mServer.Start(port);
  Outcome retried = Get();
  ASSERT_EQ(retried.successes, 1) << mLog->Dump();
  EXPECT_EQ(Version(retried.bundle), "{\"version\":\"v2\"}");
}

// Requests that fail before any transfer: the error callback runs at once.
struct ImmediateFailure {
  const char* name;
  std::string abName;
  const char* logged;
};

class QFABMangerImmediateFailureTest : public QFABMangerTest,
                                       public ::testing::WithParamInterface<ImmediateFailure> {};

TEST_P(QFABMangerImmediateFailureTest, CallsTheErrorCallbackOnce) {
  Package(mV1);
  Serve(mV1);
  ASSERT_TRUE(Init());
  // Clears the manifest request that Init made, so a total of 0 below means GetAB sent nothing.
  mServer.ResetCounts();
  Outcome outcome;
  QFABManger::instance().GetAB(GetParam().abName, outcome.OnBundle(), outcome.OnError());
  // Checked before a frame is stepped, which proves the callback ran inside GetAB; the frames that
  // follow look for a second call.
  EXPECT_EQ(outcome.failures, 1);
  zs::test::StepFrames(5);
  EXPECT_EQ(outcome.calls(), 1);
  EXPECT_TRUE(mLog->Contains(LogType::Error, GetParam().logged)) << mLog->Dump();
  EXPECT_EQ(mServer.totalRequests(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QFABMangerImmediateFailureTest,
    ::testing::Values(
        ImmediateFailure{"NotInServerManifest", "artwork", "[QFAB] server manifest not contain hash for ab: artwork"},
        ImmediateFailure{"OutsideTheBundleFolder", "../gameconfigs", "[QFAB] invalid ab name: ../gameconfigs"},
        ImmediateFailure{"ManifestFileName", "Android.manifest", "[QFAB] invalid ab name: Android.manifest"},
        ImmediateFailure{"Empty", "", "[QFAB] invalid ab name: "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QFABMangerTest, ReadsTextAssetsOfALoadedBundle) {
  Package(mV1);
  Serve(mV1);
  ASSERT_TRUE(Init());
  QFABManger& manager = QFABManger::instance();
  // Reading a text asset does not start a fetch: the bundle is available and still gives no text
  // until GetAB has loaded it.
  EXPECT_FALSE(manager.LoadTextAsset(BUNDLE, "ItemConfig")) << "not loaded yet";
  ASSERT_EQ(Get().successes, 1);

  EXPECT_EQ(manager.LoadTextAsset(BUNDLE, "ItemConfig"), "{\"version\":\"v1\"}");
  // An asset is found with or without its extension, and the next check shows that a folder in the
  // name is kept as part of it.
  EXPECT_EQ(manager.LoadTextAsset(BUNDLE, "ItemConfig.json"), "{\"version\":\"v1\"}");
  EXPECT_EQ(manager.LoadTextAsset(BUNDLE, "I18N/I18N_EN_US"), "text v1");
  EXPECT_FALSE(manager.LoadTextAsset(BUNDLE, "SkillConfig"));
  // Names that climb out of a folder or start at the root are refused, even though ItemConfig
  // itself exists in the bundle.
  EXPECT_FALSE(manager.LoadTextAsset(BUNDLE, "../ItemConfig"));
  EXPECT_FALSE(manager.LoadTextAsset(BUNDLE, "/ItemConfig"));
  EXPECT_TRUE(mLog->Contains(LogType::Error, "[QFAB] invalid asset name: ../ItemConfig"));

  manager.UnloadAB(BUNDLE);
  EXPECT_FALSE(manager.LoadTextAsset(BUNDLE, "ItemConfig"));
}

TEST_F(QFABMangerTest, WithoutAPackagedManifestEveryBundleIsFetchedFromTheServer) {
  // Writes the bundle without a manifest beside it. Initialize still succeeds, so the packaged
  // manifest is optional.
  WriteFile(QFABConfig::PackagedFile(BUNDLE), mV1);
  Serve(mV2);
  ASSERT_TRUE(Init());
  EXPECT_EQ(QFABManger::instance().localManifest(), nullptr);
  EXPECT_EQ(Version(Get().bundle), "{\"version\":\"v2\"}");
  EXPECT_EQ(mServer.RequestCount(BundlePath(BUNDLE)), 1);
}

TEST_F(QFABMangerTest, AnUnreadablePackagedManifestIsLoggedAndTheBundleDownloaded) {
  WriteFile(QFABConfig::PackagedFile("Android.manifest"), "not json");
  Serve(mV2);
  // Unlike a bad server manifest, a bad packaged one does not make Initialize fail.
  ASSERT_TRUE(Init());
  EXPECT_TRUE(mLog->Contains(LogType::Error, "[QFAB]: get local bundle but can't find AssetBundleManifest by path: "));
  EXPECT_EQ(Version(Get().bundle), "{\"version\":\"v2\"}");
}

TEST_F(QFABMangerTest, InitializeAgainStartsWithNoLoadedBundles) {
  Package(mV1);
  Serve(mV1);
  ASSERT_TRUE(Init());
  ASSERT_EQ(Get().successes, 1);
  // A repeated Initialize on the same manager empties its loaded bundles, so code that looks them
  // up with FindLoadedAB has to fetch them again.
  ASSERT_TRUE(Init());
  EXPECT_EQ(QFABManger::instance().FindLoadedAB(BUNDLE), nullptr);
  EXPECT_EQ(Get().successes, 1);
}

}  // namespace
