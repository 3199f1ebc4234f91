#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace eng {

// Build-time packing of authored folders into bundles: every sub-folder
// <name> of the source folder becomes the bundle file <out>/<name> whose
// entries are the files inside it (any depth) under their "/"-separated
// relative paths, and <out>/Android.manifest lists every bundle with its hash
// and size. Names starting with '.' (editor and system files) are skipped. The
// output depends only on the files' names and bytes, so packing the same
// folder twice gives the same bytes; files whose bytes would not change are
// not rewritten. A missing or empty source folder gives an empty manifest.
class BundlePacker {
 public:
  struct Report {
    std::vector<std::string> bundles{};  // packed, sorted
    std::vector<std::string> written{};  // files actually rewritten
  };

  // False (and the reason in error) when a folder or file name cannot be a
  // bundle or entry name, or a file cannot be read or written.
  static bool Pack(const std::filesystem::path& sourceFolder, const std::filesystem::path& outFolder,
                   Report* report = nullptr, std::string* error = nullptr);
};

}  // namespace eng
