#pragma once

#include "server/store/VaultRow.h"

#include <cstdint>

namespace gs {

// The power room fills by the server's clock: output per hour up to volume.
class VaultPowerClock {
 public:
  // The room's content at now, with powerSince moved on by the whole seconds
  // that made it (a full room or no output restarts the clock at now).
  static void Accrue(VaultRow& vault, std::int64_t now, std::int64_t output, std::int64_t volume);

  VaultPowerClock() = delete;
};

}  // namespace gs
