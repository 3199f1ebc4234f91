/*
 * Tests the record of one building: its way to JSON and back, its fallbacks for missing and
 * damaged keys, and the work on its two lists of stuff, the active and the passive one. The tests
 * of the saved form start from a populated building, and either compare the text after a round
 * trip or erase a key and read again. The tests of rate, search, adding and removal build small
 * records by hand, so that it shows which list a method looks at. Both lists hold shared pointers
 * to the common base class, so the class of an element has to be checked at run time.
 */
#include "game/data/records/BuildingVo.h"

#include "tests/game/data/RunMapRecordTest.h"

#include <functional>
#include <string>

namespace {

using namespace run_map_test;

class BuildingVoTest : public RunMapRecordTest {
 protected:
  // FromJsonObject fills an existing record, so each call starts with a new one and nothing from
  // an earlier read can hide a missing value.
  static std::shared_ptr<BuildingVo> Read(const Json& json) {
    auto vo = std::make_shared<BuildingVo>();
    vo->FromJsonObject(json);
    return vo;
  }
  // A searched chest is one with isRemoved set; this is the flag that the discovered rate counts.
  static std::shared_ptr<ChestVo> Chest(bool searched) {
    auto chest = std::make_shared<ChestVo>();
    chest->isRemoved = searched;
    return chest;
  }
  // Returns the pointer with its own class and not the base class, so a test can set members such
  // as npcMetaID and compare the pointer directly with the result of a search.
  template <class T>
  static std::shared_ptr<T> WithUID(const std::string& uid) {
    auto vo = std::make_shared<T>();
    vo->UID = uid;
    return vo;
  }
};

TEST_F(BuildingVoTest, PopulatedBuildingRoundTripsToIdenticalText) {
  zs::test::LogCapture log;
  const Json first = MakePopulatedBuilding(4, 7)->ToJsonObject();
  const auto back = Read(first);
  EXPECT_EQ(back->ToJsonObject().dump(), first.dump());
  EXPECT_EQ(log.Count(eng::LogType::Error), 0) << log.Dump();

  // The sizes are fatal checks because the lines below index into both lists.
  ASSERT_EQ(back->allActiveCreateStuffList.size(), 5u);
  ASSERT_EQ(back->allPassiveCreateStuffList.size(), 6u);
  // Each record comes back as its own class.
  EXPECT_NE(std::dynamic_pointer_cast<ActorVo>(back->allActiveCreateStuffList[0]), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<ChestVo>(back->allActiveCreateStuffList[1]), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<ThrowableBlockVo>(back->allActiveCreateStuffList[2]), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<MissionItemVo>(back->allActiveCreateStuffList[3]), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<RandomTargetCreateVo>(back->allActiveCreateStuffList[4]), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<DoorStuffVo>(back->allPassiveCreateStuffList[1]), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<LightSwitchVo>(back->allPassiveCreateStuffList[2]), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<BlackCoverVo>(back->allPassiveCreateStuffList[3]), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<NPCActorVo>(back->allPassiveCreateStuffList[4]), nullptr);
  // A cast to the base class would succeed for every element, so the plain record is recognised by
  // its class code.
  EXPECT_EQ(back->allPassiveCreateStuffList[5]->GetVoClassName(), std::string("a"));
  EXPECT_EQ(back->dropMissionItemIDList, (std::vector<std::string>{"Mission01", "Mission04"}));
}

TEST_F(BuildingVoTest, WritesMembersInTheSavedOrder) {
  const Json json = MakePopulatedBuilding(4, 7)->ToJsonObject();
  // Json keeps the order of insertion, so this is the order in which the members are written. A
  // member added in another place changes the saved text even when all the values are right.
  EXPECT_EQ(Keys(json), (std::vector<std::string>{"i", "j", "g", "h", "k", "f", "a", "e", "d", "l", "b", "c"}));
  // Each id is wrapped in an object with the key "a"; the list is not one of plain strings.
  EXPECT_EQ(json["l"].dump(), R"([{"a":"Mission01"},{"a":"Mission04"}])");
  EXPECT_EQ(json["b"][0]["class"], "b");
  EXPECT_EQ(json["c"][4]["class"], "h");
}

// The function turns the member into text, so one table can cover numbers, flags, strings and list
// sizes with a single comparison.
struct FallbackCase {
  const char* key;
  std::function<std::string(const BuildingVo&)> field;
  std::string expected;
};

class BuildingVoFallbackTest : public BuildingVoTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(BuildingVoFallbackTest, RemovedKeyGivesTheFallback) {
  Json json = MakePopulatedBuilding(4, 7)->ToJsonObject();
  json.erase(GetParam().key);
  zs::test::LogCapture log;
  // The record made by Read lives until the end of this expression, and the function returns its
  // text by value, so nothing refers to the record afterwards.
  EXPECT_EQ(GetParam().field(*Read(json)), GetParam().expected);
  EXPECT_EQ(log.Count(eng::LogType::Error), 0) << log.Dump();
}

// Also takes the flags: false converts to 0 and gives "0".
std::string Str(int n) { return std::to_string(n); }

// Every fallback of a building is zero, false or empty, unlike those of the stuff records, some of
// which fall back to true or to one. The three lists are judged by their size.
INSTANTIATE_TEST_SUITE_P(
    Keys, BuildingVoFallbackTest,
    ::testing::Values(
        FallbackCase{"a", [](const BuildingVo& v) { return Str(v.isAlreadyGenerate); }, "0"},
        FallbackCase{"b", [](const BuildingVo& v) { return Str(static_cast<int>(v.allActiveCreateStuffList.size())); }, "0"},
        FallbackCase{"c", [](const BuildingVo& v) { return Str(static_cast<int>(v.allPassiveCreateStuffList.size())); }, "0"},
        FallbackCase{"d", [](const BuildingVo& v) { return Str(v.enemyValue); }, "0"},
        FallbackCase{"e", [](const BuildingVo& v) { return Str(v.isSetAsSafeHouse); }, "0"},
        FallbackCase{"f", [](const BuildingVo& v) { return v.metaBuildingType; }, ""},
        FallbackCase{"g", [](const BuildingVo& v) { return Str(v.tileXNum); }, "0"},
        FallbackCase{"h", [](const BuildingVo& v) { return Str(v.tileYNum); }, "0"},
        FallbackCase{"i", [](const BuildingVo& v) { return Str(v.x); }, "0"},
        FallbackCase{"j", [](const BuildingVo& v) { return Str(v.y); }, "0"},
        FallbackCase{"k", [](const BuildingVo& v) { return Str(v.discoveredRate); }, "0"},
        FallbackCase{"l", [](const BuildingVo& v) { return Str(static_cast<int>(v.dropMissionItemIDList.size())); }, "0"}),
    [](const ::testing::TestParamInfo<FallbackCase>& info) { return std::string("key_") + info.param.key; });

TEST_F(BuildingVoTest, DamagedBuildingSkipsUnknownClassesAndTakesFallbacks) {
  zs::test::LogCapture log;
  const auto vo = Read(Json::parse(ReadFixture("DamagedBuilding.json")));
  EXPECT_EQ(vo->x, 7);
  EXPECT_EQ(vo->y, 8);
  EXPECT_EQ(vo->tileXNum, 0);        // negative
  EXPECT_EQ(vo->tileYNum, 3);
  // A value outside the range is not moved to the nearest bound: a rate above 100 reads as 0 and
  // not as 100.
  EXPECT_EQ(vo->discoveredRate, 0);  // above 100
  EXPECT_EQ(vo->enemyValue, 0);      // negative
  EXPECT_TRUE(vo->isAlreadyGenerate);
  // An element without "a" adds an empty id; one that is no object is skipped.
  EXPECT_EQ(vo->dropMissionItemIDList, (std::vector<std::string>{"Mission02", ""}));

  // Skipped elements leave no null entry behind. The remaining records move up and keep their
  // order, as the UIDs show.
  ASSERT_EQ(vo->allActiveCreateStuffList.size(), 2u);
  EXPECT_EQ(vo->allActiveCreateStuffList[0]->UID, "z1");
  EXPECT_EQ(vo->allActiveCreateStuffList[1]->UID, "block1");
  ASSERT_EQ(vo->allPassiveCreateStuffList.size(), 2u);
  EXPECT_EQ(vo->allPassiveCreateStuffList[0]->UID, "c1");
  EXPECT_EQ(vo->allPassiveCreateStuffList[1]->UID, "door1");

  EXPECT_TRUE(log.Contains(eng::LogType::Error, "Can't find building stuff vo by name: k")) << log.Dump();
  // g, k, d, one "l" element, and the four records skipped ("k", none, 4, "").
  EXPECT_EQ(log.Count(eng::LogType::Error), 8) << log.Dump();
}

// Of the chests in the passive list, the first "searched" ones are marked as searched; "stored" is
// the rate that the building has before the calculation.
struct RateCase {
  const char* name;
  int chests;
  int searched;
  int stored;
  int expected;
};

class BuildingVoRateTest : public BuildingVoTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(BuildingVoRateTest, DiscoveredRateCountsSearchedChestsAndNeverDrops) {
  BuildingVo vo;
  vo.discoveredRate = GetParam().stored;
  // With 3 chests and 2 searched, the index test gives true, true, false.
  for (int i = 0; i < GetParam().chests; ++i) vo.AddPassiveCreateStuffVo(Chest(i < GetParam().searched));
  // Other classes and chests of the active list do not count.
  vo.AddPassiveCreateStuffVo(std::make_shared<DoorStuffVo>());
  vo.AddActiveCreateStuffVo(Chest(false));
  // Pushed straight into the list because AddPassiveCreateStuffVo refuses null. The calculation
  // has to step over such an entry.
  vo.allPassiveCreateStuffList.push_back(nullptr);
  vo.CalculateDiscoveredRate();
  EXPECT_EQ(vo.discoveredRate, GetParam().expected);
}

// The percentage is cut and not rounded: 2 of 3 gives 66. Counting the unsearched chest of the
// active list would turn allThree into 3 of 4, or 75. One of 2 gives 50, which lifts a stored 20
// but leaves 80 alone. With no chest there is nothing to divide by, and the stored 40 stays.
INSTANTIATE_TEST_SUITE_P(Rates, BuildingVoRateTest,
                         ::testing::Values(RateCase{"twoOfThree", 3, 2, 0, 66}, RateCase{"allThree", 3, 3, 0, 100},
                                           RateCase{"oneOfThree", 3, 1, 0, 33},
                                           RateCase{"storedHigherStays", 2, 1, 80, 80},
                                           RateCase{"storedLowerRises", 2, 1, 20, 50},
                                           RateCase{"noChestsKeepsRate", 0, 0, 40, 40}),
                         [](const ::testing::TestParamInfo<RateCase>& info) { return std::string(info.param.name); });

TEST_F(BuildingVoTest, StuffByUIDSearchesActiveThenPassiveAndChecksTheClass) {
  BuildingVo vo;
  auto zombie = WithUID<ActorVo>("u1");
  auto npc = WithUID<NPCActorVo>("u2");
  auto chest = WithUID<ChestVo>("u3");
  // Has the same UID as the zombie but sits in the passive list, so a search that went on after a
  // hit of the wrong class would find it.
  auto shadowed = WithUID<ChestVo>("u1");
  vo.AddActiveCreateStuffVo(zombie);
  vo.AddPassiveCreateStuffVo(npc);
  vo.AddPassiveCreateStuffVo(chest);
  vo.AddPassiveCreateStuffVo(shadowed);

  EXPECT_EQ(vo.GetStuffVoByUID<ChestVo>("u3"), chest);
  EXPECT_EQ(vo.GetStuffVoByUID<ActorVo>("u2"), npc);  // a derived class counts
  EXPECT_EQ(vo.GetStuffVoByUID<ActorVo>("u1"), zombie);
  // The actor found in the active list ends the search.
  EXPECT_EQ(vo.GetStuffVoByUID<ChestVo>("u1"), nullptr);
  // The UID exists, but an NPC is no chest, so the result is null and not a pointer of the wrong
  // class.
  EXPECT_EQ(vo.GetStuffVoByUID<ChestVo>("u2"), nullptr);
  EXPECT_EQ(vo.GetStuffVoByUID<BuildingStuffVoBasic>("none"), nullptr);
}

TEST_F(BuildingVoTest, NpcByMetaIdLooksInThePassiveList) {
  BuildingVo vo;
  // Has the same metaID as the passive NPC, so a search that included the active list could return
  // the wrong one.
  auto active = WithUID<NPCActorVo>("a");
  active->npcMetaID = "NPC01";
  auto passive = WithUID<NPCActorVo>("p");
  passive->npcMetaID = "NPC01";
  vo.AddActiveCreateStuffVo(active);
  // Stands before the NPC, so the search has to pass over a record of another class to reach it.
  vo.AddPassiveCreateStuffVo(std::make_shared<ChestVo>());
  vo.AddPassiveCreateStuffVo(passive);
  EXPECT_EQ(vo.GetNpcActorVoByMetaID("NPC01"), passive);

  zs::test::LogCapture log;
  EXPECT_EQ(vo.GetNpcActorVoByMetaID("NPC02"), nullptr);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "Can't find NPCActor with metaID NPC02 in current scene"));
}

