#pragma once

#include <cstdint>
#include <string>

// One mission item: what an NPC asks for and what the player hands over for it.
class MetaMissionItem {
 public:
  std::string ID;  // "MissionItem01" ...
  int32_t isRandomPlaceInMap = 0;  // non-zero: the world map puts it into a random building
  std::string tradeItemID;  // handed over in the mission trade
  int32_t tradeItemNum = 0;
  std::string triggerDialougeID;  // talk started when its info dialog shows; empty: none
};
