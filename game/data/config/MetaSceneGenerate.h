#pragma once

#include "game/data/config/MetaConfigTable.h"
#include "game/data/config/MetaSceneGenerateBuildingInfo.h"
#include "game/data/config/MetaSubRoomInfo.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class GameObject;
}

// The room pieces and the building kinds (asset "SceneGenerateConfig").
// Filled once at start-up; rows keep their addresses for the process.
class MetaSceneGenerate : public MetaConfigTable<MetaSceneGenerate> {
 public:
  // Reads {"roomList": [...], "buildingList": [...]}, groups the room pieces
  // by style and width in file order and sums every group's and every
  // building row's weights. Throws ConfigLoadError on bad JSON or a member of
  // the wrong type, and then stays empty. A table already filled ignores a
  // second call (logged).
  void Initialize(std::string_view jsonText);

  // The first row with that ID. A miss logs and falls back to the FIRST row,
  // so an unknown building type is made and shown as the first kind; null
  // only while the table has no rows.
  const MetaSceneGenerateBuildingInfo* GetBuildingInfoByID(std::string_view id) const;
  // The rows of kind FIX_BUILDING, in file order.
  std::vector<const MetaSceneGenerateBuildingInfo*> GetNewMustShowBuildingList() const;

  // A weighted draw (one draw, see MetaWeightedPick) among the pieces of that
  // style and width; null, logged, for a missing group or no pick.
  const MetaSubRoomInfo* GetRandomRoomInfoByStyle(std::string_view style, int32_t roomSize) const;
  // A new scene object made from the template of a piece drawn as above
  // (through MetaPrefabPath and the framework's resource cache), not yet
  // placed. Null when no piece is drawn or its template cannot be found
  // (each logged where it fails).
  eng::GameObject* GetNewRandomRoom(std::string_view style, int32_t roomSize) const;

  // The JSON root's members. Never resized after Initialize.
  std::vector<MetaSubRoomInfo> roomList;
  std::vector<MetaSceneGenerateBuildingInfo> buildingList;

 private:
  struct RoomGroup {
    std::vector<std::size_t> rooms;  // indexes into roomList, file order
    int64_t weightSum = 0;
  };

  friend class MetaConfigTable<MetaSceneGenerate>;
  MetaSceneGenerate() = default;

  // style + "_" + width (decimal)
  static std::string GroupKey(std::string_view style, int32_t roomSize);

  std::map<std::string, RoomGroup, std::less<>> mRoomGroups;
};
