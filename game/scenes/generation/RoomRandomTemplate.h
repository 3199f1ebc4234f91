#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <vector>

// The allowed ways of cutting a run of empty floor tiles into rooms of width
// 1, 2 or 3, for runs of 1 to 9 tiles. Hand-picked: not every partition is
// allowed (a run of 3 is never one 3-wide room, 4 never 1 + 3, 5 never 2 + 3).
//
// The table lives for the process and picks shuffle its partitions where
// they are stored, so the order a partition was left in carries over to its
// next pick, across buildings and scenes.
class RoomRandomTemplate final : public eng::Component {
 public:
  using Partition = std::vector<int32_t>;  // room widths, left to right
  using Table = std::vector<std::vector<Partition>>;  // row L - 1 serves runs of L tiles

  // The table, built on first use.
  static Table& Template();

  // A partition for a run of emptySize tiles: one of its row drawn uniformly
  // (one draw), then shuffled in place with GeneralUtils::ShuffleArray (a
  // cyclic shuffle: one draw per element after the first, from the last
  // down), and handed out as it now stands. Outside 1..9: logged, empty, no draw.
  static Partition GetRoomGenTemplateByEmptySize(int32_t emptySize);

};
