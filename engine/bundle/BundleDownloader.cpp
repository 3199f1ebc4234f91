/*
 * Answers manifest and bundle requests through callbacks. A bundle request waits as a job in a
 * queue; when the job runs it looks in the package, then in the cache, then starts a download
 * whose callback checks, parses, caches and delivers the bytes. The downloader owns a shared state
 * object that pending callbacks hold only weakly, so they do nothing once it is gone. The
 * destructor cancels what is still listed in the state's id sets. A request by name needs the
 * manifest to be there when its job runs, not when it is made.
 */
#include "engine/bundle/BundleDownloader.h"

#include "engine/app/Application.h"
#include "engine/bundle/ContentHash.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <fstream>
#include <iterator>
#include <set>
#include <utility>

namespace eng {

namespace {

// Runs work in the input slot of the next frame, so that answers found on
// disk reach their callbacks in a later frame, like downloaded ones.
class BundleJobQueue : public FrameSystem {
 public:
  // Ids start at 1 and come from one counter, so no two jobs share one. New jobs go to mQueued
  // even while OnInput is running.
  std::uint64_t Add(std::function<void()> job) {
    static std::uint64_t next = 0;
    mQueued.emplace_back(++next, std::move(job));
    return next;
  }

  // Looks in both queues, because a running callback may destroy a downloader whose other jobs
  // have already moved to mRunning.
  bool Cancel(std::uint64_t id) { return Drop(mQueued, id) || Drop(mRunning, id); }

  // Runs just the jobs that were queued when it started. A job added by a callback waits for the
  // next call; otherwise a callback that always fetches again would keep this loop going forever.
  void OnInput() override {
    for (auto& job : mQueued) mRunning.push_back(std::move(job));
    mQueued.clear();
    while (!mRunning.empty()) {
      // The job is moved out and popped before it runs, since it may call Cancel and change
      // mRunning. With jobs 4 and 5 waiting, job 4 can destroy the downloader that owns job 5; 5
      // is then erased and the loop ends.
      std::function<void()> job = std::move(mRunning.front().second);
      mRunning.pop_front();
      // An exception is caught per job, so one failing callback does not keep the jobs behind it
      // from running.
      try {
        job();
      } catch (const std::exception& e) {
        Log::Error(fmt::format("BundleDownloader: a callback threw: {}", e.what()));
      } catch (...) {
        Log::Error("BundleDownloader: a callback threw");
      }
    }
  }

 private:
  using Queue = std::deque<std::pair<std::uint64_t, std::function<void()>>>;

  static bool Drop(Queue& queue, std::uint64_t id) {
    auto it = std::find_if(queue.begin(), queue.end(), [id](const auto& job) { return job.first == id; });
    if (it == queue.end()) return false;
    queue.erase(it);
    return true;
  }

  Queue mQueued;
  Queue mRunning;
};

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Meant for failed results only: whatever is not marked as a network error is reported as Http
// with its status.
BundleError ErrorOf(const HttpResult& result, std::string bundleName, std::string_view what) {
  BundleError error;
  error.kind = result.isNetworkError ? BundleErrorKind::Network : BundleErrorKind::Http;
  error.bundleName = std::move(bundleName);
  error.httpStatus = result.status;
  error.message = fmt::format("{} {}: {}", what, result.url, result.error);
  return error;
}

}  // namespace

// A callback that locks this state keeps it alive until it returns, even if the user's code
// destroys the downloader meanwhile.
struct BundleDownloaderState {
  // Must stay declared before cache, whose initializer reads def.cacheRoot; members are
  // initialized in declaration order.
  BundleDownloaderDef def;
  BundleCache cache;
  std::optional<AssetBundleManifest> manifest;
  // Ids of downloads and jobs that have not answered yet. Each callback erases its own id before
  // it calls user code, so the destructor does not try to cancel the callback it may be called
  // from.
  std::set<std::uint64_t> requests;
  std::set<std::uint64_t> jobs;

  explicit BundleDownloaderState(BundleDownloaderDef d)
      : def(std::move(d)), cache(def.cacheRoot.empty() ? BundleCache() : BundleCache(def.cacheRoot)) {
    while (!def.baseUrl.empty() && def.baseUrl.back() == '/') def.baseUrl.pop_back();
  }

  std::string Url(std::string_view file) const {
    return fmt::format("{}/{}/{}", def.baseUrl, BundleDownloader::PLATFORM, file);
  }