TEST_F(BuildingVoTest, RemoveTakesThatRecordOnlyFromTheActiveList) {
  BuildingVo vo;
  auto first = WithUID<ActorVo>("same");
  auto second = WithUID<ActorVo>("same");
  auto passive = WithUID<ActorVo>("p");
  vo.AddActiveCreateStuffVo(first);
  vo.AddActiveCreateStuffVo(second);
  vo.AddPassiveCreateStuffVo(passive);

  // Both records have the same UID. Removal goes by the object itself; by UID it would take the
  // first one.
  vo.TryToRemoveFromActiveStuffVo(second);
  ASSERT_EQ(vo.allActiveCreateStuffList.size(), 1u);
  EXPECT_EQ(vo.allActiveCreateStuffList[0], first);
  vo.TryToRemoveFromActiveStuffVo(passive);  // not in the active list
  vo.TryToRemoveFromActiveStuffVo(second);   // already gone
  EXPECT_EQ(vo.allActiveCreateStuffList.size(), 1u);
  EXPECT_EQ(vo.allPassiveCreateStuffList.size(), 1u);
}

TEST_F(BuildingVoTest, AddingKeepsDuplicatesButRefusesNull) {
  BuildingVo vo;
  auto zombie = WithUID<ActorVo>("z");
  vo.AddActiveCreateStuffVo(zombie);
  // Adding the same pointer again gives a second entry, because the list is not checked for
  // duplicates.
  vo.AddActiveCreateStuffVo(zombie);
  EXPECT_EQ(vo.allActiveCreateStuffList.size(), 2u);

  zs::test::LogCapture log;
  vo.AddPassiveCreateStuffVo(nullptr);
  EXPECT_TRUE(vo.allPassiveCreateStuffList.empty());
  EXPECT_EQ(log.Count(eng::LogType::Error), 1);
}

}  // namespace
