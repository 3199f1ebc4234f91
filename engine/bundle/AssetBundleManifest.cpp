/*
 * Turns manifest JSON into a map from bundle name to hash and size, and back. Parse and Set are
 * the two ways into the map; both check the name and hash and store the hash in lower case, so the
 * lookups and Write use entries without checking them again. One bad entry makes Parse return
 * nothing, not the entries read so far. The map is ordered by name, so equal contents give equal
 * text.
 */
#include "engine/bundle/AssetBundleManifest.h"

#include "engine/bundle/ContentHash.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace eng {

namespace {

constexpr std::size_t MAX_NAME_LENGTH = 100;

// std::tolower is undefined for negative values, which bytes above 127 would give where char is
// signed, hence the unsigned char parameter.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::optional<AssetBundleManifest> Failure(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return std::nullopt;
}

}  // namespace

// No path separator passes the character test and a leading '.' is refused, so a valid name is one
// path segment and never "..". The suffix test ignores case: "a.Manifest" fails like "a.manifest".
bool AssetBundleManifest::IsValidBundleName(std::string_view name) {
  if (name.empty() || name.size() > MAX_NAME_LENGTH || name.front() == '.') return false;
  constexpr std::string_view SUFFIX = ".manifest";
  if (name.size() >= SUFFIX.size() && Lower(name.substr(name.size() - SUFFIX.size())) == SUFFIX) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
  });
}

std::optional<AssetBundleManifest> AssetBundleManifest::Parse(std::string_view json, std::string* error) {
  // The final false makes bad JSON come back as a discarded value instead of an exception.
  nlohmann::json root = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
  if (root.is_discarded()) return Failure(error, "the manifest is not valid JSON");
  // The type test must come first, since contains and the key lookup are meant for objects, and []
  // on a missing key would insert a null.
  if (!root.is_object() || !root.contains("bundles") || !root["bundles"].is_object()) {
    return Failure(error, "the manifest has no \"bundles\" object");
  }
  AssetBundleManifest manifest;
  for (const auto& [name, info] : root["bundles"].items()) {
    if (!IsValidBundleName(name)) return Failure(error, fmt::format("invalid bundle name \"{}\"", name));
    if (!info.is_object()) return Failure(error, fmt::format("bundle \"{}\" is not an object", name));
    auto hash = info.find("hash");
    auto size = info.find("size");
    // The type test stands before get, which throws when the value is not a string.
    if (hash == info.end() || !hash->is_string() || !ContentHash::IsValid(Lower(hash->get<std::string>()))) {
      return Failure(error, fmt::format("bundle \"{}\" has no valid hash", name));
    }
    // The parser stores every non-negative integer as unsigned.
    if (size == info.end() || !size->is_number_unsigned()) {
      // A size of -5 (signed) or 12.0 (floating point) ends here, like a missing one.
      return Failure(error, fmt::format("bundle \"{}\" has no valid size", name));
    }
    manifest.mBundles[name] = Info{Lower(hash->get<std::string>()), size->get<std::uint64_t>()};
  }
  return manifest;
}

std::string AssetBundleManifest::Write() const {
  // Starting from an explicit object makes an empty manifest write {} and not null, which Parse
  // would refuse.
  nlohmann::json bundles = nlohmann::json::object();
  for (const auto& [name, info] : mBundles) bundles[name] = {{"hash", info.hash}, {"size", info.size}};
  nlohmann::json root = {{"bundles", bundles}};
  return root.dump(2) + "\n";
}

bool AssetBundleManifest::Set(std::string_view name, std::string_view hash, std::uint64_t size) {
  std::string lower = Lower(hash);
  if (!IsValidBundleName(name) || !ContentHash::IsValid(lower)) return false;
  mBundles.insert_or_assign(std::string(name), Info{std::move(lower), size});
  return true;
}

bool AssetBundleManifest::Has(std::string_view name) const { return mBundles.find(name) != mBundles.end(); }

std::string AssetBundleManifest::HashOf(std::string_view name) const {
  auto it = mBundles.find(name);
  return it == mBundles.end() ? std::string() : it->second.hash;
}

std::optional<AssetBundleManifest::Info> AssetBundleManifest::Find(std::string_view name) const {
  auto it = mBundles.find(name);
  if (it == mBundles.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> AssetBundleManifest::Names() const {
  std::vector<std::string> names;
  names.reserve(mBundles.size());
  for (const auto& [name, info] : mBundles) names.push_back(name);
  return names;
}

bool AssetBundleManifest::operator==(const AssetBundleManifest& other) const {
  if (mBundles.size() != other.mBundles.size()) return false;
  // This form of std::equal has no end for the second range, so the size comparison above keeps it
  // from reading past other's last entry.
  return std::equal(mBundles.begin(), mBundles.end(), other.mBundles.begin(), [](const auto& a, const auto& b) {
    return a.first == b.first && a.second.hash == b.second.hash && a.second.size == b.second.size;
  });
}

}  // namespace eng
