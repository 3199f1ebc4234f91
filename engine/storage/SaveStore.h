#pragma once

#include "engine/storage/SaveCipher.h"
#include "engine/storage/StorageStatus.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct SaveStoreSettings {
  // A plain file name inside the folder: no separators, not "." or "..".
  std::string fileName = "save.data";
  // Must not be empty; the same text for every read and write of the file.
  std::string passPhrase{};
  // PBKDF2 rounds for new writes; a file is read with the count it carries.
  uint32_t iterations = SaveCipher::DEFAULT_ITERATIONS;
  // Empty: Application::persistentDataPath(), looked up at each operation.
  std::filesystem::path folder{};
};

// Encrypted keyed text entries in one file of the user data folder (format in
// SaveCipher.h). Every change rewrites the whole file through a temporary file
// and a rename, so a crash or a failed write leaves the previous file whole.
// Main thread only. SaveAsync hands the write to SaveWriter; every other
// operation first waits for the writes queued before it, so it sees them.
class SaveStore {
 public:
  explicit SaveStore(SaveStoreSettings settings);

  const SaveStoreSettings& settings() const { return mSettings; }
  std::filesystem::path path() const;

  // Stores value under key, replacing that entry and keeping the others. A
  // file that exists but does not read (Corrupt) is first moved aside with
  // QuarantineCorrupt (logged) and a new file holding only this entry is
  // written; a file that cannot be read at all (ReadFailed) is left alone and
  // nothing is written.
  StorageStatus Save(std::string_view key, std::string_view value);
  // Save on the background writer: makeValue runs there too, so the caller
  // pays only for what it captures. Bad settings are refused here; a failure
  // on the writer leaves the previous file whole and is logged, or handed
  // to done instead when given (done runs on the writer with the result). A later SaveAsync of the
  // same file, key and settings replaces this one while it still waits.
  using MakeValue = std::function<std::string()>;
  StorageStatus SaveAsync(std::string key, MakeValue makeValue,
                          std::function<void(const StorageStatus&)> done = {});
  // Waits for every save queued by any store so far.
  static void Flush();
  // NotFound for a missing file or entry, Corrupt for a file that does not read.
  std::optional<std::string> Load(std::string_view key, StorageStatus* status = nullptr) const;
  bool Exists(std::string_view key, StorageStatus* status = nullptr) const;
  // Removing the last entry removes the file. A missing entry is no error.
  StorageStatus Delete(std::string_view key);

  // Moves the file to "<file>.corrupt-<UTC time>" if it is present and does
  // not read, keeping earlier ones, and returns the new path. A healthy or
  // missing file is left where it is (nullopt, the reason in status).
  std::optional<std::filesystem::path> QuarantineCorrupt(StorageStatus* status = nullptr);

  // Forgets the derived keys cached for this process (tests, and a changed pass phrase).
  static void ResetForTests();

 private:
  StorageStatus CheckSettings() const;
  StorageStatus SaveNow(std::string_view key, std::string_view value);
  std::optional<std::filesystem::path> QuarantineNow(StorageStatus* status);

  SaveStoreSettings mSettings;
};

}  // namespace eng
