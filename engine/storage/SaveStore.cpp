/*
 * Stores keyed texts in one encrypted file, where each change is a read, an edit and a rewrite of
 * the whole. ReadEntries goes through file, cipher, decompression and decoding; WriteEntries takes
 * the same path backwards. The public operations check the settings and flush the background
 * writer before touching the file, while SaveNow and QuarantineNow do neither, so that a job on
 * the writer can use SaveNow. The kind of error steers the flow: NotFound means start empty,
 * Corrupt means move aside, and other read failures stop a write.
 */
#include "engine/storage/SaveStore.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveCompression.h"
#include "engine/storage/SaveContainer.h"
#include "engine/storage/SaveWriter.h"
#include "engine/storage/StorageFlushSystem.h"

#include <fmt/format.h>

namespace eng {

namespace {

// Files are read whole into memory; anything larger is not one of ours.
constexpr size_t MAX_FILE_BYTES = size_t{1} << 30;

// A slash would lead out of the folder, and a zero byte would end the name early in system calls
// that take C strings.
bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

// The entries of the file; NotFound only when there is no file.
StorageStatus ReadEntries(const std::filesystem::path& file, std::string_view passPhrase,
                          SaveContainer::Entries& entries) {
  entries.clear();
  std::string sealed;
  // Returned unchanged, since callers tell a missing file from an unreadable one by its error
  // kind.
  if (StorageStatus read = AtomicFile::Read(file, sealed, MAX_FILE_BYTES); !read) return read;
  std::string plaintext;
  uint16_t version = 0;
  if (StorageStatus opened = SaveCipher::Open(sealed, passPhrase, plaintext, &version); !opened) {
    opened.message = fmt::format("{}: {}", file.string(), opened.message);
    return opened;
  }
  // Version 1 plaintext is already the encoded entries and goes straight to Decode.
  if (version >= 2) {
    std::optional<std::string> inflated = SaveCompression::Decompress(plaintext, MAX_FILE_BYTES);
    if (!inflated) {
      return StorageStatus::Fail(StorageError::Corrupt,
                                 fmt::format("{}: the entries do not decompress", file.string()));
    }
    plaintext = std::move(*inflated);
  }
  std::optional<SaveContainer::Entries> decoded = SaveContainer::Decode(plaintext);
  if (!decoded) {
    return StorageStatus::Fail(StorageError::Corrupt, fmt::format("{}: the entries are malformed", file.string()));
  }
  entries = std::move(*decoded);
  return StorageStatus::Ok();
}

StorageStatus WriteEntries(const std::filesystem::path& file, const SaveStoreSettings& settings,
                           const SaveContainer::Entries& entries) {
  // Counts the uncompressed size: 4 + 38 + 16 = 58 bytes, plus 8 and the texts for each entry.
  // Staying within 2^30 bytes also keeps every length within the 32 bits that Encode writes, and
  // lets ReadEntries inflate the result under the same limit.
  size_t total = 4 + SaveCipher::HEADER_BYTES + SaveCipher::TAG_BYTES;
  for (const auto& [key, value] : entries) total += 8 + key.size() + value.size();
  if (total > MAX_FILE_BYTES) {
    return StorageStatus::Fail(StorageError::InvalidArgument,
                               fmt::format("{}: {} bytes of entries exceed the {} byte limit", file.string(), total,
                                           MAX_FILE_BYTES));
  }
  std::optional<std::string> packed = SaveCompression::Compress(SaveContainer::Encode(entries));
  if (!packed) {
    return StorageStatus::Fail(StorageError::WriteFailed, fmt::format("{}: compression failed", file.string()));
  }
  std::string sealed;
  // The version is left at its default, FORMAT_VERSION, which has to match the compressed
  // plaintext made above.
  if (StorageStatus status = SaveCipher::Seal(*packed, settings.passPhrase, settings.iterations, sealed); !status) {
    status.message = fmt::format("{}: {}", file.string(), status.message);
    return status;
  }
  return AtomicFile::Write(file, sealed);
}

void Report(StorageStatus* out, StorageStatus status) {
  if (out) *out = std::move(status);
}

}  // namespace

SaveStore::SaveStore(SaveStoreSettings settings) : mSettings(std::move(settings)) {}

std::filesystem::path SaveStore::path() const {
  const std::filesystem::path folder = mSettings.folder.empty() ? Application::persistentDataPath() : mSettings.folder;
  return folder / mSettings.fileName;
}

StorageStatus SaveStore::CheckSettings() const {
  if (!IsPlainFileName(mSettings.fileName)) {
    return StorageStatus::Fail(StorageError::InvalidArgument,
                               fmt::format("save file name \"{}\" is not a plain file name", mSettings.fileName));
  }
  if (mSettings.passPhrase.empty()) {
    return StorageStatus::Fail(StorageError::InvalidArgument, "the save store has no pass phrase");
  }
  return StorageStatus::Ok();
}

StorageStatus SaveStore::Save(std::string_view key, std::string_view value) {
  if (StorageStatus check = CheckSettings(); !check) return check;
  // Queued saves rewrite the same file from what they read. Without waiting, one of the two could
  // overwrite the other's entry.
  Flush();
  return SaveNow(key, value);
}

StorageStatus SaveStore::SaveAsync(std::string key, MakeValue makeValue,
                                   std::function<void(const StorageStatus&)> done) {
  if (StorageStatus check = CheckSettings(); !check) return check;
  if (!makeValue) return StorageStatus::Fail(StorageError::InvalidArgument, "nothing to save");
  StorageFlushSystem::Ensure();
  SaveStoreSettings fixed = mSettings;
  fixed.folder = path().parent_path();  // the data folder of now, not of when it runs
  // Built while key is still intact, as it is moved into the job below. Saves that differ in file,
  // entry, count or pass phrase get different merge keys and stay separate jobs.
  std::string mergeKey = fmt::format("{}\n{}\n{}\n{}", (fixed.folder / fixed.fileName).string(), key,
                                     fixed.iterations, fixed.passPhrase);
  // Taken before done is moved away; the job needs to know whether somebody else receives the
  // failure.
  const bool logFailure = !done;
  SaveWriter::instance().Enqueue(
      std::move(mergeKey),
      [store = SaveStore(std::move(fixed)), key = std::move(key), makeValue = std::move(makeValue),
       logFailure]() mutable {
        // Calls SaveNow and not Save, whose Flush waits for queued saves, this job among them. The
        // settings were checked before queueing, and the job's own store holds a fixed folder.
        StorageStatus status = store.SaveNow(key, makeValue());
        if (!status && logFailure) {
          Log::Error(fmt::format("SaveStore: background save of \"{}\" failed: {}", key, status.message));
        }
        return status;
      },
      std::move(done));
  return StorageStatus::Ok();
}

void SaveStore::Flush() { SaveWriter::instance().Flush(); }

StorageStatus SaveStore::SaveNow(std::string_view key, std::string_view value) {
  const std::filesystem::path file = path();
  SaveContainer::Entries entries;
  StorageStatus read = ReadEntries(file, mSettings.passPhrase, entries);
  if (read.error == StorageError::Corrupt) {
    StorageStatus moved;
    // QuarantineNow reads the file again and moves it if it is still corrupt. If that fails
    // nothing is written, so the damaged file is not replaced.
    auto aside = QuarantineNow(&moved);
    if (!aside) return StorageStatus::Fail(StorageError::WriteFailed, read.message + "; " + moved.message);
    Log::Warning(fmt::format("SaveStore: {}; kept aside as {}", read.message, aside->string()));
    entries.clear();
  } else if (!read && read.error != StorageError::NotFound) {
    // Writing now would drop the other entries of a file we merely failed to read.
    return StorageStatus::Fail(StorageError::WriteFailed, "not written, " + read.message);
  }
  // Reached with the entries read, or with none if the file was missing or has been moved aside.
  entries.insert_or_assign(std::string(key), std::string(value));
  return WriteEntries(file, mSettings, entries);
}

std::optional<std::string> SaveStore::Load(std::string_view key, StorageStatus* status) const {
  if (StorageStatus check = CheckSettings(); !check) {
    Report(status, std::move(check));
    return std::nullopt;
  }
  Flush();
  const std::filesystem::path file = path();
  SaveContainer::Entries entries;
  if (StorageStatus read = ReadEntries(file, mSettings.passPhrase, entries); !read) {
    Report(status, std::move(read));
    return std::nullopt;
  }
  auto it = entries.find(key);
  if (it == entries.end()) {
    Report(status, StorageStatus::Fail(StorageError::NotFound, fmt::format("{}: no entry \"{}\"", file.string(), key)));
    return std::nullopt;
  }
  Report(status, StorageStatus::Ok());
  // The map is local and about to go, so the text is moved out rather than copied.
  return std::move(it->second);
}

bool SaveStore::Exists(std::string_view key, StorageStatus* status) const {
  // Costs a full read and decryption. False can also mean that the file did not read; status tells
  // the cases apart.
  return Load(key, status).has_value();
}

StorageStatus SaveStore::Delete(std::string_view key) {
  if (StorageStatus check = CheckSettings(); !check) return check;
  Flush();
  const std::filesystem::path file = path();
  SaveContainer::Entries entries;
  StorageStatus read = ReadEntries(file, mSettings.passPhrase, entries);
  // Nothing to delete counts as success. A corrupt file is reported and left in place, unlike in
  // SaveNow, because there is no new value to write.
  if (read.error == StorageError::NotFound) return StorageStatus::Ok();
  if (!read) return read;
  auto it = entries.find(key);
  if (it == entries.end()) return StorageStatus::Ok();
  entries.erase(it);
  if (entries.empty()) return AtomicFile::Remove(file);
  return WriteEntries(file, mSettings, entries);
}

std::optional<std::filesystem::path> SaveStore::QuarantineCorrupt(StorageStatus* status) {
  if (StorageStatus check = CheckSettings(); !check) {
    Report(status, std::move(check));
    return std::nullopt;
  }
  Flush();
  return QuarantineNow(status);
}

std::optional<std::filesystem::path> SaveStore::QuarantineNow(StorageStatus* status) {
  const std::filesystem::path file = path();
  SaveContainer::Entries entries;
  StorageStatus read = ReadEntries(file, mSettings.passPhrase, entries);
  // Judged by a fresh read, so a file that is healthy, missing or merely unreadable stays put. A
  // good read is turned into InvalidArgument, so that a nullopt result does not come with an Ok
  // status.
  if (read.error != StorageError::Corrupt) {
    Report(status, read ? StorageStatus::Fail(StorageError::InvalidArgument,
                                              fmt::format("{} reads fine; not moved", file.string()))
                        : std::move(read));
    return std::nullopt;
  }
  std::string error;
  auto moved = AtomicFile::Quarantine(file, &error);
  Report(status, moved ? StorageStatus::Ok() : StorageStatus::Fail(StorageError::WriteFailed, std::move(error)));
  return moved;
}

void SaveStore::ResetForTests() { SaveCipher::ClearKeyCache(); }

}  // namespace eng
