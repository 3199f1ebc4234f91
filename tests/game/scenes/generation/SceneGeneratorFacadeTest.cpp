/*
 * Runs the building generator in both directions. GenerateBuildingFromMeta turns a table row into
 * objects and records, and GenerateBuildingFromVo turns those records back into objects. RoomsOf,
 * Coverage and DoorsAndWalls judge a building by its records, while PlacedObjects looks at the
 * live scene. The generator is one shared instance, so a test gives it a new scene root through
 * Initialize before using it, and the loops also start each pass with an empty building record.
 */
#include "game/scenes/generation/SceneGeneratorFacade.h"

#include "engine/core/Random.h"
#include "engine/render/CameraRig.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "game/data/config/MetaActorConfig.h"
#include "game/scenes/generation/SceneGenBasic.h"
#include "game/scenes/generation/SceneGenDoors.h"
#include "game/scenes/objects/SceneActiveCreateStuffBasic.h"
#include "tests/game/scenes/generation/SceneGenTest.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Fails the test on any draw: a rebuild must draw nothing.
class NoDrawSource : public eng::RandomSource {
 public:
  // The failure is not fatal and min is a usable result, so the rebuild carries on and further
  // draws are reported as well.
  int Range(int min, int) override {
    ADD_FAILURE() << "integer draw during a rebuild";
    return min;
  }
  float Range(float min, float) override {
    ADD_FAILURE() << "float draw during a rebuild";
    return min;
  }
};

struct RoomAt {
  std::string prefabID;
  int x = 0;
  int y = 0;
  int width = 0;
};

// The rooms of the building's records, in list order: tile from the world
// position (BuildingStart is at x = -3), width from the template name.
std::vector<RoomAt> RoomsOf(const BuildingVo& building) {
  std::vector<RoomAt> rooms;
  for (const auto& vo : building.allActiveCreateStuffList) {
    // Doors, walls and zombies are in the same list, and the name prefix picks out the rooms.
    if (vo->prefabID.rfind("Room_", 0) != 0) continue;
    // The width stands between the last two underscores. In "Room_Ward_3_A" these are at 9 and 11,
    // so the text between them is "3".
    const size_t end = vo->prefabID.rfind('_');
    const size_t start = vo->prefabID.rfind('_', end - 1);
    // Rounding absorbs float error in the stored position. A room at x = 18 gives (18 + 3) / 7 =
    // 3, and y = 14.19 gives 14.19 / 4.73 = 3.
    rooms.push_back({vo->prefabID, static_cast<int>(std::lround((vo->posV3.x + 3.0f) / SceneGenBasic::TILE_WIDTH)),
                     static_cast<int>(std::lround(vo->posV3.y / SceneGenBasic::FLOOR_HEIGHT)),
                     std::stoi(vo->prefabID.substr(start + 1, end - start - 1))});
  }
  return rooms;
}

// Tiles covered, per tile: must be exactly one everywhere.
std::vector<int> Coverage(const std::vector<RoomAt>& rooms, int width, int height) {
  std::vector<int> cover(static_cast<size_t>(width * height), 0);
  for (const RoomAt& room : rooms) {
    for (int i = 0; i < room.width; ++i) {
      const int x = room.x + i;
      // Tiles are stored row by row: in a building 5 wide, x = 2 on floor 1 is index 7. The range
      // check keeps a room that sticks out from writing into another row or past the end.
      if (x >= 0 && x < width && room.y >= 0 && room.y < height) ++cover[static_cast<size_t>(x + room.y * width)];
    }
  }
  return cover;
}

class SceneGeneratorFacadeTest : public SceneGenTest {};

