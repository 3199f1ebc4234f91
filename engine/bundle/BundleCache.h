#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Downloaded bundles on disk, keyed by name and content hash: the file
// <root>/<name>/<hash> holds bytes whose ContentHash is <hash>. Files are
// written beside their place and renamed into it, and every read checks the
// hash again, so a damaged or tampered file is never used. Only the newest
// stored version of a bundle is kept.
class BundleCache {
 public:
  // Application::persistentDataPath() / "bundles".
  BundleCache();
  explicit BundleCache(std::filesystem::path root);

  const std::filesystem::path& root() const { return mRoot; }

  // Empty for an invalid bundle name or hash.
  std::filesystem::path Path(std::string_view name, std::string_view hash) const;
  // The file exists and its bytes hash to hash.
  bool Has(std::string_view name, std::string_view hash) const;
  // Refuses bytes whose hash is not hash (nothing is written). Replaces any
  // other stored version of the bundle.
  bool Store(std::string_view name, std::string_view hash, std::string_view bytes, std::string* error = nullptr);
  // The stored bytes, checked against hash. A file whose bytes do not match is
  // deleted and logged; nothing comes back for it (the reason is in error).
  std::optional<std::string> Load(std::string_view name, std::string_view hash, std::string* error = nullptr) const;

 private:
  std::filesystem::path mRoot;
};

}  // namespace eng
