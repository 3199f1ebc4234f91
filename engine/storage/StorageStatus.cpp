/*
 * Maps each StorageError to a short fixed text; a value outside the enum falls through the switch
 * and gives "unknown".
 */
#include "engine/storage/StorageStatus.h"

namespace eng {

const char* ToString(StorageError error) {
  switch (error) {
    case StorageError::None: return "none";
    case StorageError::NotFound: return "not found";
    case StorageError::Corrupt: return "corrupt";
    case StorageError::ReadFailed: return "read failed";
    case StorageError::WriteFailed: return "write failed";
    case StorageError::InvalidArgument: return "invalid argument";
  }
  return "unknown";
}

}  // namespace eng
