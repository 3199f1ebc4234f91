#pragma once

#include <string>

// A mission item that the building generator lays into a room: it is told
// its item id before it is first created.
class ISceneMissionItem {
 public:
  virtual ~ISceneMissionItem() = default;
  virtual void SetMissionItemMetaID(const std::string& metaID) = 0;
};
