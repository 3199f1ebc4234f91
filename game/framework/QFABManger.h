#pragma once

#include "engine/bundle/AssetBundleManifest.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/framework/QFABRequestProxy.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class AssetBundle;
class BundleDownloader;
}  // namespace eng

// The asset-bundle fetcher, on the persistent object
// "QuillframeAssetBundlesManger". It reads the manifest shipped in the
// package and the server's manifest, then hands out bundles by name: the
// packaged copy when its hash equals the server's, else the server's version
// through the engine's hash-keyed bundle cache. A bundle whose bytes do not
// hash to the server manifest's hash is never used. Loaded bundles stay
// loaded for the process.
//
//   QFABManger::instance().Initialize(url, [] { ... }, [] { ShowRetry(); });
//   QFABManger::instance().GetAB("gameconfigs", [](auto bundle) { ... }, [] { ShowRetry(); });
//
// Every fetch ends in exactly one call of its finish or its error callback;
// the error callbacks take no argument, the reason is logged.
class QFABManger final : public eng::Component {
 public:
  using ABPtr = std::shared_ptr<const eng::AssetBundle>;
  using InitFinishCallback = std::function<void()>;
  using ErrorCallback = std::function<void()>;
  using ABCallback = std::function<void(ABPtr bundle)>;

  // Made on the first call, on an object that survives scene loads.
  static QFABManger& instance();
  // Tests: a new process. Destroys the manager's object now and drops every
  // running fetch without calling back; the bundle cache on disk stays.
  static void ResetForTests();

  QFABManger();
  ~QFABManger() override;

  // serverURL is the base of the content location, expected to end with "/".
  // Later, exactly one of the callbacks runs: finishCallback once the server
  // manifest is in, onErrorCallback when it cannot be fetched. Calling it
  // again starts over (with an empty loaded-bundle map) and supersedes a
  // fetch still under way.
  void Initialize(std::string serverURL, InitFinishCallback finishCallback, ErrorCallback onErrorCallback);
  // Delivers the named bundle to finishCallback: at once when it is loaded
  // already or the packaged copy is current, later when it comes from the
  // server. Any failure (called before the manifest arrived, an invalid name,
  // a name the server manifest does not list, network or HTTP error, wrong
  // hash, bytes that are no bundle) calls onErrorCallback instead.
  void GetAB(std::string_view abName, ABCallback finishCallback, ErrorCallback onErrorCallback = {});
  // Forgets a loaded bundle (texts read from it before stay valid).
  void UnloadAB(std::string_view name);

  // The text of the named asset ("ItemConfig" or "ItemConfig.json") of a
  // loaded bundle; nothing (logged) when the bundle is not loaded, the name is
  // not a valid entry name or the bundle has no such entry.
  std::optional<std::string> LoadTextAsset(std::string_view abName, std::string_view assetName) const;
  // A loaded bundle, or null.
  ABPtr FindLoadedAB(std::string_view name) const;

  bool IsInitialized() const { return mIsInitialized; }
  // Null while absent.
  const eng::AssetBundleManifest* localManifest() const;
  const eng::AssetBundleManifest* serverManifest() const;

 protected:
  void OnDestroy() override;

 private:
  void LoadLocalManifest();
  // The packaged copy, when its bytes hash to hash; null (logged) otherwise.
  ABPtr LoadPackagedAB(const std::string& name, const std::string& hash) const;

  static eng::Handle<QFABManger> mInstance;

  std::string mServerURL;
  InitFinishCallback mInitFiniishCallback;
  ErrorCallback mInitOnErrorCallback;
  std::optional<eng::AssetBundleManifest> mLocalManifest;
  std::optional<eng::AssetBundleManifest> mServerManifest;
  bool mIsInitialized = false;
  // Shared with running fetches, which add what they bring to the map that
  // was current when they started.
  std::shared_ptr<QFABRequestProxy::ABDic> mAllLoadedABDic;
  // GetAB calls so far; only logged.
  int i = 0;
  // Made anew by every Initialize; running fetches keep the one they use.
  std::shared_ptr<eng::BundleDownloader> mDownloader;
};
