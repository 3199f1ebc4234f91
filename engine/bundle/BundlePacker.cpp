/*
 * Packs each visible subfolder of the source folder into a bundle file of the same name, then
 * writes a manifest with their hashes and sizes. The first failure ends the run: bundles written
 * before it stay, and the manifest keeps its old content. Files that already hold the right bytes
 * are left alone, so the report keeps packed bundles apart from files really written. The manifest
 * gets the name BundleDownloader looks for.
 */
#include "engine/bundle/BundlePacker.h"

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/AssetBundleManifest.h"
#include "engine/bundle/BundleDownloader.h"
#include "engine/bundle/ContentHash.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

namespace eng {

namespace {

namespace fs = std::filesystem;

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

std::optional<std::string> ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// Looks at the last path segment only; a file inside a hidden folder does not count as hidden by
// itself.
bool Hidden(const fs::path& path) {
  std::string name = path.filename().string();
  return !name.empty() && name.front() == '.';
}

// Writes bytes unless the file already holds exactly them.
bool WriteIfChanged(const fs::path& file, const std::string& bytes, BundlePacker::Report* report, std::string* error) {
  // A missing file reads as an empty optional, which equals no string, so it is written even when
  // bytes is empty.
  if (ReadAll(file) == bytes) return true;
  fs::path temporary = file;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so a write error is noticed while the old file is still in
    // place.
    out.close();
    if (!out) return Fail(error, fmt::format("cannot write {}", temporary.string()));
  }
  std::error_code ec;
  fs::rename(temporary, file, ec);
  if (ec) return Fail(error, fmt::format("cannot write {}: {}", file.string(), ec.message()));
  if (report) report->written.push_back(file.filename().string());
  return true;
}

std::optional<std::string> PackBundle(const fs::path& folder, std::string* error) {
  std::vector<AssetBundle::Entry> entries;
  std::error_code ec;
  fs::recursive_directory_iterator it(folder, fs::directory_options::none, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    if (Hidden(it->path())) {
      // Without this the walk would go into the hidden folder and pack ".cache/a.png", whose own
      // name has no leading dot.
      if (it->is_directory()) it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file()) continue;
    // Names are relative to the bundle's folder with "/" on every platform: "ui/icons/a.png" in
    // folder "ui" becomes "icons/a.png".
    std::string name = fs::relative(it->path(), folder).generic_string();
    if (!AssetBundle::IsValidEntryName(name)) {
      Fail(error, fmt::format("{} cannot be a bundle entry name", it->path().string()));
      return std::nullopt;
    }
    std::optional<std::string> data = ReadAll(it->path());
    if (!data) {
      Fail(error, fmt::format("cannot read {}", it->path().string()));
      return std::nullopt;
    }
    entries.push_back(AssetBundle::Entry{std::move(name), std::move(*data)});
  }
  // An error also ends the loop, so only this test tells a complete listing from a broken one.
  if (ec) {
    Fail(error, fmt::format("cannot list {}: {}", folder.string(), ec.message()));
    return std::nullopt;
  }
  std::string writeError;
  // The directory walk has no fixed order. Write sorts the entries, so the bytes and the hash do
  // not depend on it.
  std::optional<std::string> bytes = AssetBundle::Write(std::move(entries), &writeError);
  if (!bytes) Fail(error, fmt::format("{}: {}", folder.string(), writeError));
  return bytes;
}

}  // namespace

bool BundlePacker::Pack(const fs::path& sourceFolder, const fs::path& outFolder, Report* report, std::string* error) {
  std::error_code ec;
  std::vector<fs::path> folders;
  // A source that is not a directory leaves the list empty, and the run goes on to write a
  // manifest without bundles.
  if (fs::is_directory(sourceFolder, ec)) {
    for (fs::directory_iterator it(sourceFolder, ec), end; !ec && it != end; it.increment(ec)) {
      if (it->is_directory() && !Hidden(it->path())) folders.push_back(it->path());
    }
    if (ec) return Fail(error, fmt::format("cannot list {}: {}", sourceFolder.string(), ec.message()));
  }
  // Directory order is unspecified; sorting fixes the order of the report and which bad folder is
  // reported first.
  std::sort(folders.begin(), folders.end());

  fs::create_directories(outFolder, ec);
  if (ec) return Fail(error, fmt::format("cannot create {}: {}", outFolder.string(), ec.message()));

  AssetBundleManifest manifest;
  for (const fs::path& folder : folders) {
    const std::string name = folder.filename().string();
    if (!AssetBundleManifest::IsValidBundleName(name)) {
      return Fail(error, fmt::format("{} cannot be a bundle name", folder.string()));
    }
    std::optional<std::string> bytes = PackBundle(folder, error);
    if (!bytes) return false;
    // The result is not tested, because the name passed the same check above and the hash has just
    // been computed.
    manifest.Set(name, ContentHash::Of(*bytes), bytes->size());
    if (!WriteIfChanged(outFolder / name, *bytes, report, error)) return false;
    if (report) report->bundles.push_back(name);
  }
  // Written last, so the manifest does not list a hash before its bundle file is in place. Bundles
  // whose source folder is gone drop out of it, but their files are not deleted.
  return WriteIfChanged(outFolder / std::string(BundleDownloader::MANIFEST_FILE), manifest.Write(), report, error);
}

}  // namespace eng
