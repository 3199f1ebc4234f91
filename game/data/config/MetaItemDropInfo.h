#pragma once

#include "game/data/config/MetaItemDropBatch.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ItemVo;

// One drop table: rows grouped into batches, one row drawn per batch.
class MetaItemDropInfo {
 public:
  std::string key;
  std::vector<MetaItemDropBatch> dropInfo;

  // Groups the rows by batch (batches in the order of their first row) and
  // sums each batch's weights. Called once by the table at load; throws
  // ConfigLoadError for a negative weight, naming tableName.
  void PrepareBatches(const std::string& tableName);

  // One drawn row per batch, batches in the order of their first row, one
  // random draw per batch in that order.
  //
  // How a batch is drawn (content authors, mind the first row): with S the
  // batch's weight sum, r is drawn with 0 <= r < S (r = 0, no draw, when S is
  // 0) and the first row whose running weight sum is >= r wins. The first
  // row therefore also wins r = 0: of a batch of two or more rows it comes
  // with chance (w1 + 1) / S, a middle row k with wk / S and the last row with
  // (wn - 1) / S. A first row of weight 0 still wins 1 in S, and a last row
  // of weight 1 is never drawn. A batch whose weights are all 0 always gives
  // its first row.
  std::vector<const MetaItemDropBatch*> DrawBatchRows() const;

  // The drawn rows as new item stacks, in draw order: a stackable item
  // (MetaItemConfig::IsItemCanOverlay) drawn again is added to the stack of
  // that id already in the list; anything else starts a new stack. Each
  // stack's count grows by the row's num. Built with the records
  // (data/records/MetaItemDropLists.cpp), since it makes them.
  std::vector<std::shared_ptr<ItemVo>> CreateNewDropList() const;

  // Sum of the weights of each batch, in batch order (after PrepareBatches).
  std::vector<int32_t> GetBatchWeightSums() const;

 private:
  struct Batch {
    int32_t batch = 0;
    std::vector<std::size_t> rows;  // indexes into dropInfo, file order
    int32_t weightSum = 0;
  };

  std::vector<Batch> mBatches;
};
