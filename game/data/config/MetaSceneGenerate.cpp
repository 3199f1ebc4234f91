/*
 * Loads the rooms and buildings from which scenes are generated, and picks rooms at random by
 * weight. Initialize sorts the rooms into groups by style and size, each with its weight sum, so a
 * pick looks at one group instead of the whole list. GetNewRandomRoom runs the full path: draw a
 * room row, turn its prefabID into a path, load the prefab and instantiate it. Groups refer to
 * rooms by position, so roomList must keep its order after the load.
 */
#include "game/data/config/MetaSceneGenerate.h"

#include "engine/core/Log.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "game/data/config/MetaJson.h"
#include "game/data/config/MetaPrefabPath.h"
#include "game/data/config/MetaWeightedPick.h"
#include "game/framework/QFResource.h"

namespace {

constexpr const char* TABLE = "SceneGenerateConfig";

void ReadRoom(const MetaJson& reader, const MetaJson::Json& row, MetaSubRoomInfo& out) {
  reader.Field(row, "prefabID", out.prefabID);
  reader.Field(row, "roomSize", out.roomSize);
  reader.Field(row, "roomStyle", out.roomStyle);
  reader.Field(row, "weight", out.weight);
}

void ReadRoomStyle(const MetaJson& reader, const MetaJson::Json& row, MetaSceneGenerateRoomStyleType& out) {
  reader.Field(row, "key", out.key);
  reader.Field(row, "weight", out.weight);
}

void ReadBuildingTemplate(const MetaJson& reader, const MetaJson::Json& row,
                          MetaSceneGenerateBuildingTemplateInfo& out) {
  reader.Field(row, "key", out.key);
  reader.Field(row, "weight", out.weight);
  reader.Field(row, "enemyValue", out.enemyValue);
}

// buildingType has to be an integer in the JSON; a name written there stops the load. The two
// nested lists may be absent and then stay empty.
void ReadBuilding(const MetaJson& reader, const MetaJson::Json& row, MetaSceneGenerateBuildingInfo& out) {
  reader.Field(row, "ID", out.ID);
  reader.Field(row, "level", out.level);
  reader.Field(row, "prefab", out.prefab);
  reader.Field(row, "bigIcon", out.bigIcon);
  reader.Field(row, "buildingType", out.buildingType);
  reader.Field(row, "enemyIDList", out.enemyIDList);
  reader.Field(row, "dropItemList", out.dropItemList);
  reader.Field(row, "openLightPrecent", out.openLightPrecent);
  reader.List(row, "roomStyleList", out.roomStyleList, ReadRoomStyle);
  reader.List(row, "buildingTemplateList", out.buildingTemplateList, ReadBuildingTemplate);
}

}  // namespace

// Style "A" with size 2 gives "A_2". The number's text has no underscore, so two different pairs
// never share a key, even when a style contains one. Loading and picking both build their keys
// here and must keep doing so, or the groups would not be found.
std::string MetaSceneGenerate::GroupKey(std::string_view style, int32_t roomSize) {
  return std::string(style) + "_" + std::to_string(roomSize);
}

void MetaSceneGenerate::Initialize(std::string_view jsonText) {
  LoadOnce(TABLE, [&] {
    const MetaJson::Json root = MetaJson::ParseRoot(jsonText, TABLE);
    const MetaJson reader(TABLE);

    // Built aside and moved in at the end, so a failed load leaves the table empty.
    std::vector<MetaSubRoomInfo> rooms;
    std::vector<MetaSceneGenerateBuildingInfo> buildings;
    reader.RootList(root, "roomList", rooms, ReadRoom);
    reader.RootList(root, "buildingList", buildings, ReadBuilding);

    std::map<std::string, RoomGroup, std::less<>> groups;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
      // The first room of a style and size creates its group. Two rooms "A" of size 2 with weights
      // 3 and 1 share the group "A_2" and add 4 to its weightSum.
      RoomGroup& group = groups[GroupKey(rooms[i].roomStyle, rooms[i].roomSize)];
      group.rooms.push_back(i);
      group.weightSum += rooms[i].weight;
    }
    // Done while the rows are still local, before a lookup can return them.
    for (MetaSceneGenerateBuildingInfo& building : buildings) building.Prepare();

    roomList = std::move(rooms);
    buildingList = std::move(buildings);
    mRoomGroups = std::move(groups);
  });
}

// An unknown id is logged and gives the first building, so a non-null result does not prove that
// the id exists. Null comes back for an empty list alone. With a repeated ID the earlier row wins.
const MetaSceneGenerateBuildingInfo* MetaSceneGenerate::GetBuildingInfoByID(std::string_view id) const {
  for (const MetaSceneGenerateBuildingInfo& building : buildingList) {
    if (building.ID == id) return &building;
  }
  eng::Log::Error("Can't get building info with ID: " + std::string(id));
  return buildingList.empty() ? nullptr : &buildingList.front();
}

// Collects the buildings of type FIX_BUILDING in file order; empty when there are none. The vector
// is new on each call, but its pointers go into buildingList.
std::vector<const MetaSceneGenerateBuildingInfo*> MetaSceneGenerate::GetNewMustShowBuildingList() const {
  std::vector<const MetaSceneGenerateBuildingInfo*> list;
  for (const MetaSceneGenerateBuildingInfo& building : buildingList) {
    if (building.buildingType == MetaSceneGenerateBuildingInfo::BUILDING_TYPE::FIX_BUILDING) list.push_back(&building);
  }
  return list;
}

const MetaSubRoomInfo* MetaSceneGenerate::GetRandomRoomInfoByStyle(std::string_view style, int32_t roomSize) const {
  if (auto it = mRoomGroups.find(GroupKey(style, roomSize)); it != mRoomGroups.end()) {
    const RoomGroup& group = it->second;
    // The result is a position in group.rooms, not in roomList, hence the double lookup below:
    // with rooms {4, 7} and index 1 the room is roomList[7]. A negative index means no pick and
    // ends in the same error as an unknown group.
    const int index = MetaWeightedPick::PickIndex(group.rooms, group.weightSum,
                                                  [this](std::size_t room) { return roomList[room].weight; });
    if (index >= 0) return &roomList[group.rooms[static_cast<std::size_t>(index)]];
  }
  eng::Log::Error("Can't get room prefab name with style : " + std::string(style) +
                  " size : " + std::to_string(roomSize));
  return nullptr;
}

// Each call draws anew, so the same style and size can give different rooms. A failure at one step
// returns null at once; no other room is tried.
eng::GameObject* MetaSceneGenerate::GetNewRandomRoom(std::string_view style, int32_t roomSize) const {
  const MetaSubRoomInfo* room = GetRandomRoomInfoByStyle(style, roomSize);
  if (!room) return nullptr;
  const std::string* path = MetaPrefabPath::instance().GetPath(room->prefabID);
  if (!path) return nullptr;
  // The shared pointer keeps the prefab alive until Instantiate has returned.
  std::shared_ptr<eng::Prefab> prefab = QFResource::Current().GetRes<eng::Prefab>(*path);
  if (!prefab) return nullptr;
  return eng::Instantiate(*prefab);
}
