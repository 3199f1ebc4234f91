#pragma once

#include "engine/res/Asset.h"
#include "engine/res/AssetKind.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// Every asset loaded through the framework, kept by its exact resource path
// for the life of the process, so a path is loaded from disk once. Paths are
// checked by the engine's resource loader (no absolute paths, "..", NUL).
class QFResource {
 public:
  // The asset cached under a path is of another kind than the one asked for.
  class ResKindException : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  QFResource() = default;
  QFResource(const QFResource&) = delete;
  QFResource& operator=(const QFResource&) = delete;

  // The asset of type T at path; null, with an error line, when there is none
  // (looked up again on the next request). Throws ResKindException when the
  // path is already cached as another kind of asset.
  template <class T>
  std::shared_ptr<T> GetRes(std::string_view path) {
    std::shared_ptr<eng::Asset> asset = GetAsset(path, eng::AssetKindOf<T>());
    if (!asset) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(asset);
    if (!typed) ThrowKindMismatch(path, *asset, T::KIND);
    return typed;
  }

  int GetCachedCount() const { return static_cast<int>(mCacheDic.size()); }

  // The framework's cache, for code below the facade (the configuration
  // tables, which the server links without it). The facade installs its
  // accessor; a program without the facade gets a cache of its own.
  static QFResource& Current();
  static void SetCurrentAccessor(QFResource& (*accessor)());

 private:
  std::shared_ptr<eng::Asset> GetAsset(std::string_view path, const eng::AssetKind& kind);
  [[noreturn]] static void ThrowKindMismatch(std::string_view path, const eng::Asset& cached, const char* wanted);

  std::map<std::string, std::shared_ptr<eng::Asset>, std::less<>> mCacheDic;
  static inline QFResource& (*mCurrentAccessor)() = nullptr;
};
