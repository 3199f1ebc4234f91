/*
 * Splits a drop table's rows into batches and draws one row from each at random. PrepareBatches
 * has to run after dropInfo is filled and before a draw: without it there are no batches and the
 * draw is empty. Batches hold indexes into dropInfo, so they survive a move of the table but not a
 * reordering of its rows.
 */
#include "game/data/config/MetaItemDropInfo.h"

#include "engine/core/Random.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaJson.h"

#include <algorithm>
#include <limits>

void MetaItemDropInfo::PrepareBatches(const std::string& tableName) {
  std::vector<Batch> batches;
  std::vector<int64_t> sums;
  for (std::size_t i = 0; i < dropInfo.size(); ++i) {
    const MetaItemDropBatch& row = dropInfo[i];
    if (row.weight < 0) {
      throw ConfigLoadError(tableName + ": drop \"" + key + "\" row " + std::to_string(i) + " (" + row.itemID +
                            ") has a negative weight");
    }
    auto it = std::find_if(batches.begin(), batches.end(), [&](const Batch& b) { return b.batch == row.batch; });
    if (it == batches.end()) {
      batches.push_back(Batch{row.batch, {}, 0});
      sums.push_back(0);
      // push_back may have moved the storage, so the iterator is taken again.
      it = batches.end() - 1;
    }
    it->rows.push_back(i);
    int64_t& sum = sums[static_cast<std::size_t>(it - batches.begin())];
    sum += row.weight;
    // Summed in 64 bits so the check sees the true total: 2000000000 + 200000000 is above
    // 2147483647 and throws, where 32 bits would overflow.
    if (sum > std::numeric_limits<int32_t>::max()) {
      throw ConfigLoadError(tableName + ": drop \"" + key + "\" batch " + std::to_string(row.batch) +
                            ": the weights add up to more than " +
                            std::to_string(std::numeric_limits<int32_t>::max()));
    }
    it->weightSum = static_cast<int32_t>(sum);
  }
  mBatches = std::move(batches);
}

std::vector<const MetaItemDropBatch*> MetaItemDropInfo::DrawBatchRows() const {
  std::vector<const MetaItemDropBatch*> drawn;
  drawn.reserve(mBatches.size());
  for (const Batch& batch : mBatches) {
    const int32_t r = batch.weightSum > 0 ? eng::Random::Range(0, batch.weightSum) : 0;
    int32_t running = 0;
    for (std::size_t index : batch.rows) {
      running += dropInfo[index].weight;
      // Weights 1, 1, 2 add up to 4: r = 0 or 1 stops at the first row, 2 at the second, 3 at the
      // third. The last running sum equals weightSum, which is never below r, so a row is always
      // found.
      if (running >= r) {
        drawn.push_back(&dropInfo[index]);
        break;
      }
    }
  }
  return drawn;
}

std::vector<int32_t> MetaItemDropInfo::GetBatchWeightSums() const {
  std::vector<int32_t> sums;
  sums.reserve(mBatches.size());
  for (const Batch& batch : mBatches) sums.push_back(batch.weightSum);
  return sums;
}
