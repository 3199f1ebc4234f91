/*
 * Checks the scene generation table: building lookup, weighted draws of rooms, styles and
 * templates, size parsing, and the creation of room objects. Most tests reset the process, load
 * the JSON table and install a scripted random source, so that each draw has one known result.
 * Creating a room goes through a chain: a weighted draw gives a prefab id, the prefab path table
 * gives its path, and the resource system loads it. A break in that chain gives null and an error
 * line. The size tests need none of this state, since they work on a template value they build
 * themselves.
 */
#include "game/data/config/MetaSceneGenerate.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessReset.h"
#include "engine/res/Resources.h"
#include "game/data/config/MetaJson.h"
#include "game/data/config/MetaPrefabPath.h"
#include "game/framework/QuillframeFacade.h"
#include "tests/game/data/ConfigTableTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using BUILDING_TYPE = MetaSceneGenerateBuildingInfo::BUILDING_TYPE;

class MetaSceneGenerateTest : public ::testing::Test {
 protected:
  void SetUp() override { NewProcess(); }
  void TearDown() override { NewProcess(); }

  static void NewProcess() {
    eng::ResetProcess();
  }

  // Call this once per test. After a successful load, a further Initialize is ignored and logs an
  // error, which would disturb tests that count log lines.
  static MetaSceneGenerate& Loaded() {
    MetaSceneGenerate::instance().Initialize(ReadConfigFixture("SceneGenerateConfig.json"));
    return MetaSceneGenerate::instance();
  }

  // The first row of whichever table is loaded, which need not have the id House. The table must
  // not be empty, since front() has no valid result then.
  static const MetaSceneGenerateBuildingInfo& House() { return MetaSceneGenerate::instance().buildingList.front(); }
};

TEST_F(MetaSceneGenerateTest, ReadsEveryColumnOfABuildingRow) {
  const MetaSceneGenerateBuildingInfo* house = Loaded().GetBuildingInfoByID("House");
  ASSERT_NE(house, nullptr);
  EXPECT_EQ(house->level, 2);
  EXPECT_EQ(house->prefab, "BigHouse");
  EXPECT_EQ(house->bigIcon, "HouseIcon");
  EXPECT_EQ(house->buildingType, BUILDING_TYPE::RANDOM_SHOW);
  EXPECT_EQ(house->enemyIDList, (std::vector<std::string>{"Zombie01", "Zombie02"}));
  EXPECT_EQ(house->dropItemList, (std::vector<std::string>{"Item1001", "Item1013"}));
  EXPECT_EQ(house->openLightPrecent, 60);
  ASSERT_EQ(house->roomStyleList.size(), 3u);
  EXPECT_EQ(house->roomStyleList[2].key, "Store");
  ASSERT_EQ(house->buildingTemplateList.size(), 3u);
  EXPECT_EQ(house->buildingTemplateList[2].key, "R_4_3");
  EXPECT_EQ(house->buildingTemplateList[2].enemyValue, 20);
  // An unknown id would give the first row, which is RANDOM_SHOW, so the type check also proves
  // that NpcHome itself was found.
  EXPECT_EQ(MetaSceneGenerate::instance().GetBuildingInfoByID("NpcHome")->buildingType, BUILDING_TYPE::NPC_BUILDING);
  EXPECT_EQ(MetaSceneGenerate::instance().roomList.size(), 10u);
}

TEST_F(MetaSceneGenerateTest, TheFirstOfTwoRowsWithOneIdIsFound) {
  // The fixture has two Police rows, and level 3 identifies the earlier one.
  EXPECT_EQ(Loaded().GetBuildingInfoByID("Police")->level, 3);
}

TEST_F(MetaSceneGenerateTest, AnUnknownBuildingTypeLogsAndFallsBackToTheFirstRow) {
  Loaded();
  zs::test::LogCapture log;
  const MetaSceneGenerateBuildingInfo* info = MetaSceneGenerate::instance().GetBuildingInfoByID("Castle");
  // Compares addresses, so the fallback must be the stored first row and not another row with
  // equal content.
  EXPECT_EQ(info, &House());
  ASSERT_EQ(log.lines().size(), 1u) << log.Dump();
  EXPECT_EQ(log.lines()[0].type, eng::LogType::Error);
  EXPECT_EQ(log.lines()[0].text, "Can't get building info with ID: Castle");
}

