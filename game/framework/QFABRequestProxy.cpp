/*
 * Carries a single bundle fetch from its start to its callback. Start puts the proxy in a static
 * list, which owns it, and gives the downloader lambdas that hold only a weak reference. When the
 * result comes, OnLoaded or OnError takes out its callback, leaves the list and only then calls
 * it. DropAll empties the list, so later results find no proxy to lock.
 */
#include "game/framework/QFABRequestProxy.h"

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleDownloader.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

std::vector<std::shared_ptr<QFABRequestProxy>> QFABRequestProxy::mRequestProxtList;

void QFABRequestProxy::Start(std::shared_ptr<eng::BundleDownloader> downloader, std::string abName, std::string url,
                             std::weak_ptr<ABDic> cacheDic, std::string hash, FinishCallback finishCallback,
                             ErrorCallback errorCallback) {
  // The private constructor rules out std::make_shared here.
  std::shared_ptr<QFABRequestProxy> proxy(new QFABRequestProxy());
  proxy->mDownloader = std::move(downloader);
  proxy->mABName = std::move(abName);
  proxy->mUrl = std::move(url);
  proxy->mHash = std::move(hash);
  proxy->mCacheDic = std::move(cacheDic);
  proxy->mFinishCallback = std::move(finishCallback);
  proxy->mErrorCallback = std::move(errorCallback);
  // Listed before the fetch starts, since the list holds the only lasting reference; without it
  // the proxy would die when Start returns.
  mRequestProxtList.push_back(proxy);
  eng::Log::Info("Start request ab resource url: " + proxy->mUrl);

  // The downloader may outlive the proxy (DropAll while another proxy holds it).
  std::weak_ptr<QFABRequestProxy> weak = proxy;
  proxy->mDownloader->FetchBundle(
      proxy->mABName, proxy->mHash,
      [weak](std::shared_ptr<const eng::AssetBundle> bundle) {
        if (std::shared_ptr<QFABRequestProxy> self = weak.lock()) self->OnLoaded(std::move(bundle));
      },
      [weak](const eng::BundleError& error) {
        if (std::shared_ptr<QFABRequestProxy> self = weak.lock()) self->OnError(error);
      });
}

int QFABRequestProxy::RunningCount() { return static_cast<int>(mRequestProxtList.size()); }

void QFABRequestProxy::DropAll() {
  // Moved out first: destroying a downloader may look up engine systems, and
  // nothing may see a half-cleared list meanwhile.
  std::vector<std::shared_ptr<QFABRequestProxy>> dropped = std::move(mRequestProxtList);
  mRequestProxtList.clear();
  dropped.clear();
}

void QFABRequestProxy::OnLoaded(std::shared_ptr<const eng::AssetBundle> bundle) {
  // The map is gone after a new Initialize; the finish callback still gets the bundle.
  if (std::shared_ptr<ABDic> dic = mCacheDic.lock()) (*dic)[mABName] = bundle;
  eng::Log::Info("[QFAB] Load AB: " + mABName + " complete");
  FinishCallback finish = std::move(mFinishCallback);
  // Leaving before the callback means that RunningCount no longer includes this fetch, and the
  // callback may start another or call DropAll.
  LeaveList();
  eng::Log::Info("Get AB from server cache -> " + mABName);
  if (finish) {
    finish(std::move(bundle));
  } else {
    eng::Log::Error("[QFAB] AB from server Can't find finish call back");
  }
}

void QFABRequestProxy::OnError(const eng::BundleError& error) {
  eng::Log::Error("[QFAB] get ab on error:\n" + error.message + "\nURL:" + mUrl);
  ErrorCallback failed = std::move(mErrorCallback);
  LeaveList();
  if (failed) failed();
}

void QFABRequestProxy::LeaveList() {
  // The caller holds its own reference, so this object outlives the erase.
  std::erase_if(mRequestProxtList, [this](const std::shared_ptr<QFABRequestProxy>& p) { return p.get() == this; });
}
