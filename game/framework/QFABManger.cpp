/*
 * Loads two manifests and serves bundles by comparing their hashes. Initialize reads the packaged
 * manifest at once and fetches the server's through a new downloader; until that one arrives,
 * GetAB fails. GetAB then tries the map of loaded bundles, next the packaged file if both
 * manifests agree on its hash, and last a QFABRequestProxy fetch, which writes its result into the
 * same map. LoadTextAsset and FindLoadedAB only read that map, so a bundle must have come through
 * GetAB first.
 */
#include "game/framework/QFABManger.h"

#include "engine/app/Settings.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleDownloader.h"
#include "engine/bundle/ContentHash.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/res/ResourcePath.h"
#include "game/framework/QFABConfig.h"

#include <exception>
#include <system_error>
#include <utility>

eng::Handle<QFABManger> QFABManger::mInstance;

QFABManger::QFABManger() : mAllLoadedABDic(std::make_shared<QFABRequestProxy::ABDic>()) {}

QFABManger::~QFABManger() = default;

QFABManger& QFABManger::instance() {
  if (QFABManger* manager = mInstance.get()) return *manager;
  eng::GameObject* holder = eng::GameObject::Create("QuillframeAssetBundlesManger");
  eng::DontDestroyOnLoad(holder);
  QFABManger* manager = holder->AddComponent<QFABManger>();
  mInstance = manager;
  // The hook is a function-local static, so it is constructed once, while Arm runs each time a
  // manager is created.
  static eng::ProcessResetHook processReset(&QFABManger::ResetForTests);
  processReset.Arm();
  return *manager;
}

void QFABManger::ResetForTests() {
  if (QFABManger* manager = mInstance.get()) eng::DestroyImmediate(&manager->gameObject());
  mInstance.reset();
  // Repeated here because there may be no manager to destroy, and the static request list must be
  // emptied either way.
  QFABRequestProxy::DropAll();
}

// The request list is static, so the instance check keeps a manager that is no longer the current
// one from dropping fetches it does not own.
void QFABManger::OnDestroy() {
  // Fetches run on the manager's behalf and end with it.
  if (mInstance.get() == this) QFABRequestProxy::DropAll();
  mDownloader.reset();
}

void QFABManger::Initialize(std::string serverURL, InitFinishCallback finishCallback, ErrorCallback onErrorCallback) {
  mServerURL = std::move(serverURL);
  mInitFiniishCallback = std::move(finishCallback);
  mInitOnErrorCallback = std::move(onErrorCallback);
  mIsInitialized = false;
  mServerManifest.reset();
  // A new map instead of clear(): proxies already running hold a weak pointer to the old one,
  // which expires here, so their late results cannot enter the new map.
  mAllLoadedABDic = std::make_shared<QFABRequestProxy::ABDic>();

  // Read before the fetch begins, so the packaged hashes are in place when the finish callback
  // calls GetAB.
  LoadLocalManifest();

  eng::BundleDownloaderDef def{.baseUrl = mServerURL};
  if (eng::Settings::Has("caFile")) def.caFile = eng::Settings::GetString("caFile");
  // Replacing the downloader drops a manifest fetch still under way.
  mDownloader = std::make_shared<eng::BundleDownloader>(std::move(def));
  const std::string url = mDownloader->ManifestUrl();
  eng::Log::Info("[QFAB] start load server manifestFilePath at : " + url);
  // The downloader is owned by this component, so its callbacks never outlive it.
  mDownloader->FetchManifest(
      [this, url](const eng::AssetBundleManifest& manifest) {
        // Manifest and flag are set before the callback runs, because GetAB refuses to work
        // without both.
        mServerManifest = manifest;
        mIsInitialized = true;
        if (InitFinishCallback finish = mInitFiniishCallback) finish();
        eng::Log::Info("[QFAB] Done load server manifestFilePath at : " + url);
      },
      [this, url](const eng::BundleError& error) {
        eng::Log::Error("[QFAB] get manifestFile on error:\n" + error.message + "\nURL:" + url);
        // A retry from this callback calls Initialize, which reassigns the member; the local copy
        // keeps the running function alive.
        if (ErrorCallback failed = mInitOnErrorCallback) failed();
      });
}

// Any failure leaves mLocalManifest empty. GetAB then works with an empty local hash, which
// matches no server hash, and goes to the downloader.
void QFABManger::LoadLocalManifest() {
  mLocalManifest.reset();
  const std::filesystem::path file = QFABConfig::PackagedFile(eng::BundleDownloader::MANIFEST_FILE);
  const std::string path = file.string();
  try {
    // With the error_code overload a failed check counts as an absent file instead of throwing.
    std::error_code ec;
    // The package always carries a manifest; without one every bundle counts as changed.
    if (!std::filesystem::exists(file, ec)) return;
    std::string error;
    mLocalManifest = eng::BundleDownloader::LoadPackagedManifest(&error);
    if (!mLocalManifest) {
      eng::Log::Error("[QFAB]: get local bundle but can't find AssetBundleManifest by path: " + path + " (" + error +
                      ")");
      return;
    }
    eng::Log::Info("[QFAB] Done load local manifestFilePath at : " + path);
  } catch (const std::exception& e) {
    mLocalManifest.reset();
    eng::Log::Error("[QFAB]: can't load local AssetBundleManifest file at path: " + path + " (" + e.what() + ")");
  }
}

