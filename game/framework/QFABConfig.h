#pragma once

#include "engine/bundle/BundleDownloader.h"

#include <filesystem>
#include <string_view>

// Where asset bundles live. In the package and at the server's content
// location alike there is one platform folder holding the manifest and every
// bundle file.
class QFABConfig {
 public:
  // The platform folder's name.
  static constexpr std::string_view PLATFORM = eng::BundleDownloader::PLATFORM;

  // The package's bundle folder, Application::contentPath() / "AssetBundles".
  // Read on every call, so a changed content folder takes effect at once.
  static std::filesystem::path STREAMING_PATH_URL();
  // STREAMING_PATH_URL() / PLATFORM / file.
  static std::filesystem::path PackagedFile(std::string_view file);
};
