#pragma once

#include <cstdint>
#include <string>

// One room of the vault.
class VaultRoomItem {
 public:
  int32_t ID = 0;       // the room id
  int32_t power = 0;    // paid to repair (unlock) it
  std::string product;  // "power", "coin" or "prop,count"
  std::string expend;   // needs of one job, "prop,count;power,count"
  int32_t time = 0;     // seconds of one job
  std::string icon;     // picture under "Img/Room/"
};