// Early failures, loaded bundles and packaged copies call back before GetAB returns; only the
// proxy route calls back later. Callers must be ready for both.
void QFABManger::GetAB(std::string_view abName, ABCallback finishCallback, ErrorCallback onErrorCallback) {
  ++i;
  eng::Log::Info("Get AB 方法 " + std::to_string(i));
  const std::string name(abName);
  auto fail = [&onErrorCallback] {
    if (onErrorCallback) onErrorCallback();
  };

  if (!mIsInitialized || !mServerManifest || !mDownloader) {
    eng::Log::Error("[QFAB]: Call GetAB before init , abName is: " + eng::ResourcePath::Printable(name));
    fail();
    return;
  }
  // The name becomes a file name in the package and the cache, and part of an address.
  if (!eng::AssetBundleManifest::IsValidBundleName(name)) {
    eng::Log::Error("[QFAB] invalid ab name: " + eng::ResourcePath::Printable(name));
    fail();
    return;
  }
  if (auto it = mAllLoadedABDic->find(name); it != mAllLoadedABDic->end()) {
    eng::Log::Info("Get AB from runing cache -> " + name);
    if (finishCallback) finishCallback(it->second);
    return;
  }

  const std::string localHash = mLocalManifest ? mLocalManifest->HashOf(name) : std::string();
  const std::string serverHash = mServerManifest->HashOf(name);
  // Must come before the comparison below: a bundle listed in neither manifest would otherwise
  // match as "" == "".
  if (serverHash.empty()) {
    eng::Log::Error("[QFAB] server manifest not contain hash for ab: " + name);
    fail();
    return;
  }

  // Equal hashes only make the packaged copy a candidate. If LoadPackagedAB returns null, control
  // falls through to the server fetch.
  if (localHash == serverHash) {
    if (ABPtr bundle = LoadPackagedAB(name, serverHash)) {
      (*mAllLoadedABDic)[name] = bundle;
      eng::Log::Info("Get AB from local cache -> " + name);
      if (finishCallback) finishCallback(std::move(bundle));
      return;
    }
  }

  // The address serves only the proxy's log lines; the fetch itself goes by name and hash.
  const std::string url = mDownloader->BundleUrl(name);
  QFABRequestProxy::Start(mDownloader, name, url, mAllLoadedABDic, serverHash, std::move(finishCallback),
                          std::move(onErrorCallback));
  eng::Log::Error("[QFAB] try to get AB: " + name);
}

// Every null return sends GetAB on to the server, so a failure here does not reach the caller's
// error callback.
QFABManger::ABPtr QFABManger::LoadPackagedAB(const std::string& name, const std::string& hash) const {
  const std::filesystem::path file = QFABConfig::PackagedFile(name);
  const std::string path = file.string();
  try {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
      eng::Log::Info("Can't find local AB at path: " + path);
      return nullptr;
    }
    // The packaged manifest vouches for the file only if the bytes agree.
    const std::optional<std::string> actual = eng::ContentHash::OfFile(file);
    // An empty optional also compares unequal to the string, so a missing hash is refused by the
    // same test.
    if (actual != hash) {
      eng::Log::Warning("[QFAB] local AB does not match its hash, not used: " + path);
      return nullptr;
    }
    std::string error;
    std::optional<eng::AssetBundle> bundle = eng::AssetBundle::FromFile(file, &error);
    if (!bundle) {
      eng::Log::Info("Can't find local AB at path: " + path + " (" + error + ")");
      return nullptr;
    }
    return std::make_shared<const eng::AssetBundle>(std::move(*bundle));
  } catch (const std::exception& e) {
    eng::Log::Info(std::string("Get AB Exception: ") + e.what());
    return nullptr;
  }
}

// Drops only the map's reference: a bundle still held elsewhere lives on. A fetch still running
// can add the name again.
void QFABManger::UnloadAB(std::string_view name) {
  if (auto it = mAllLoadedABDic->find(name); it != mAllLoadedABDic->end()) mAllLoadedABDic->erase(it);
}

std::optional<std::string> QFABManger::LoadTextAsset(std::string_view abName, std::string_view assetName) const {
  ABPtr bundle = FindLoadedAB(abName);
  if (!bundle) {
    eng::Log::Error("[QFAB] ab not loaded: " + eng::ResourcePath::Printable(abName));
    return std::nullopt;
  }
  if (!eng::AssetBundle::IsValidEntryName(assetName)) {
    eng::Log::Error("[QFAB] invalid asset name: " + eng::ResourcePath::Printable(assetName));
    return std::nullopt;
  }
  std::optional<std::string> text = bundle->Text(assetName);
  if (!text) {
    eng::Log::Error("[QFAB] ab " + std::string(abName) + " has no asset: " + std::string(assetName));
  }
  return text;
}

// The map's std::less<> comparator lets find take the string_view without building a std::string.
QFABManger::ABPtr QFABManger::FindLoadedAB(std::string_view name) const {
  auto it = mAllLoadedABDic->find(name);
  return it == mAllLoadedABDic->end() ? nullptr : it->second;
}

// The pointer leads into the optional, which Initialize resets, so it must not be kept across that
// call. The same holds for serverManifest().
const eng::AssetBundleManifest* QFABManger::localManifest() const {
  return mLocalManifest ? &*mLocalManifest : nullptr;
}

const eng::AssetBundleManifest* QFABManger::serverManifest() const {
  return mServerManifest ? &*mServerManifest : nullptr;
}
