#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace gs {

// The packed configuration bundles and their manifest, served by file name
// from one folder (<content>/AssetBundles/Android). Files are read on every
// request, so a rebuilt bundle is served without a restart.
class BundleHost {
 public:
  // The address path the files are served under; the 1019 reply names its
  // parent, to which the game appends "/Android/<file>".
  static constexpr const char* PATH_PREFIX = "/AssetBundles/Android/";

  explicit BundleHost(std::filesystem::path folder) : mFolder(std::move(folder)) {}

  // The file's bytes; none for a name that is no plain file name or a file
  // that is not there.
  std::optional<std::string> Read(std::string_view name) const;

  // Letters, digits, '_', '-' and '.', not starting with '.', at most 128.
  static bool IsValidName(std::string_view name);

  const std::filesystem::path& folder() const { return mFolder; }

 private:
  std::filesystem::path mFolder;
};

}  // namespace gs
