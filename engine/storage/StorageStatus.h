#pragma once

#include <string>
#include <utility>

namespace eng {

enum class StorageError {
  None,
  NotFound,         // no file, or no entry under the key
  Corrupt,          // the file exists but is not a readable store: damaged, truncated, foreign, wrong pass phrase
  ReadFailed,       // the file could not be read (permissions, I/O)
  WriteFailed,      // nothing was replaced; the previous file is untouched
  InvalidArgument,  // bad settings or an entry too large for the format
};

// What a storage operation did; the message is meant for the log.
struct StorageStatus {
  StorageError error = StorageError::None;
  std::string message;

  bool ok() const { return error == StorageError::None; }
  explicit operator bool() const { return ok(); }

  static StorageStatus Ok() { return {}; }
  static StorageStatus Fail(StorageError error, std::string message) { return {error, std::move(message)}; }
};

const char* ToString(StorageError error);

}  // namespace eng
