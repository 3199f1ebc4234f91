#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

class MetaJson;

// An item id with a count: crafting costs, tool contents, shop gains and
// workshop level costs.
class MetaCombineInfo {
 public:
  std::string metaID;
  int32_t num = 0;

  // Fills out from one JSON row {"metaID", "num"}; throws ConfigLoadError on a
  // member of the wrong type.
  static void Read(const MetaJson& reader, const nlohmann::ordered_json& row, MetaCombineInfo& out);
};
