#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pb {
class Item;
}

// The vault's storehouse as the server last reported it: prop id → count,
// in the order the props were first listed. Lives for the process.
class VaultPropManager {
 public:
  static VaultPropManager& instance();

  // Empties the storehouse, then adds every item in order (an id listed
  // twice adds up).
  void Init(const std::vector<const pb::Item*>& items);
  void AddProp(std::string_view propID, int32_t num);
  // Only for a listed prop: subtracts num, never below 0.
  void RemoveProp(std::string_view propID, int32_t num);
  // 0 when not listed.
  int32_t GetPropNum(std::string_view propID) const;

  const std::vector<std::pair<std::string, int32_t>>& Props() const { return mProps; }

  // Tests: an empty storehouse, as in a new process.
  static void ResetForTests();

 private:
  VaultPropManager() = default;

  std::vector<std::pair<std::string, int32_t>> mProps;
};
