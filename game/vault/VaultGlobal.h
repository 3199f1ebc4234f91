#pragma once

#include "game/data/config/VaultRules.h"

#include <cstdint>
#include <map>
#include <string>

// The vault's settings and the levels the server last reported. They live
// for the process: a second visit starts with the first visit's values until
// the snapshot overwrites them.
class VaultGlobal {
 public:
  static inline int32_t PowerLevel = 1;
  static inline int32_t PowerLevel_Max = VaultRules::POWER_LEVEL_MAX;
  static inline int32_t BoxLevel = 0;
  static constexpr int32_t BoxNeedHeartMax = VaultRules::BOX_NEED_HEART_MAX;
  static constexpr int32_t BoxGetCoinMax = VaultRules::BOX_GET_COIN_MAX;
  static constexpr float RoleMoveSpeed = 3.0f;  // scene units per second
  static constexpr int32_t PowerRoomID = VaultRules::POWER_ROOM_ID;
  static constexpr int32_t SleepRoomID = VaultRules::SLEEP_ROOM_ID;
  static constexpr int32_t SafeRoomID = VaultRules::SAFE_ROOM_ID;
  static constexpr int32_t StoreRoomID = VaultRules::STORE_ROOM_ID;

  // Whether every need is met: "power" against power (the vault's power, as
  // its counter shows it), any other key against the storehouse. An empty
  // map is met.
  static bool Can(const std::map<std::string, int32_t>& needs, int32_t power);

  // Tests: the values of a new process.
  static void ResetForTests();

  VaultGlobal() = delete;
};
