/*
 * Stores and reads bundle files at a path made from name and hash, hashing the bytes on the way in
 * and again on the way out. Path checks both parts, and its empty result tells the other methods
 * that the input is invalid. Store writes a temporary file, renames it and then clears the rest of
 * the bundle's folder. Load deletes a file that fails its check, so the next request for it is a
 * plain miss.
 */
#include "engine/bundle/BundleCache.h"

#include "engine/app/Application.h"
#include "engine/bundle/AssetBundleManifest.h"
#include "engine/bundle/ContentHash.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <system_error>

namespace eng {

namespace {

// Returning false lets Store report and return in one statement; Load calls it only to fill error,
// which may be null.
bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

}  // namespace

BundleCache::BundleCache() : mRoot(Application::persistentDataPath() / "bundles") {}

BundleCache::BundleCache(std::filesystem::path root) : mRoot(std::move(root)) {}

std::filesystem::path BundleCache::Path(std::string_view name, std::string_view hash) const {
  if (!AssetBundleManifest::IsValidBundleName(name) || !ContentHash::IsValid(hash)) return {};
  return mRoot / std::string(name) / std::string(hash);
}

bool BundleCache::Has(std::string_view name, std::string_view hash) const {
  std::filesystem::path file = Path(name, hash);
  if (file.empty()) return false;
  // Hashes the file's content instead of testing that it exists, so the cost grows with the file
  // size.
  std::optional<std::string> actual = ContentHash::OfFile(file);
  return actual && *actual == hash;
}

bool BundleCache::Store(std::string_view name, std::string_view hash, std::string_view bytes, std::string* error) {
  std::filesystem::path file = Path(name, hash);
  if (file.empty()) return Fail(error, fmt::format("invalid bundle name or hash for \"{}\"", name));
  std::string actual = ContentHash::Of(bytes);
  if (actual != hash) {
    return Fail(error, fmt::format("bundle \"{}\" hashes to {}, not {}: not stored", name, actual, hash));
  }
  std::error_code ec;
  // The error code is not tested here: without the folder the temporary file cannot be opened, and
  // the stream check below reports that.
  std::filesystem::create_directories(file.parent_path(), ec);
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk shows up in the check that follows and not after
    // the rename.
    out.close();
    if (!out) {
      std::filesystem::remove(temporary, ec);
      return Fail(error, fmt::format("cannot write {}", temporary.string()));
    }
  }
  // The temporary file lies in the same folder, so the rename does not have to cross file systems.
  std::filesystem::rename(temporary, file, ec);
  if (ec) {
    std::filesystem::remove(temporary, ec);
    return Fail(error, fmt::format("cannot move {} into place: {}", file.string(), ec.message()));
  }
  // Removes older versions and leftover temporary files. It runs after the rename, so a failed
  // store leaves the previous version in place, and an error here does not make the store fail.
  for (std::filesystem::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().filename() != file.filename()) {
      std::error_code ignored;
      std::filesystem::remove_all(it->path(), ignored);
    }
  }
  return true;
}

std::optional<std::string> BundleCache::Load(std::string_view name, std::string_view hash, std::string* error) const {
  std::filesystem::path file = Path(name, hash);
  if (file.empty()) {
    Fail(error, fmt::format("invalid bundle name or hash for \"{}\"", name));
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Fail(error, fmt::format("bundle \"{}\" with hash {} is not cached", name, hash));
    return std::nullopt;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const bool readFailed = in.bad();
  // Closed before the possible removal below, because some platforms refuse to delete an open
  // file.
  in.close();
  std::string actual = readFailed ? std::string() : ContentHash::Of(bytes);
  if (actual != hash) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    std::string text = fmt::format("cached bundle {} was damaged (hash {}), deleted", file.string(),
                                   readFailed ? "unreadable" : actual);
    Log::Warning("BundleCache: " + text);
    Fail(error, std::move(text));
    return std::nullopt;
  }
  return bytes;
}

}  // namespace eng
