#pragma once

#include <cstdint>
#include <string>

namespace gs {

// The vault of one account. pendingPower is the power room's content at
// powerSince; the room fills from there by the clock.
struct VaultRow {
  std::int64_t accountId = 0;
  std::int64_t level = 1;
  std::int64_t electric = 0;
  std::int64_t heart = 0;
  std::int64_t box = 0;
  std::int64_t pendingPower = 0;
  std::int64_t powerSince = 0;

  bool operator==(const VaultRow&) const = default;
};

// An open room; npc is empty when no job runs or waits to be collected.
struct VaultRoomRow {
  std::int64_t roomId = 0;
  std::string npc{};
  std::int64_t endsAt = 0;

  bool operator==(const VaultRoomRow&) const = default;
};

}  // namespace gs