TEST_F(SceneGeneratorFacadeTest, ARandomBuildingCoversEveryTileOnceAroundOneLiftColumn) {
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    // A fixed seed makes a failing layout repeatable, and six seeds try different layouts.
    eng::Random::InitState(seed);
    Building() = BuildingVo();
    Building().metaBuildingType = "Hospital";
    eng::GameObject* root = MakeSceneRoot();
    // "R_5_3" asks for a random building 5 tiles wide and 3 floors high, and 20 is the enemy
    // budget.
    const MetaSceneGenerateBuildingInfo row = RowWithOnlyTemplate("Hospital", "R_5_3", 20);
    SceneGeneratorFacade& generator = SceneGeneratorFacade::instance();
    generator.Initialize(root);
    generator.GenerateBuildingFromMeta(&row);

    EXPECT_EQ(Building().tileXNum, 5);
    EXPECT_EQ(Building().tileYNum, 3);
    EXPECT_EQ(Building().enemyValue, 20);
    const std::vector<RoomAt> rooms = RoomsOf(Building());
    // Fifteen ones mean neither a gap, which would show as 0, nor an overlap, which would show as
    // 2.
    EXPECT_EQ(Coverage(rooms, 5, 3), std::vector<int>(15, 1));
    std::vector<int> liftColumns;
    for (const RoomAt& room : rooms) {
      if (room.prefabID == "Room_Lift_1_A") liftColumns.push_back(room.x);
    }
    // One lift per floor, all in the same column. The size is asserted first because the next
    // lines index the list.
    ASSERT_EQ(liftColumns.size(), 3u);
    EXPECT_EQ(liftColumns[0], liftColumns[1]);
    EXPECT_EQ(liftColumns[0], liftColumns[2]);
    for (const RoomAt& room : rooms) {
      // Cuts out the part after "Room_": in "Room_Ward_3_A" the next underscore is at 9, so 4
      // characters from position 5 give "Ward".
      const std::string style = room.prefabID.substr(5, room.prefabID.find('_', 5) - 5);
      EXPECT_TRUE(style == "Lift" || style == "Ward" || style == "Pharmacy" || style == "Lobby" || style == "Lab" ||
                  style == "Bathroom")
          << room.prefabID;
    }

    // End marker and camera bound.
    EXPECT_FLOAT_EQ(Child(root, "BuildingEnd").localPosition().x, -3.0f + 5 * 7.0f);
    EXPECT_FLOAT_EQ(eng::CameraRig::main()->rightBound(), -3.0f + 5 * 7.0f + 13.0f);

    // Zombies for the budget, under ActorRoot, each on some room's strip.
    int budget = 20;
    int zombies = 0;
    for (eng::Transform* zombie : Child(root, "ActorRoot").children()) {
      // The lookup by object name works because the zombie prefabs are named after their actor ID.
      budget -= MetaActorConfig::instance().GetActorInfo(zombie->gameObject().name())->enemyValue;
      ++zombies;
      EXPECT_GE(zombie->position().x, -3.0f);
      EXPECT_LE(zombie->position().x, -3.0f + 35.0f);
    }
    EXPECT_GT(zombies, 0);
    // The placed zombies must use up the whole budget. The last one may overshoot it, so a
    // negative rest is accepted.
    EXPECT_LE(budget, 0);
    EXPECT_FALSE(mLog->Contains(eng::LogType::Error, "")) << mLog->Dump();
    // Destroyed at once, so the next seed doesn't start with this building still in the scene.
    eng::DestroyImmediate(root);
  }
}

TEST_F(SceneGeneratorFacadeTest, APlanBuildsItsRoomsThenFillsTheRest) {
  Building().metaBuildingType = "Hospital";
  eng::GameObject* root = MakeSceneRoot();
  const MetaSceneGenerateBuildingInfo row = RowWithOnlyTemplate("Hospital", "Tpl_Hospital_A", 24);
  SceneGeneratorFacade::instance().Initialize(root);
  SceneGeneratorFacade::instance().GenerateBuildingFromMeta(&row);

  EXPECT_EQ(Building().tileXNum, 6);
  EXPECT_EQ(Building().tileYNum, 4);
  const std::vector<RoomAt> rooms = RoomsOf(Building());
  // The plan lists only some of the rooms, and full coverage of the 24 tiles shows that the rest
  // was filled without touching them.
  EXPECT_EQ(Coverage(rooms, 6, 4), std::vector<int>(24, 1));
  // The plan's rooms come first, in its order, where it puts them.
  ASSERT_GE(rooms.size(), 9u);
  // Style and width are fixed by the plan, but the ending is left open, so only the prefix is
  // compared. The lobby covers tiles 0 and 1, which puts the lift at 2.
  EXPECT_EQ(rooms[0].prefabID.rfind("Room_Lobby_2_", 0), 0u);
  EXPECT_EQ(rooms[0].x, 0);
  EXPECT_EQ(rooms[1].prefabID, "Room_Lift_1_A");
  EXPECT_EQ(rooms[1].x, 2);
  // The ninth room is 3 wide and starts at x = 3 on the top floor, so it reaches the right edge of
  // the 6 tiles.
  EXPECT_EQ(rooms[8].prefabID.rfind("Room_Ward_3_", 0), 0u);
  EXPECT_EQ(rooms[8].x, 3);
  EXPECT_EQ(rooms[8].y, 3);
}

// Where the doors and walls of a building stand, by tile edge.
std::vector<std::pair<std::string, eng::Vector3>> DoorsAndWalls(const BuildingVo& building) {
  std::vector<std::pair<std::string, eng::Vector3>> found;
  for (const auto& vo : building.allActiveCreateStuffList) {
    // List order is kept, because the test below compares doors and walls one by one with its
    // expected list.
    if (vo->prefabID == "DoorLeft" || vo->prefabID == "RoomBlock") found.emplace_back(vo->prefabID, vo->posV3);
  }
  return found;
}

