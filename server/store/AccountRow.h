#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace gs {

// One account as the store keeps it. Days are day numbers (see
// ServerClock::DayNumber); times are Unix seconds.
struct AccountRow {
  std::int64_t id = 0;
  std::string uuid{};       // the player id: a bearer credential, logged only masked
  std::string displayId{};  // 7 digits, shown to the player
  std::string name{};
  std::string device{};
  std::int64_t coins = 0;
  std::int64_t diamonds = 0;
  std::int64_t boxes = 0;
  std::int64_t checkInDays = 0;
  std::optional<std::int64_t> lastCheckInDay{};
  bool blueprintTaken = false;
  std::optional<std::int64_t> videoRewardDay{};  // day of the daily video reward
  std::optional<std::int64_t> shareRewardDay{};  // day of the daily share reward
  std::optional<std::int64_t> shareBoxDay{};     // day of the box for sharing after a death
  std::optional<std::int64_t> lastAdRewardAt{};
  std::int64_t runsBegun = 0;  // a brand-new player has begun none
  std::int64_t createdAt = 0;
  std::optional<std::int64_t> lastLoginAt{};
};

// An item id with a count: out-of-run stock, gift contents, drawn box items.
struct StoreItem {
  std::string id{};
  std::int64_t num = 0;

  bool operator==(const StoreItem&) const = default;
};

struct StoreSkill {
  std::string id{};
  std::int64_t level = 0;

  bool operator==(const StoreSkill&) const = default;
};

}  // namespace gs