TEST_F(MetaSceneGenerateTest, AnEmptyTableHasNoBuildingToFallBackTo) {
  // Valid JSON with empty lists loads without an exception, so null here comes from the missing
  // fallback row and not from a failed load.
  MetaSceneGenerate::instance().Initialize(R"({"roomList": [], "buildingList": []})");
  zs::test::LogCapture log;
  EXPECT_EQ(MetaSceneGenerate::instance().GetBuildingInfoByID("House"), nullptr);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "Can't get building info with ID: House"));
}

TEST_F(MetaSceneGenerateTest, MustShowBuildingsAreTheFixedRowsInFileOrder) {
  std::vector<std::string> ids;
  // Collects ids from the returned pointers, so the comparison covers both the choice of rows and
  // their order.
  for (const MetaSceneGenerateBuildingInfo* info : Loaded().GetNewMustShowBuildingList()) ids.push_back(info->ID);
  EXPECT_EQ(ids, (std::vector<std::string>{"Police", "Hospital"}));
}

// One draw r among the pieces that match both style and size, with the prefab expected from it.
struct RoomDraw {
  const char* style;
  int32_t size;
  int r;
  const char* prefabID;
};

class MetaSceneGenerateRoomDrawTest : public MetaSceneGenerateTest, public ::testing::WithParamInterface<RoomDraw> {};

// The draw runs from 1 to the sum of the group's weights. Office 1 has weights 3 and 1, so the
// running sums are 3 and 4: draws up to 3 give OfficeA, and 4 gives OfficeB.
TEST_P(MetaSceneGenerateRoomDrawTest, TheFirstPieceWhoseRunningWeightReachesTheDrawIsPicked) {
  const RoomDraw& draw = GetParam();
  Loaded();
  zs::test::ScriptedRandom& random = zs::test::ScriptedRandom::Install();
  random.QueueInt(draw.r);
  const MetaSubRoomInfo* room = MetaSceneGenerate::instance().GetRandomRoomInfoByStyle(draw.style, draw.size);
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->prefabID, draw.prefabID);
  // The queued number must have been used, even for a group with a single candidate such as Lift
  // 1.
  EXPECT_EQ(random.pendingInts(), 0u);
}

// Office 1: weights 3, 1. Office 2: weights 0, 2, 0. Office 12 is a group of
// its own, not part of Office 1.
INSTANTIATE_TEST_SUITE_P(Draws, MetaSceneGenerateRoomDrawTest,
                         ::testing::Values(RoomDraw{"Office", 1, 1, "OfficeA"}, RoomDraw{"Office", 1, 3, "OfficeA"},
                                           RoomDraw{"Office", 1, 4, "OfficeB"},
                                           RoomDraw{"Office", 2, 1, "OfficeWide1"},
                                           RoomDraw{"Office", 2, 2, "OfficeWide1"},
                                           RoomDraw{"Office", 12, 1, "Office_1"}, RoomDraw{"Lift", 1, 1, "LiftRoom"}));

struct RoomMiss {
  const char* style;
  int32_t size;
};

class MetaSceneGenerateRoomMissTest : public MetaSceneGenerateTest, public ::testing::WithParamInterface<RoomMiss> {};

// A group whose weights add up to 0 is treated like a group that does not exist: null, one error
// line, and no number taken from the random source, so later draws are not shifted.
TEST_P(MetaSceneGenerateRoomMissTest, NoPieceLogsAndDrawsNothing) {
  const RoomMiss& miss = GetParam();
  Loaded();
  zs::test::ScriptedRandom::Install();  // fails the test if anything is drawn
  zs::test::LogCapture log;
  EXPECT_EQ(MetaSceneGenerate::instance().GetRandomRoomInfoByStyle(miss.style, miss.size), nullptr);
  ASSERT_EQ(log.lines().size(), 1u) << log.Dump();
  EXPECT_EQ(log.lines()[0].text, "Can't get room prefab name with style : " + std::string(miss.style) +
                                     " size : " + std::to_string(miss.size));
}

// Shop 1 holds only a piece of weight 0; the others do not exist.
INSTANTIATE_TEST_SUITE_P(Misses, MetaSceneGenerateRoomMissTest,
                         ::testing::Values(RoomMiss{"Shop", 1}, RoomMiss{"Office", 3}, RoomMiss{"Garage", 1},
                                           RoomMiss{"Lift", 0}));

