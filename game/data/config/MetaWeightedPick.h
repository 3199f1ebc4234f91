#pragma once

#include "engine/core/Random.h"

#include <climits>
#include <cstdint>
#include <iterator>
#include <ranges>

// The weighted choice of the world and building tables (room pieces, room
// styles, building templates): r is drawn with 1 <= r <= S, S the weight sum,
// and the first candidate in order whose running weight sum reaches r wins.
// A candidate of weight 0 is never chosen while S > 0. The drop tables draw
// differently.
class MetaWeightedPick {
 public:
  template <std::ranges::forward_range Range, class WeightOf>
  static int64_t SumOf(const Range& candidates, WeightOf weightOf) {
    int64_t sum = 0;
    for (const auto& candidate : candidates) sum += weightOf(candidate);
    return sum;
  }

  // Index of the chosen candidate, or -1 when none reaches r (only when S is
  // 0 or below, or with negative weights). Exactly one draw while S > 0; none
  // otherwise (r is then 1).
  template <std::ranges::forward_range Range, class WeightOf>
  static int PickIndex(const Range& candidates, int64_t weightSum, WeightOf weightOf) {
    // Sums beyond the engine's int draws are cut to the largest one it can make.
    const int top = weightSum <= 0 ? 1 : weightSum >= INT_MAX ? INT_MAX : static_cast<int>(weightSum) + 1;
    const int r = eng::Random::Range(1, top);
    int64_t running = 0;
    int index = 0;
    for (const auto& candidate : candidates) {
      running += weightOf(candidate);
      if (running >= r) return index;
      ++index;
    }
    return -1;
  }
};
