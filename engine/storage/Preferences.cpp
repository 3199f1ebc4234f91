/*
 * Keeps string settings in a sorted map that is filled from one JSON object and written back
 * whole. The accessors call EnsureLoaded first, so the disk is touched at first use and not at
 * construction. Changes set mDirty, and Save does nothing until it is set. mLoaded ends further
 * reading; it stays false after a failed read, so that Save cannot replace contents it has not
 * seen. Nothing here takes a lock, so calls on one instance must not overlap.
 */
#include "engine/storage/Preferences.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/StorageFlushSystem.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <memory>

namespace eng {

namespace {

constexpr size_t MAX_FILE_BYTES = size_t{64} << 20;

std::unique_ptr<Preferences>& Instance() {
  static std::unique_ptr<Preferences> instance;
  return instance;
}

// Serialising is the test: dump throws on invalid UTF-8, and Save dumps the same strings, so text
// let through here cannot make Save throw for that reason.
bool IsUtf8(std::string_view text) {
  try {
    (void)nlohmann::json(text).dump();
    return true;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

}  // namespace

Preferences& Preferences::instance() {
  auto& instance = Instance();
  if (!instance) {
    instance = std::make_unique<Preferences>(Application::persistentDataPath() / "preferences.json");
    // The hook is built once but armed each time an instance is created, including after
    // ResetInstance dropped the last one.
    static ProcessResetHook processReset(&Preferences::ResetInstance);
    processReset.Arm();
  }
  StorageFlushSystem::Ensure();
  return *instance;
}

void Preferences::ResetInstance() { Instance().reset(); }

StorageStatus Preferences::SaveInstance() {
  if (!Instance()) return StorageStatus::Ok();
  StorageStatus status = Instance()->Save();
  if (!status) Log::Error("Preferences: not saved: " + status.message);
  return status;
}

Preferences::Preferences(std::filesystem::path file) : mFile(std::move(file)) {}

void Preferences::EnsureLoaded() {
  if (mLoaded) return;
  std::string text;
  StorageStatus read = AtomicFile::Read(mFile, text, MAX_FILE_BYTES);
  if (read.error == StorageError::ReadFailed) {
    // Tried again on the next use; Save refuses meanwhile, so the file is not overwritten.
    if (!mReadFailureLogged) Log::Warning("Preferences: " + read.message);
    mReadFailureLogged = true;
    return;
  }
  // Set before the outcome is examined: a missing or malformed file also counts as loaded and is
  // not read again.
  mLoaded = true;
  if (read.error == StorageError::NotFound) return;
  // Kept when the read failed in some other way; a good read whose text is not a JSON object
  // replaces it below.
  std::string problem = read.message;
  if (read) {
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_object()) {
      for (const auto& [key, value] : root.items()) {
        if (value.is_string()) {
          // Values set while the file could not be read stay.
          mValues.emplace(key, value.get<std::string>());
        } else {
          Log::Warning(fmt::format("Preferences: {}: \"{}\" is not a text, ignored", mFile.string(), key));
        }
      }
      return;
    }
    problem = fmt::format("{} is not a JSON object", mFile.string());
  }
  // Kept for inspection; the next Save writes a fresh file.
  std::string error;
  if (auto aside = AtomicFile::Quarantine(mFile, &error)) {
    Log::Warning(fmt::format("Preferences: {}; kept aside as {}", problem, aside->string()));
  } else {
    Log::Warning(fmt::format("Preferences: {}; {}", problem, error));
  }
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  EnsureLoaded();
  auto it = mValues.find(key);
  return it == mValues.end() ? std::string(fallback) : it->second;
}

bool Preferences::SetString(std::string_view key, std::string_view value) {
  if (!IsUtf8(key) || !IsUtf8(value)) {
    Log::Warning("Preferences: a key or value that is not UTF-8 text was not set");
    return false;
  }
  EnsureLoaded();
  auto [it, added] = mValues.try_emplace(std::string(key), value);
  // try_emplace leaves an existing entry untouched, so setting an equal value returns without
  // marking the map dirty.
  if (!added) {
    if (it->second == value) return true;
    it->second = value;
  }
  mDirty = true;
  return true;
}

bool Preferences::HasKey(std::string_view key) {
  EnsureLoaded();
  return mValues.find(key) != mValues.end();
}

void Preferences::DeleteKey(std::string_view key) {
  EnsureLoaded();
  if (auto it = mValues.find(key); it != mValues.end()) {
    mValues.erase(it);
    mDirty = true;
  }
}

void Preferences::DeleteAll() {
  EnsureLoaded();
  if (mValues.empty()) return;
  mValues.clear();
  mDirty = true;
}

StorageStatus Preferences::Save() {
  if (!mDirty) return StorageStatus::Ok();
  EnsureLoaded();
  // Values can be set while the file is unreadable, so mDirty may be true with nothing loaded.
  // EnsureLoaded has just tried again; if that failed too, the changes stay in memory.
  if (!mLoaded) {
    return StorageStatus::Fail(StorageError::WriteFailed,
                               fmt::format("{} could not be read, so it is not overwritten", mFile.string()));
  }
  nlohmann::json root = nlohmann::json::object();
  for (const auto& [key, value] : mValues) root[key] = value;
  StorageStatus status = AtomicFile::Write(mFile, root.dump(1, '\t') + "\n");
  // After a failed write the flag stays set, so the next Save tries again.
  if (status) mDirty = false;
  return status;
}

}  // namespace eng
