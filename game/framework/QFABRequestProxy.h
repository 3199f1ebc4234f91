#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class AssetBundle;
class BundleDownloader;
struct BundleError;
}  // namespace eng

// One bundle fetch from the server's content location, through the engine's
// hash-keyed bundle cache: a bundle already cached under the expected hash is
// taken from there, anything else is downloaded and checked against the hash
// before it is used. Ends in exactly one call of the finish or the error
// callback, on the main thread in a later frame.
class QFABRequestProxy {
 public:
  using ABDic = std::map<std::string, std::shared_ptr<const eng::AssetBundle>, std::less<>>;
  using FinishCallback = std::function<void(std::shared_ptr<const eng::AssetBundle> bundle)>;
  using ErrorCallback = std::function<void()>;

  // Starts the fetch. The proxy keeps itself, and the downloader it uses,
  // alive in mRequestProxtList until the fetch ends. A fetched bundle is
  // added to cacheDic under its name unless that map is gone by then.
  static void Start(std::shared_ptr<eng::BundleDownloader> downloader, std::string abName, std::string url,
                    std::weak_ptr<ABDic> cacheDic, std::string hash, FinishCallback finishCallback,
                    ErrorCallback errorCallback);

  // Fetches still running.
  static int RunningCount();
  // Drops every running fetch without calling back (the manager is gone).
  static void DropAll();

  QFABRequestProxy(const QFABRequestProxy&) = delete;
  QFABRequestProxy& operator=(const QFABRequestProxy&) = delete;

 private:
  QFABRequestProxy() = default;

  void OnLoaded(std::shared_ptr<const eng::AssetBundle> bundle);
  void OnError(const eng::BundleError& error);
  void LeaveList();

  static std::vector<std::shared_ptr<QFABRequestProxy>> mRequestProxtList;

  std::shared_ptr<eng::BundleDownloader> mDownloader;
  std::string mABName;
  std::string mUrl;
  std::string mHash;
  std::weak_ptr<ABDic> mCacheDic;
  FinishCallback mFinishCallback;
  ErrorCallback mErrorCallback;
};
