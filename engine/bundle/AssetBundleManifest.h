#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The list of bundles with their content hash and size, as JSON:
//
//   {"bundles": {"gameconfigs": {"hash": "<64 hex digits>", "size": 1234}}}
//
// hash is the ContentHash of the bundle file, size its length in bytes.
// Bundle names are one file name: letters, digits, '_', '-' and '.', not
// starting with '.', at most 100 characters, and not ending in ".manifest".
class AssetBundleManifest {
 public:
  struct Info {
    std::string hash{};
    std::uint64_t size = 0;
  };

  // Nothing (and the reason in error) for malformed JSON, a missing
  // "bundles" object, an invalid name, hash or size. Upper-case hex digits
  // are accepted and stored in lower case; unknown members are ignored.
  static std::optional<AssetBundleManifest> Parse(std::string_view json, std::string* error = nullptr);
  // Indented JSON with names sorted, ending in a newline.
  std::string Write() const;

  static bool IsValidBundleName(std::string_view name);

  // False (nothing changed) for an invalid name or hash.
  bool Set(std::string_view name, std::string_view hash, std::uint64_t size);
  bool Has(std::string_view name) const;
  // "" when the manifest does not list the bundle.
  std::string HashOf(std::string_view name) const;
  std::optional<Info> Find(std::string_view name) const;
  // Sorted.
  std::vector<std::string> Names() const;
  std::size_t size() const { return mBundles.size(); }

  bool operator==(const AssetBundleManifest& other) const;

 private:
  std::map<std::string, Info, std::less<>> mBundles;
};

}  // namespace eng