TEST_F(SceneGeneratorFacadeTest, DoorsStandAtRoomStartsAndWallsCloseTheUpperFloors) {
  struct Case {
    int width;
    int height;
    std::vector<std::pair<int, int>> roomStarts;  // (x, y)
    std::vector<std::pair<std::string, eng::Vector3>> expected;
  };
  // Offset of doors and walls from the tile edge. The door at tile 1 thus stands at -3 + 7 + 0.234
  // = 4.234.
  const float e = 0.234f;
  const float s = -3.0f;  // BuildingStart
  const Case cases[] = {
      // R_3_1 with the lift at x = 1: rooms start at 0, 1 and 2.
      {3, 1, {{0, 0}, {1, 0}, {2, 0}},
       {{"DoorLeft", {s + 7 + e, 0, 0}}, {"DoorLeft", {s + 14 + e, 0, 0}}, {"DoorLeft", {s + e, 0, 0}},
        {"DoorLeft", {s + 21 + e, 0, 0}}}},
      // One tile wide, three floors: only the lift rooms.
      {1, 3, {{0, 0}, {0, 1}, {0, 2}},
       {{"DoorLeft", {s + e, 0, 0}}, {"DoorLeft", {s + 7 + e, 0, 0}}, {"RoomBlock", {s + e, 4.73f, 0}},
        {"RoomBlock", {s + 7 + e, 4.73f, 0}}, {"RoomBlock", {s + e, 9.46f, 0}}, {"RoomBlock", {s + 7 + e, 9.46f, 0}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    Building() = BuildingVo();
    eng::GameObject* root = MakeSceneRoot();
    SceneGeneratorFacade& generator = SceneGeneratorFacade::instance();
    generator.Initialize(root);
    // Sets the size directly and skips the room generation, so the room starts are exactly those
    // of the case.
    generator.SetDTOInfo(c.width, c.height, 0);
    SceneGenBasic tiles;
    // The tile map and the door step both work on the generator's dto. That is how the doors learn
    // of the rooms entered here, so the rooms must be set before Generate.
    tiles.SetDTO(generator.dto());
    for (auto [x, y] : c.roomStarts) tiles.SetRoomAtTile(eng::GameObject::Create("Room"), x, y, 1);
    SceneGenDoors doors;
    doors.SetDTO(generator.dto());
    doors.Generate();
    const auto found = DoorsAndWalls(Building());
    ASSERT_EQ(found.size(), c.expected.size());
    for (size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].first, c.expected[i].first) << i;
      EXPECT_NEAR(found[i].second.x, c.expected[i].second.x, 1e-4) << i;
      EXPECT_NEAR(found[i].second.y, c.expected[i].second.y, 1e-4) << i;
    }
    eng::DestroyImmediate(root);
  }
}

// Generates a building, sends its map through JSON and rebuilds it in a new scene, then compares
// the two scenes object by object.
TEST_F(SceneGeneratorFacadeTest, ARebuildPlacesTheSameObjectsAndDrawsNothing) {
  Building().metaBuildingType = "PoliceStation";
  Building().isAlreadyGenerate = true;
  eng::GameObject* root = MakeSceneRoot();
  const MetaSceneGenerateBuildingInfo row = RowWithOnlyTemplate("PoliceStation", "R_5_3", 12);
  SceneGeneratorFacade::instance().Initialize(root);
  SceneGeneratorFacade::instance().GenerateBuildingFromMeta(&row);
  Frame();  // the zombies record themselves
  const auto before = PlacedObjects(root);
  const size_t passiveBefore = Building().allPassiveCreateStuffList.size();
  // A 5 by 3 building holds at most 15 rooms, so more than 15 objects means doors, walls or
  // zombies are among them.
  EXPECT_GT(before.size(), 15u);
  // Equal sizes show that each record has a living object and that no two share a UID. Without
  // this the comparison after the rebuild could miss something.
  EXPECT_EQ(before.size(), Building().allActiveCreateStuffList.size());

  // Leave: the map is saved and read back, the scene goes, the building is entered again.
  MapVo& map = *VoManger::instance().mapVo;
  map.maxTileX = 30;
  map.maxTileY = 20;
  // The building has to be in the list to be saved with the map. After reading, the current
  // building is taken from the new list, so the rebuild works on the read copy and not on the old
  // record.
  map.allBuildingVoList.push_back(map.currentEnterBuildVo);
  auto readBack = std::make_shared<MapVo>();
  readBack->FromJsonObject(map.ToJsonObject());
  ASSERT_EQ(readBack->allBuildingVoList.size(), 1u);
  readBack->currentEnterBuildVo = readBack->allBuildingVoList[0];
  eng::DestroyImmediate(root);
  VoManger::instance().mapVo = readBack;

  // Installed only around the rebuild, because the first generation has to draw. It is taken out
  // again right after the last frame.
  eng::Random::SetSource(std::make_unique<NoDrawSource>());
  root = MakeSceneRoot();
  SceneGeneratorFacade::instance().Initialize(root);
  SceneGeneratorFacade::instance().GenerateBuildingFromVo();
  Frame();
  eng::Random::SetSource(nullptr);

  // PlacedObjects merges both parents into one map, so zombies that moved from ActorRoot to
  // BuildingStart still compare equal, as long as their world position and scale are the same.
  EXPECT_EQ(PlacedObjects(root), before);
  EXPECT_EQ(Building().allActiveCreateStuffList.size(), before.size());
  EXPECT_EQ(Building().allPassiveCreateStuffList.size(), passiveBefore);
  // The enemy value was set by the generation and can only have come back through the saved map.
  EXPECT_EQ(Building().enemyValue, 12);
  EXPECT_EQ(Child(root, "ActorRoot").childCount(), 0) << "zombies come back under BuildingStart";
}

TEST_F(SceneGeneratorFacadeTest, ARecordWithoutTemplateDoesNotStopTheRebuild) {
  auto lost = std::make_shared<BuildingStuffVoBasic>();
  lost->UID = "lost";
  lost->prefabID = "NoSuchTemplate";
  auto wall = std::make_shared<BuildingStuffVoBasic>();
  wall->UID = "wall";
  wall->prefabID = "RoomBlock";
  wall->localScaleV3 = {1, 1, 1};
  Building().tileXNum = 1;
  Building().tileYNum = 2;
  Building().metaBuildingType = "House";
  // The record without a template goes in first. If the rebuild stopped at it, the wall behind it
  // would be missing.
  Building().AddActiveCreateStuffVo(lost);
  Building().AddActiveCreateStuffVo(wall);
  eng::GameObject* root = MakeSceneRoot();
  SceneGeneratorFacade::instance().Initialize(root);
  SceneGeneratorFacade::instance().GenerateBuildingFromVo();
  const auto placed = PlacedObjects(root);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed.begin()->first, "wall");
  EXPECT_TRUE(mLog->Contains(eng::LogType::Error, "NoSuchTemplate"));
}

