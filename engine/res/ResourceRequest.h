#pragma once

#include "engine/res/Asset.h"

#include <functional>
#include <memory>
#include <string>

namespace eng {

struct AssetKind;
class ResourceLoader;

// An asset asked for with Resources::LoadAsync. It is loaded in the input slot
// of the next frame: isDone() stays false until then.
class ResourceRequestBase {
 public:
  ResourceRequestBase(std::string path, const AssetKind& kind) : mPath(std::move(path)), mKind(&kind) {}
  virtual ~ResourceRequestBase() = default;
  ResourceRequestBase(const ResourceRequestBase&) = delete;
  ResourceRequestBase& operator=(const ResourceRequestBase&) = delete;

  const std::string& path() const { return mPath; }
  bool isDone() const { return mDone; }
  float progress() const { return mDone ? 1.0f : 0.0f; }
  // Null until done, and after a failed load.
  const std::shared_ptr<Asset>& rawAsset() const { return mAsset; }

 protected:
  virtual void OnCompleted() {}

 private:
  friend class ResourceLoader;
  void Complete();

  std::string mPath;
  const AssetKind* mKind;
  std::shared_ptr<Asset> mAsset;
  bool mDone = false;
};

template <class T>
class ResourceRequest final : public ResourceRequestBase {
 public:
  using ResourceRequestBase::ResourceRequestBase;

  std::shared_ptr<T> asset() const { return std::static_pointer_cast<T>(rawAsset()); }
  // Called once when the load has finished (asset() may be null).
  std::function<void(ResourceRequest&)> completed;

 private:
  void OnCompleted() override {
    if (completed) completed(*this);
  }
};

}  // namespace eng
