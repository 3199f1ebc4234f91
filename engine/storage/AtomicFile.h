#pragma once

#include "engine/storage/StorageStatus.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Whole-file reads and crash-safe replacement of small files.
class AtomicFile {
 public:
  // Writes bytes to "<file>.tmp" in the same folder (created if missing),
  // flushes it to disk, renames it over file and flushes the folder. On any
  // failure the temporary file is removed and file keeps its old content.
  static StorageStatus Write(const std::filesystem::path& file, std::string_view bytes);

  // NotFound when the file does not exist, Corrupt when it is larger than
  // maxBytes (it cannot be ours), ReadFailed for any other failure.
  static StorageStatus Read(const std::filesystem::path& file, std::string& bytes, size_t maxBytes);

  // Renames file to "<file>.corrupt-<UTC time>" ("-2", "-3", ... when that
  // name is taken, so earlier ones are kept) and returns the new path.
  static std::optional<std::filesystem::path> Quarantine(const std::filesystem::path& file, std::string* error = nullptr);

  // Removes file (a missing one is fine) and flushes the folder.
  static StorageStatus Remove(const std::filesystem::path& file);
};

}  // namespace eng
