#pragma once

#include "engine/storage/StorageStatus.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace eng {

// String values by key, kept in one JSON file (not encrypted: nothing secret
// goes here). The file is read on first use; changes stay in memory until
// Save, which replaces the file through a temporary file and a rename. The
// process-wide instance is also saved when the application pauses or quits.
class Preferences {
 public:
  // The process-wide preferences: Application::persistentDataPath() / "preferences.json".
  static Preferences& instance();
  // Drops the instance without saving, as a new process would start.
  static void ResetInstance();
  // Saves the process-wide instance if there is one (the application does
  // at pause and quit); a failure is logged and returned.
  static StorageStatus SaveInstance();

  explicit Preferences(std::filesystem::path file);

  const std::filesystem::path& file() const { return mFile; }

  std::string GetString(std::string_view key, std::string_view fallback = {});
  // False (logged, nothing changed) for a key or value that is not valid UTF-8.
  bool SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes the file when something changed since it was read or last saved.
  StorageStatus Save();

 private:
  void EnsureLoaded();

  std::filesystem::path mFile;
  std::map<std::string, std::string, std::less<>> mValues;
  bool mLoaded = false;
  bool mDirty = false;
  bool mReadFailureLogged = false;
};

}  // namespace eng