TEST_F(SceneGeneratorFacadeTest, BadRandomSizesBuildNothing) {
  // A zero width, a missing height, letters in place of numbers and a negative width.
  for (const char* key : {"R_0_2", "R_3", "R_a_b", "R_-2_1"}) {
    SCOPED_TRACE(key);
    Building() = BuildingVo();
    eng::GameObject* root = MakeSceneRoot();
    const MetaSceneGenerateBuildingInfo row = RowWithOnlyTemplate("House", key, 5);
    SceneGeneratorFacade::instance().Initialize(root);
    SceneGeneratorFacade::instance().GenerateBuildingFromMeta(&row);
    EXPECT_TRUE(Building().allActiveCreateStuffList.empty());
    // The log is not cleared between passes. No key is contained in another, so a message found
    // here belongs to this key.
    EXPECT_TRUE(mLog->Contains(eng::LogType::Error, key));
    eng::DestroyImmediate(root);
  }
}

TEST_F(SceneGeneratorFacadeTest, ARunWithoutPartitionIsLeftEmptyAndTheFillEnds) {
  Building().metaBuildingType = "Warehouse";
  eng::GameObject* root = MakeSceneRoot();
  // The lift takes one of the 23 tiles and leaves 22 for its two sides. At least one side then has
  // 11 or more, which is over the limit of 9, so a gap is certain wherever the lift lands.
  const MetaSceneGenerateBuildingInfo row = RowWithOnlyTemplate("Warehouse", "R_23_1", 0);
  eng::Random::InitState(3);
  SceneGeneratorFacade::instance().Initialize(root);
  SceneGeneratorFacade::instance().GenerateBuildingFromMeta(&row);
  // A lift and at most one side of 9 tiles or fewer is filled.
  const std::vector<RoomAt> rooms = RoomsOf(Building());
  std::vector<int> cover = Coverage(rooms, 23, 1);
  // Empty tiles are expected here, so 0 is accepted, but rooms still may not overlap.
  for (int c : cover) EXPECT_LE(c, 1);
  EXPECT_TRUE(mLog->Contains(eng::LogType::Error, "Can't find random template with empty size"));
}

}  // namespace