// Shared by the style and the template tests: r is the scripted draw, key the entry it must
// select.
struct KeyDraw {
  int r;
  const char* key;
};

class MetaSceneGenerateStyleDrawTest : public MetaSceneGenerateTest, public ::testing::WithParamInterface<KeyDraw> {};

// The weights 3, 0, 1 give running sums 3, 3, 4. A draw of 3 stops at Office, and 4 passes over
// Shop because its sum is still 3, then stops at Store.
TEST_P(MetaSceneGenerateStyleDrawTest, StylesAreDrawnFromOneToTheWeightSum) {
  Loaded();
  zs::test::ScriptedRandom& random = zs::test::ScriptedRandom::Install();
  random.QueueInt(GetParam().r);
  const std::string* key = House().GetRandomStyleKey();
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(*key, GetParam().key);
  EXPECT_EQ(random.pendingInts(), 0u);
}

// Office 3, Shop 0, Store 1: Shop is never drawn.
INSTANTIATE_TEST_SUITE_P(Draws, MetaSceneGenerateStyleDrawTest,
                         ::testing::Values(KeyDraw{1, "Office"}, KeyDraw{3, "Office"}, KeyDraw{4, "Store"}));

class MetaSceneGenerateTemplateDrawTest : public MetaSceneGenerateTest,
                                          public ::testing::WithParamInterface<KeyDraw> {};

// The weights 2, 0, 1 give running sums 2, 2, 3, so 1 and 2 select Plan01, and only 3 gets past
// Unused to R_4_3.
TEST_P(MetaSceneGenerateTemplateDrawTest, TemplatesAreDrawnFromOneToTheWeightSum) {
  Loaded();
  zs::test::ScriptedRandom& random = zs::test::ScriptedRandom::Install();
  random.QueueInt(GetParam().r);
  const MetaSceneGenerateBuildingTemplateInfo* drawn = House().GetRandomBuildingTemplate();
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->key, GetParam().key);
  EXPECT_EQ(random.pendingInts(), 0u);
}

// Plan01 2, Unused 0, R_4_3 1.
INSTANTIATE_TEST_SUITE_P(Draws, MetaSceneGenerateTemplateDrawTest,
                         ::testing::Values(KeyDraw{1, "Plan01"}, KeyDraw{2, "Plan01"}, KeyDraw{3, "R_4_3"}));

TEST_F(MetaSceneGenerateTest, ABuildingWithoutCandidatesLogsEachFailedDrawAndDrawsNothing) {
  const MetaSceneGenerateBuildingInfo* hospital = Loaded().GetBuildingInfoByID("Hospital");
  // Nothing is queued, so a draw attempted by either call would fail the test.
  zs::test::ScriptedRandom::Install();
  zs::test::LogCapture log;
  EXPECT_EQ(hospital->GetRandomStyleKey(), nullptr);
  EXPECT_EQ(hospital->GetRandomBuildingTemplate(), nullptr);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "Can't get random style key with building ID: Hospital"));
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "Can't get random building template with building ID: Hospital"));
}

struct SignedDraw {
  const char* weights;  // the roomStyleList of one building
  // Empty when the weights add up to 0 or less, because then no number is taken.
  std::vector<int> draws;
  const char* key;  // nullptr: no pick
};

class MetaSceneGenerateSignedWeightTest : public MetaSceneGenerateTest,
                                          public ::testing::WithParamInterface<SignedDraw> {};

// Negative weights are not refused: the running sum decides, and a sum of 0
// or below means r = 1 without a draw.
TEST_P(MetaSceneGenerateSignedWeightTest, TheRunningSumDecidesEvenWithNegativeWeights) {
  const SignedDraw& c = GetParam();
  MetaSceneGenerate::instance().Initialize(std::string(R"({"roomList": [], "buildingList": [{"ID": "B", "roomStyleList": )") +
                                           c.weights + "}]}");
  zs::test::ScriptedRandom& random = zs::test::ScriptedRandom::Install();
  for (int r : c.draws) random.QueueInt(r);
  zs::test::LogCapture log;
  // The table built above has a single building with the id B, so House() returns that one here.
  const std::string* key = House().GetRandomStyleKey();
  // A null key in the case means that no entry is reached. Then the error line is expected as
  // well.
  if (c.key) {
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(*key, c.key);
  } else {
    EXPECT_EQ(key, nullptr);
    EXPECT_TRUE(log.Contains(eng::LogType::Error, "Can't get random style key with building ID: B"));
  }
  // Confirms that a number was taken exactly where the case lists one.
  EXPECT_EQ(random.pendingInts(), 0u);
}

