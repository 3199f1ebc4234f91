#pragma once

#include <cmath>
#include <cstdint>
#include <string>

// Vault rules that the game and the server share. Standard library only.
class VaultRules {
 public:
  static constexpr int32_t POWER_ROOM_ID = 1;
  static constexpr int32_t SLEEP_ROOM_ID = 2;
  static constexpr int32_t SAFE_ROOM_ID = 3;
  static constexpr int32_t STORE_ROOM_ID = 4;
  static constexpr int32_t POWER_LEVEL_MAX = 10;
  static constexpr int32_t BOX_NEED_HEART_MAX = 1500;
  static constexpr int32_t BOX_GET_COIN_MAX = 2000;

  // Hearts the next box asks for after boxLevel exchanges: min(⌈1.5^L·10⌉, 1500), L = boxLevel + 1.
  static int32_t BoxNeedHearts(int64_t boxLevel) { return BoxValue(boxLevel, 1.5f, 10.0f, BOX_NEED_HEART_MAX); }
  // Coins the next box gives: min(⌈1.4^L·20⌉, 2000).
  static int32_t BoxGetCoins(int64_t boxLevel) { return BoxValue(boxLevel, 1.4f, 20.0f, BOX_GET_COIN_MAX); }

  // Id of the n-th NPC worker (n from 1): "NPC" and the number n, or n + 1
  // above 15, with a leading "0" up to 9.
  static std::string NpcWorkerId(int32_t n) {
    const int32_t number = n <= 15 ? n : n + 1;
    return std::string("NPC") + (number <= 9 ? "0" : "") + std::to_string(number);
  }

  VaultRules() = delete;

 private:
  static int32_t BoxValue(int64_t boxLevel, float base, float scale, int32_t cap) {
    const float level = static_cast<float>(boxLevel + 1);
    const float value = std::ceil(std::pow(base, level) * scale);
    return value >= static_cast<float>(cap) ? cap : static_cast<int32_t>(value);
  }
};
