#pragma once

#include <cstdint>
#include <string>

// One row of a drop table: one candidate of its batch.
class MetaItemDropBatch {
 public:
  int32_t batch = 0;  // group number; one row is drawn per batch
  std::string itemID;
  int32_t num = 0;     // units given when the row is drawn
  int32_t weight = 0;  // not negative (checked at load)
};
