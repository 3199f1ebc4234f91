/*
 * Supplies room widths for a run of empty tiles from a table built on first use. Template fetches
 * the stored table, and GetRoomGenTemplateByEmptySize draws a partition from it and shuffles that.
 */
#include "game/scenes/generation/RoomRandomTemplate.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "game/framework/GeneralUtils.h"

#include <memory>
#include <string>

namespace {

std::unique_ptr<RoomRandomTemplate::Table>& Storage() {
  static std::unique_ptr<RoomRandomTemplate::Table> table;
  // The callback drops the table, so the next Template call builds it anew with the partitions in
  // their written order.
  static eng::ProcessResetHook processReset([] { Storage().reset(); });
  processReset.Arm();
  return table;
}

// The widths of each partition in row L - 1 must add up to L, as the room filler advances by them:
// the fifth row's {1, 1, 1, 2} fills 5 tiles.
RoomRandomTemplate::Table MakeTable() {
  return {
      {{1}},
      {{1, 1}, {2}},
      {{1, 1, 1}, {1, 2}},
      {{1, 1, 1, 1}, {1, 1, 2}, {2, 2}},
      {{1, 1, 1, 2}, {1, 2, 2}, {1, 1, 3}},
      {{1, 1, 1, 1, 2}, {1, 1, 2, 2}, {2, 2, 2}, {1, 1, 1, 3}, {1, 2, 3}},
      {{1, 1, 1, 2, 2}, {1, 2, 2, 2}, {1, 1, 1, 1, 3}, {1, 1, 2, 3}, {2, 2, 3}, {1, 3, 3}},
      {{1, 1, 1, 1, 2, 2}, {1, 1, 2, 2, 2}, {2, 2, 2, 2}, {1, 1, 1, 2, 3}, {1, 2, 2, 3}, {2, 3, 3}},
      {{1, 1, 1, 2, 2, 2},
       {1, 2, 2, 2, 2},
       {1, 1, 1, 1, 2, 3},
       {1, 1, 2, 2, 3},
       {2, 2, 2, 3},
       {1, 1, 1, 3, 3},
       {1, 2, 3, 3},
       {3, 3, 3}},
  };
}

}  // namespace

RoomRandomTemplate::Table& RoomRandomTemplate::Template() {
  std::unique_ptr<Table>& table = Storage();
  if (!table) table = std::make_unique<Table>(MakeTable());
  return *table;
}

RoomRandomTemplate::Partition RoomRandomTemplate::GetRoomGenTemplateByEmptySize(int32_t emptySize) {
  Table& table = Template();
  if (emptySize < 1 || static_cast<std::size_t>(emptySize) > table.size()) {
    eng::Log::Error("Can't find random template with empty size : " + std::to_string(emptySize));
    return {};
  }
  std::vector<Partition>& row = table[static_cast<std::size_t>(emptySize) - 1];
  // A reference, not a copy, so the shuffle below changes the stored table; the caller receives a
  // copy.
  Partition& partition = row[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(row.size())))];
  GeneralUtils::ShuffleArray(partition);
  return partition;
}