// Weights 2, -2 sum to 0, so r is 1 and A's running sum of 2 reaches it. With -1, 2 the sums are
// -1 and 1, so B is picked. With 0, 0 nothing reaches 1. With 3, -3, 1 the total allows only a
// draw of 1, which A already reaches, so C cannot be picked.
INSTANTIATE_TEST_SUITE_P(
    Cases, MetaSceneGenerateSignedWeightTest,
    ::testing::Values(SignedDraw{R"([{"key": "A", "weight": 2}, {"key": "B", "weight": -2}])", {}, "A"},
                      SignedDraw{R"([{"key": "A", "weight": -1}, {"key": "B", "weight": 2}])", {1}, "B"},
                      SignedDraw{R"([{"key": "A", "weight": 0}, {"key": "B", "weight": 0}])", {}, nullptr},
                      SignedDraw{R"([{"key": "A", "weight": 3}, {"key": "B", "weight": -3},
                                     {"key": "C", "weight": 1}])",
                                 {1},
                                 "A"}));

// A width and height of -1 stand for a key from which no size can be read.
struct SizeCase {
  const char* key;
  bool isRandom;
  int32_t width;
  int32_t height;
};

// Needs no process reset, because the tests build their own template info and do not touch the
// shared table.
class MetaSceneGenerateBuildingSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(MetaSceneGenerateBuildingSizeTest, TheSizeComesFromExactlyThreeParts) {
  const SizeCase& c = GetParam();
  MetaSceneGenerateBuildingTemplateInfo info;
  info.key = c.key;
  // IsRandom and the size are separate answers: R_4 counts as random but has no size, while
  // rest_4_3 is not random and still gives 4 by 3.
  EXPECT_EQ(info.IsRandom(), c.isRandom);
  zs::test::LogCapture log;
  // Starts from 7, a value that no case expects, so an output left unwritten is noticed, on
  // failure too.
  int32_t width = 7;
  int32_t height = 7;
  info.GetRandomTypeBuildingSize(width, height);
  EXPECT_EQ(width, c.width);
  EXPECT_EQ(height, c.height);
  // Failure must log exactly one line with the key, and success must log none.
  if (c.width == -1) {
    ASSERT_EQ(log.lines().size(), 1u) << log.Dump();
    EXPECT_EQ(log.lines()[0].text, "Can't get building size with key: " + std::string(c.key));
  } else {
    EXPECT_TRUE(log.lines().empty()) << log.Dump();
  }
}

// The key is split at underscores into exactly three parts, and the last two must be whole
// numbers. R_4_3 gives 4 and 3. R_4 has too few parts, R_4_3_2 too many, R_4_3a has a trailing
// letter, and R__3 has an empty part.
INSTANTIATE_TEST_SUITE_P(Keys, MetaSceneGenerateBuildingSizeTest,
                         ::testing::Values(SizeCase{"R_4_3", true, 4, 3}, SizeCase{"R_10_1", true, 10, 1},
                                           SizeCase{"R_4", true, -1, -1}, SizeCase{"R_4_3_2", true, -1, -1},
                                           SizeCase{"R_x_3", true, -1, -1}, SizeCase{"R_4_3a", true, -1, -1},
                                           SizeCase{"R__3", true, -1, -1}, SizeCase{"Plan01", false, -1, -1},
                                           SizeCase{"rest_4_3", false, 4, 3}, SizeCase{"", false, -1, -1}));

// The room row is valid and only the building's level has the wrong type. Both lists must stay
// empty, so nothing may be stored until all of the text has been read.
TEST_F(MetaSceneGenerateTest, ABadMemberStopsTheLoadAndLeavesTheTableEmpty) {
  MetaSceneGenerate& table = MetaSceneGenerate::instance();
  EXPECT_THROW(table.Initialize(R"({"roomList": [{"prefabID": "A", "roomSize": 1, "roomStyle": "S", "weight": 1}],
                                    "buildingList": [{"ID": "B", "level": "high"}]})"),
               ConfigLoadError);
  EXPECT_TRUE(table.roomList.empty());
  EXPECT_TRUE(table.buildingList.empty());
  zs::test::LogCapture log;
  // The row for S must be missing from the lookup by style and size too, not only from the public
  // list.
  EXPECT_EQ(table.GetRandomRoomInfoByStyle("S", 1), nullptr);

  EXPECT_THROW(table.Initialize("{not json"), ConfigLoadError);
  // A failed load may be retried.
  table.Initialize(ReadConfigFixture("SceneGenerateConfig.json"));
  // A failed load does not count as the one accepted Initialize, so this third call still fills
  // the table.
  EXPECT_EQ(table.buildingList.size(), 7u);
}

