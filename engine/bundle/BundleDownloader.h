#pragma once

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/AssetBundleManifest.h"
#include "engine/bundle/BundleCache.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct BundleDownloaderState;

// Where bundles live. On the server, under the base address it is given
// (with or without a trailing "/"):
//
//   <base>/Android/Android.manifest   the manifest (AssetBundleManifest JSON)
//   <base>/Android/<bundle name>      each bundle file (AssetBundle bytes)
//
// In the application package the same files sit in
// Application::contentPath() / "AssetBundles/Android".
struct BundleDownloaderDef {
  std::string baseUrl{};
  // Empty: HttpClient's default (the "caFile" setting, else the system store).
  std::filesystem::path caFile{};
  // Empty: BundleCache's default folder in the user data folder.
  std::filesystem::path cacheRoot{};
  // Per download, connect included.
  double timeoutSeconds = 30.0;
};

enum class BundleErrorKind {
  Network,        // no HTTP response
  Http,           // status >= 400
  BadManifest,    // the manifest is not valid
  NoManifest,     // FetchBundle by name before a manifest arrived
  NotInManifest,  // the manifest does not list the bundle
  HashMismatch,   // downloaded bytes differ from the expected hash
  BadBundle,      // bytes with the right hash that are no valid bundle
  InvalidRequest  // invalid bundle name or hash
};

struct BundleError {
  BundleErrorKind kind = BundleErrorKind::Network;
  std::string bundleName{};  // empty for the manifest
  std::string message{};
  int httpStatus = 0;
};

// Fetches the server's manifest and bundles. A bundle whose packaged copy has
// the expected hash comes from the package, else from the cache when it holds
// that hash, else it is downloaded, checked against the hash (a mismatch is an
// error and is never stored or used) and stored in the cache. Each fetch ends
// in exactly one call of its success or its error callback, on the main
// thread in a later frame. Fetches of the same bundle are not merged.
// Destroying the downloader drops its fetches without calling back.
class BundleDownloader {
 public:
  static constexpr std::string_view PLATFORM = "Android";
  static constexpr std::string_view MANIFEST_FILE = "Android.manifest";

  using ManifestCallback = std::function<void(const AssetBundleManifest& manifest)>;
  using BundleCallback = std::function<void(std::shared_ptr<const AssetBundle> bundle)>;
  using ErrorCallback = std::function<void(const BundleError& error)>;

  explicit BundleDownloader(BundleDownloaderDef def);
  ~BundleDownloader();
  BundleDownloader(const BundleDownloader&) = delete;
  BundleDownloader& operator=(const BundleDownloader&) = delete;

  // Application::contentPath() / "AssetBundles" / "Android".
  static std::filesystem::path PackagedFolder();
  // The manifest shipped in the package.
  static std::optional<AssetBundleManifest> LoadPackagedManifest(std::string* error = nullptr);

  std::string ManifestUrl() const;
  std::string BundleUrl(std::string_view name) const;
  BundleCache& cache();

  // Downloads the server's manifest; once it arrived, manifest() returns it.
  void FetchManifest(ManifestCallback done, ErrorCallback failed);
  // The last manifest fetched, or null.
  const AssetBundleManifest* manifest() const;

  // The bundle with the hash that manifest() lists for it.
  void FetchBundle(std::string name, BundleCallback done, ErrorCallback failed);
  void FetchBundle(std::string name, std::string expectedHash, BundleCallback done, ErrorCallback failed);

 private:
  std::shared_ptr<BundleDownloaderState> mState;
};

}  // namespace eng
