#pragma once

#include "engine/res/Asset.h"
#include "engine/res/AssetKind.h"
#include "engine/res/ResourceRequest.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The application's resources folder, loaded by resource path (see
// ResourcePath). Loaded assets are cached by path until UnloadUnusedAssets
// finds nobody else holding them. The cache, the root and the known asset
// kinds are the only state kept here.
class Resources {
 public:
  // Application::contentPath() / "Resources" unless SetRoot was called.
  static std::filesystem::path root();
  static void SetRoot(std::filesystem::path root);
  // Empties the cache and forgets SetRoot (tests stand for a new process).
  static void Reset();

  // The asset of type T at path: the file with that name whose extension T
  // accepts. Null when the path is refused, missing (a warning), of another
  // kind (an error) or fails to load (the asset type logs why). A cached asset
  // is returned without touching the disk.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(Load(path, AssetKindOf<T>()));
  }
  // Every asset of type T directly in folder ("" is the root), sorted by name.
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> out;
    for (auto& asset : LoadAll(folder, AssetKindOf<T>())) out.push_back(std::static_pointer_cast<T>(asset));
    return out;
  }
  // Loads in the input slot of the next frame.
  template <class T>
  static std::shared_ptr<ResourceRequest<T>> LoadAsync(std::string_view path) {
    auto request = std::make_shared<ResourceRequest<T>>(std::string(path), AssetKindOf<T>());
    Enqueue(request);
    return request;
  }

  // Some file (or a cached asset) has this path, whatever its kind.
  static bool Exists(std::string_view path);
  // Drops cached assets nobody else holds; returns how many were dropped.
  static int UnloadUnusedAssets();
  // Drops the cached asset at path if nobody else holds it; whether it did.
  static bool UnloadUnused(std::string_view path);
  static int cachedCount();

  // Lets kind-mismatch errors name the kind of a file. Load registers its own
  // type; TextAsset and Prefab are always known.
  template <class T>
  static void RegisterKind() {
    RegisterKind(AssetKindOf<T>());
  }
  static void RegisterKind(const AssetKind& kind);

  // The type-erased forms of the templates above.
  static std::shared_ptr<Asset> Load(std::string_view path, const AssetKind& kind);
  static std::vector<std::shared_ptr<Asset>> LoadAll(std::string_view folder, const AssetKind& kind);

  // Whole file into out; false (logged) when it cannot be read. For asset types.
  static bool ReadFile(const std::filesystem::path& file, std::string& out);

 private:
  static void Enqueue(std::shared_ptr<ResourceRequestBase> request);
};

}  // namespace eng
