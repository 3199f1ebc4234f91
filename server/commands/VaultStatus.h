#pragma once

#include <cstdint>

namespace gs {

// The status of a vault reply: 0 done, otherwise refused by the vault's
// rules (the game treats every refusal alike). A refusal changes nothing.
class VaultStatus {
 public:
  static constexpr std::uint32_t OK = 0;
  static constexpr std::uint32_t NOT_ENOUGH = 1;  // power, props or hearts
  static constexpr std::uint32_t NOT_NOW = 2;     // locked, busy, nothing to collect, top level
  static constexpr std::uint32_t STALE = 3;       // the request names another level than the vault's

  VaultStatus() = delete;
};

}  // namespace gs
