#pragma once

#include <stdexcept>
#include <string>

namespace gs {

// A failure of the SQLite store (open, prepare, step, constraint). The
// command that met it is rolled back and answered with SERVER_FAILURE.
class StoreError : public std::runtime_error {
 public:
  explicit StoreError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace gs