TEST_F(MetaSceneGenerateTest, ASecondInitializeKeepsTheRowsAlreadyHandedOut) {
  const MetaSceneGenerateBuildingInfo* house = Loaded().GetBuildingInfoByID("House");
  zs::test::LogCapture log;
  MetaSceneGenerate::instance().Initialize(R"({"roomList": [], "buildingList": [{"ID": "Other"}]})");
  // Callers hold pointers into the building list. An ignored second load must not replace or move
  // the rows, or those pointers would dangle.
  EXPECT_EQ(MetaSceneGenerate::instance().GetBuildingInfoByID("House"), house);
  EXPECT_EQ(house->ID, "House");
  EXPECT_EQ(log.Count(eng::LogType::Error), 1) << log.Dump();
}

// Making a room needs three things: the rows that give a prefab id, the paths for those ids, and a
// resource root where the paths can be loaded.
class MetaSceneGenerateNewRoomTest : public MetaSceneGenerateTest {
 protected:
  void SetUp() override {
    // The base reset has to come first, so that it does not undo the root and the tables set up
    // after it.
    MetaSceneGenerateTest::SetUp();
    eng::Resources::SetRoot(std::string(ZS_TEST_FIXTURES) + "/config/Resources");
    Loaded();
    MetaPrefabPath::instance().Initialize(ReadConfigFixture("PrefabConfig.json"));
  }
};

TEST_F(MetaSceneGenerateNewRoomTest, TheDrawnPieceIsMadeFromItsTemplate) {
  zs::test::ScriptedRandom& random = zs::test::ScriptedRandom::Install();
  // The first call uses 4 and gets OfficeB, the second uses 1 and gets OfficeA. The variable names
  // follow the order of the rows, not the order of the calls.
  random.QueueInt(4);
  random.QueueInt(1);
  eng::GameObject* second = MetaSceneGenerate::instance().GetNewRandomRoom("Office", 1);
  eng::GameObject* first = MetaSceneGenerate::instance().GetNewRandomRoom("Office", 1);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(second->name(), "OfficeB");
  EXPECT_EQ(first->name(), "OfficeA");
  EXPECT_NE(first, second);
}

// The draws field tells how far the call gets: 1 if a piece is drawn and a later step fails, 0 if
// there is no piece to draw.
struct NewRoomMiss {
  const char* style;
  int32_t size;
  const char* logText;
  int draws;
};

class MetaSceneGenerateNewRoomMissTest : public MetaSceneGenerateNewRoomTest,
                                         public ::testing::WithParamInterface<NewRoomMiss> {};

TEST_P(MetaSceneGenerateNewRoomMissTest, NoRoomIsMadeAndTheFailingStepLogs) {
  const NewRoomMiss& miss = GetParam();
  zs::test::ScriptedRandom& random = zs::test::ScriptedRandom::Install();
  for (int i = 0; i < miss.draws; ++i) random.QueueInt(1);
  zs::test::LogCapture log;
  EXPECT_EQ(MetaSceneGenerate::instance().GetNewRandomRoom(miss.style, miss.size), nullptr);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, miss.logText)) << log.Dump();
  // A failure after the draw still uses up its number, while a missing group uses none.
  EXPECT_EQ(random.pendingInts(), 0u);
}

// The cases follow the chain backwards in part: Store 3 draws a piece whose id has no path, Store
// 2 has a path but no resource behind it, and Garage 1 already fails at the choice of a piece.
INSTANTIATE_TEST_SUITE_P(
    Misses, MetaSceneGenerateNewRoomMissTest,
    ::testing::Values(NewRoomMiss{"Store", 3, "Can't find prefab with name: NoPathRoom chekc PrefabConfig.json", 1},
                      NewRoomMiss{"Store", 2, "Can't load res in Resource folder with path: Prefab/Room/NotThere", 1},
                      NewRoomMiss{"Garage", 1, "Can't get room prefab name with style : Garage size : 1", 0}));

}  // namespace