  std::uint64_t Download(std::string url, HttpClient::Callback done) {
    HttpRequest request;
    request.url = std::move(url);
    request.caFile = def.caFile;
    request.timeoutSeconds = def.timeoutSeconds;
    // Connecting may not take longer than the whole download: with a total of 5 seconds a larger
    // connect limit becomes 5, a smaller one stays.
    request.connectTimeoutSeconds = std::min(request.connectTimeoutSeconds, def.timeoutSeconds);
    std::uint64_t id = HttpClient::instance().Send(std::move(request), std::move(done));
    // The id is recorded after Send returns, so this relies on done running later. A callback run
    // inside Send would erase its id before it was inserted.
    requests.insert(id);
    return id;
  }
};

namespace {

using StatePtr = std::shared_ptr<BundleDownloaderState>;

// Reports errors that are not failed HTTP requests; httpStatus keeps its default 0.
void Fail(const BundleDownloader::ErrorCallback& failed, BundleErrorKind kind, std::string name, std::string message) {
  if (failed) failed(BundleError{.kind = kind, .bundleName = std::move(name), .message = std::move(message)});
}

// The callback shares ownership of the bundle and may keep it after the downloader is gone.
void Succeed(const BundleDownloader::BundleCallback& done, AssetBundle bundle) {
  if (done) done(std::make_shared<const AssetBundle>(std::move(bundle)));
}

}  // namespace

BundleDownloader::BundleDownloader(BundleDownloaderDef def)
    : mState(std::make_shared<BundleDownloaderState>(std::move(def))) {}

BundleDownloader::~BundleDownloader() {
  Runtime& runtime = Runtime::instance();
  if (auto* client = runtime.FindSystem<HttpClient>()) {
    for (std::uint64_t id : mState->requests) client->Cancel(id);
  }
  if (auto* queue = runtime.FindSystem<BundleJobQueue>()) {
    for (std::uint64_t id : mState->jobs) queue->Cancel(id);
  }
}

std::filesystem::path BundleDownloader::PackagedFolder() {
  return Application::contentPath() / "AssetBundles" / std::string(PLATFORM);
}

// Hands the result to the caller only. manifest() does not change, so fetching by name still needs
// FetchManifest.
std::optional<AssetBundleManifest> BundleDownloader::LoadPackagedManifest(std::string* error) {
  const std::filesystem::path file = PackagedFolder() / std::string(MANIFEST_FILE);
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = fmt::format("cannot open {}", file.string());
    return std::nullopt;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return AssetBundleManifest::Parse(text, error);
}

std::string BundleDownloader::ManifestUrl() const { return mState->Url(MANIFEST_FILE); }

std::string BundleDownloader::BundleUrl(std::string_view name) const { return mState->Url(name); }

BundleCache& BundleDownloader::cache() { return mState->cache; }

// Points into the shared state: a later successful FetchManifest replaces the contents behind the
// same pointer.
const AssetBundleManifest* BundleDownloader::manifest() const {
  return mState->manifest ? &*mState->manifest : nullptr;
}

void BundleDownloader::FetchManifest(ManifestCallback done, ErrorCallback failed) {
  std::weak_ptr<BundleDownloaderState> weak = mState;
  // The callback is built before Download returns its id, so both sides share this number, which
  // is filled in afterwards.
  auto id = std::make_shared<std::uint64_t>(0);
  *id = mState->Download(
      ManifestUrl(), [weak, id, done = std::move(done), failed = std::move(failed)](HttpResult result) {
        StatePtr state = weak.lock();
        if (!state) return;
        state->requests.erase(*id);
        if (!result.ok()) {
          if (failed) failed(ErrorOf(result, {}, "manifest download failed from"));
          return;
        }
        std::string error;
        std::optional<AssetBundleManifest> manifest = AssetBundleManifest::Parse(result.body, &error);
        if (!manifest) {
          Fail(failed, BundleErrorKind::BadManifest, {}, fmt::format("manifest from {}: {}", result.url, error));
          return;
        }
        // Assigned only after a successful parse, so a failed fetch leaves the earlier manifest in
        // use. It is set before done runs, so done can already use manifest() and fetch bundles by
        // name.
        state->manifest = std::move(*manifest);
        if (done) done(*state->manifest);
      });
}

namespace {

// The bundle with hash: packaged copy, cache or download, in this order. Runs
// inside a job, so every answer is already in a later frame.
void FetchWithHash(const StatePtr& state, std::string name, std::string hash, BundleDownloader::BundleCallback done,
                   BundleDownloader::ErrorCallback failed) {
  // Checked before the name becomes part of a path or URL: "../x" stops here.
  if (!AssetBundleManifest::IsValidBundleName(name) || !ContentHash::IsValid(hash)) {
    Fail(failed, BundleErrorKind::InvalidRequest, name,
         fmt::format("invalid bundle name \"{}\" or hash \"{}\"", name, hash));
    return;
  }
  std::string error;
  const std::filesystem::path packaged = BundleDownloader::PackagedFolder() / name;
  // An empty optional equals no string, so a packaged file that yields no hash, or a different
  // one, leads on to the cache.
  if (ContentHash::OfFile(packaged) == hash) {
    // A matching copy that cannot be parsed ends the fetch, because the cache and the server could
    // only supply the same bytes for this hash.
    if (std::optional<AssetBundle> bundle = AssetBundle::FromFile(packaged, &error)) {
      Succeed(done, std::move(*bundle));
    } else {
      Fail(failed, BundleErrorKind::BadBundle, name, fmt::format("packaged bundle {}: {}", packaged.string(), error));
    }
    return;
  }
  // The reason for a failed load is not asked for: a missing file and a damaged one, which Load
  // has deleted and logged, both lead to the download.
  if (std::optional<std::string> bytes = state->cache.Load(name, hash)) {
    if (std::optional<AssetBundle> bundle = AssetBundle::FromBytes(*bytes, &error)) {
      Succeed(done, std::move(*bundle));
    } else {
      Fail(failed, BundleErrorKind::BadBundle, name, fmt::format("cached bundle \"{}\": {}", name, error));
    }
    return;
  }
  // A strong pointer in the callback would keep the state alive after the downloader is destroyed,
  // and the callback would still answer.
  std::weak_ptr<BundleDownloaderState> weak = state;
  auto requestId = std::make_shared<std::uint64_t>(0);
  // Built in its own statement because the call below moves name into the lambda, and the order in
  // which arguments are evaluated is not fixed.
  std::string url = state->Url(name);
  *requestId = state->Download(std::move(url), [weak, requestId, name = std::move(name), hash = std::move(hash),
                                                done = std::move(done), failed = std::move(failed)](HttpResult result) {
    StatePtr state = weak.lock();
    if (!state) return;
    state->requests.erase(*requestId);
    if (!result.ok()) {
      if (failed) failed(ErrorOf(result, name, "bundle download failed from"));
      return;
    }
    std::string actual = ContentHash::Of(result.body);
    if (actual != hash) {
      std::string message =
          fmt::format("bundle from {} hashes to {}, the manifest says {}: not used", result.url, actual, hash);
      Log::Warning("BundleDownloader: " + message);
      Fail(failed, BundleErrorKind::HashMismatch, name, std::move(message));
      return;
    }
    std::string error;
    // Parsed before it is stored. Otherwise bytes that are no bundle would enter the cache and
    // fail every later fetch of this hash without a new download.
    std::optional<AssetBundle> bundle = AssetBundle::FromBytes(result.body, &error);
    if (!bundle) {
      Fail(failed, BundleErrorKind::BadBundle, name, fmt::format("bundle from {}: {}", result.url, error));
      return;
    }
    // A full or read-only disk costs only the cached copy; the checked bundle is still delivered.
    if (!state->cache.Store(name, hash, result.body, &error)) {
      Log::Warning(fmt::format("BundleDownloader: bundle \"{}\" is used but not cached: {}", name, error));
    }
    Succeed(done, std::move(*bundle));
  });
}

}  // namespace

void BundleDownloader::FetchBundle(std::string name, BundleCallback done, ErrorCallback failed) {
  std::weak_ptr<BundleDownloaderState> weak = mState;
  auto id = std::make_shared<std::uint64_t>(0);
  *id = Runtime::instance().GetSystem<BundleJobQueue>().Add([weak, id, name = std::move(name), done = std::move(done),
                                                             failed = std::move(failed)]() mutable {
    StatePtr state = weak.lock();
    if (!state) return;
    state->jobs.erase(*id);
    if (!state->manifest) {
      Fail(failed, BundleErrorKind::NoManifest, name,
           fmt::format("bundle \"{}\" asked for before the manifest arrived", name));
      return;
    }
    // The hash is looked up when the job runs, so a manifest that arrived after the call still
    // counts.
    std::string hash = state->manifest->HashOf(name);
    if (hash.empty()) {
      Fail(failed, BundleErrorKind::NotInManifest, name, fmt::format("the manifest does not list bundle \"{}\"", name));
      return;
    }
    // The captures can be moved because the lambda is mutable and the job runs once.
    FetchWithHash(state, std::move(name), std::move(hash), std::move(done), std::move(failed));
  });
  // Jobs run only from OnInput, so the id is in the set before the job erases it.
  mState->jobs.insert(*id);
}

// Needs no manifest. The hash is lower-cased because hashes are compared as text, and "AB" would
// not match "ab".
void BundleDownloader::FetchBundle(std::string name, std::string expectedHash, BundleCallback done,
                                   ErrorCallback failed) {
  std::weak_ptr<BundleDownloaderState> weak = mState;
  auto id = std::make_shared<std::uint64_t>(0);
  *id = Runtime::instance().GetSystem<BundleJobQueue>().Add(
      [weak, id, name = std::move(name), hash = Lower(std::move(expectedHash)), done = std::move(done),
       failed = std::move(failed)]() mutable {
        StatePtr state = weak.lock();
        if (!state) return;
        state->jobs.erase(*id);
        FetchWithHash(state, std::move(name), std::move(hash), std::move(done), std::move(failed));
      });
  mState->jobs.insert(*id);
}

}  // namespace eng
