/*
 * Checks how saved building records are made from one-letter class codes and from JSON. One shared
 * fixture supplies the saved records from a file, and the parameterized fixtures derive from it,
 * so each rule is run over its own table of cases: code to class, order of the keys, fallback for
 * a missing key, and the log line for a bad one. GetVoByClassName gives a blank record of a class,
 * while ReadVo picks the class from the JSON and fills the record, and most checks then write it
 * out again and compare the text. The log captures must be open before the call whose errors they
 * count.
 */
#include "game/data/records/BuildingStuffVoFactory.h"

#include "game/data/records/ActorVo.h"
#include "game/data/records/BlackCoverVo.h"
#include "game/data/records/BuildingStuffVoBasic.h"
#include "game/data/records/ChestVo.h"
#include "game/data/records/DoorStuffVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/LightSwitchVo.h"
#include "game/data/records/MissionItemVo.h"
#include "game/data/records/NPCActorVo.h"
#include "game/data/records/RandomTargetCreateVo.h"
#include "game/data/records/ThrowableBlockVo.h"
#include "game/framework/QFUUID.h"
#include "tests/game/data/RecordsFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

using records_test::Json;
using records_test::ReadFixture;
using VoPtr = std::shared_ptr<BuildingStuffVoBasic>;

class BuildingStuffVoFactoryTest : public records_test::RecordsTest {
 protected:
  // Parses the file again on each call and returns by value, so a test can erase keys from its
  // result without changing what another call gets.
  static Json AllSaved() { return Json::parse(ReadFixture("BuildingStuffAll.json")); }
  // The saved record of the fixture with that class code.
  static Json SavedOf(const std::string& code) {
    // The range-for keeps the temporary array alive until the loop ends, and the match is returned
    // as a copy, so no reference to the array is left over. The first record with the code wins.
    for (const Json& element : AllSaved()) {
      if (element["class"] == code) return element;
    }
    // ADD_FAILURE marks the test as failed but does not leave the function, so something must
    // still be returned. With the empty object, the erase in the removed-key test finds 0 keys and
    // its ASSERT stops the test there.
    ADD_FAILURE() << "no fixture record of class " << code;
    return Json::object();
  }
  // Gives the keys in the order in which the JSON object iterates them. The order tests rely on
  // Json keeping the order of insertion: a sorted object would put "basic_a" before "trV_a".
  static std::vector<std::string> KeysOf(const Json& json) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    return keys;
  }
};

// Holds a pointer because std::type_info cannot be copied. The object behind a typeid expression
// lives until the program ends, so the pointer stays valid in the static case table.
struct ClassCase {
  const char* code;
  const std::type_info* type;
};

// RecordsTest is already a test fixture, so only WithParamInterface is mixed in to supply
// GetParam(). The other parameterized fixtures are built the same way.
class BuildingStuffVoFactoryClassTest : public BuildingStuffVoFactoryTest,
                                        public ::testing::WithParamInterface<ClassCase> {};

TEST_P(BuildingStuffVoFactoryClassTest, ACodeGivesAFreshRecordOfItsClass) {
  const VoPtr vo = BuildingStuffVoFactory::GetVoByClassName(GetParam().code);
  ASSERT_NE(vo, nullptr);
  // Compares the exact dynamic type. A cast would be too lenient: NPCActorVo derives from ActorVo,
  // so a factory that gave an NPC for code "b" would still pass a dynamic_cast to ActorVo.
  EXPECT_EQ(typeid(*vo), *GetParam().type);
  EXPECT_STREQ(vo->GetVoClassName(), GetParam().code);
  EXPECT_EQ(vo->posV3, eng::Vector3::zero());
  // A blank record has a scale of zero. The fallback of one for a missing "basic_b" belongs to
  // reading, so it must not show up here.
  EXPECT_EQ(vo->localScaleV3, eng::Vector3::zero());
  EXPECT_EQ(vo->prefabID, "");
  EXPECT_EQ(vo->UID, "");
  EXPECT_EQ(vo->ToJsonObject()["class"], GetParam().code);
}

// The last argument makes the test names, which must be unique and may not hold arbitrary
// characters; code "a" becomes "Class_a".
INSTANTIATE_TEST_SUITE_P(
    Codes, BuildingStuffVoFactoryClassTest,
    ::testing::Values(ClassCase{"a", &typeid(BuildingStuffVoBasic)}, ClassCase{"b", &typeid(ActorVo)},
                      ClassCase{"c", &typeid(BlackCoverVo)}, ClassCase{"d", &typeid(ChestVo)},
                      ClassCase{"e", &typeid(DoorStuffVo)}, ClassCase{"f", &typeid(LightSwitchVo)},
                      ClassCase{"g", &typeid(MissionItemVo)}, ClassCase{"h", &typeid(NPCActorVo)},
                      ClassCase{"i", &typeid(RandomTargetCreateVo)}, ClassCase{"j", &typeid(ThrowableBlockVo)}),
    [](const ::testing::TestParamInfo<ClassCase>& info) { return std::string("Class_") + info.param.code; });

TEST_F(BuildingStuffVoFactoryTest, AnEmptyOrUnknownCodeGivesNothingAndIsLogged) {
  // Some of these are close to valid codes, to show that the match is exact: "A" differs from "a"
  // only in case, and "aa" merely starts with a valid code.
  for (const char* code : {"k", "", "A", "aa", "class"}) {
    // A new capture for each code keeps the expected count at 1. One capture around the loop would
    // add up the errors of the earlier codes.
    zs::test::LogCapture log;
    EXPECT_EQ(BuildingStuffVoFactory::GetVoByClassName(code), nullptr) << code;
    EXPECT_EQ(log.Count(eng::LogType::Error), 1) << code;
    EXPECT_TRUE(log.Contains(eng::LogType::Error, std::string("Can't find building stuff vo by name: ") + code));
  }
}

TEST_F(BuildingStuffVoFactoryTest, EverySavedClassReadsAndWritesBackUnchanged) {
  zs::test::LogCapture log;
  const Json all = AllSaved();
  // Without this check an empty array would let the loop below pass without testing a single
  // record.
  ASSERT_EQ(all.size(), 10u);
  for (const Json& saved : all) {
    const VoPtr vo = BuildingStuffVoFactory::ReadVo(saved);
    ASSERT_NE(vo, nullptr) << saved.dump();
    // Comparing the text and not the values makes the order of the keys and the form of the
    // numbers count as well.
    EXPECT_EQ(vo->ToJsonObject().dump(), saved.dump());
  }
  EXPECT_EQ(log.Count(eng::LogType::Error), 0) << log.Dump();
}

// The save writes copies on its own thread: a copy is of the record's class,
// writes what it writes, and shares no item with it.
TEST_F(BuildingStuffVoFactoryTest, ACloneOfEveryClassWritesTheSameAndSharesNoItem) {
  for (const Json& saved : AllSaved()) {
    const VoPtr vo = BuildingStuffVoFactory::ReadVo(saved);
    ASSERT_NE(vo, nullptr) << saved.dump();
    const VoPtr copy = vo->Clone();
    ASSERT_NE(copy, nullptr);
    // Comparing shared pointers compares addresses, so this asks for a separate object and not for
    // different contents.
    EXPECT_NE(copy, vo);
    EXPECT_EQ(typeid(*copy), typeid(*vo)) << saved.dump();
    EXPECT_EQ(copy->ToJsonObject().dump(), saved.dump());
    // Collects each item of the record with the item at the same index in the copy. The lists come
    // from two classes, chests and NPCs; for a record of another class this stays empty and the
    // loop over it does nothing.
    std::vector<std::pair<std::shared_ptr<ItemVo>, std::shared_ptr<ItemVo>>> items;
    if (auto chest = std::dynamic_pointer_cast<ChestVo>(vo)) {
      auto copied = std::dynamic_pointer_cast<ChestVo>(copy);
      // Must be fatal, because the loop below indexes both lists with the size of the original.
      ASSERT_EQ(copied->itemVoList.size(), chest->itemVoList.size());
      for (size_t i = 0; i < chest->itemVoList.size(); ++i) {
        items.emplace_back(chest->itemVoList[i], copied->itemVoList[i]);
      }
    }
    if (auto npc = std::dynamic_pointer_cast<NPCActorVo>(vo)) {
      auto copied = std::dynamic_pointer_cast<NPCActorVo>(copy);
      ASSERT_EQ(copied->tradeItemList.size(), npc->tradeItemList.size());
      for (size_t i = 0; i < npc->tradeItemList.size(); ++i) {
        items.emplace_back(npc->tradeItemList[i], copied->tradeItemList[i]);
      }
    }
    for (const auto& [item, copied] : items) {
      EXPECT_NE(item, copied);
      // Changes the item through the original only. If the copy held the same pointer, a count of
      // 2 would now be written as 7 by both, and the comparison after the loop would fail.
      item->num += 5;
    }
    EXPECT_EQ(copy->ToJsonObject().dump(), saved.dump()) << "changing the record changed its copy";
  }
}

// Complements the test on the saved file: the records are built in code with values other than the
// defaults, so a member that is not written or not read back shows up as a difference in the text,
// or in the records it produces.
TEST_F(BuildingStuffVoFactoryTest, PopulatedRecordsOfEveryClassWriteTheSameTextAfterReadingThemBack) {
  std::vector<VoPtr> records;
  // Fills the members that the base class shares and makes them differ by record. The chest is the
  // fourth in the list, so it gets x = 4, "Prefab4" and "R4_1". The fractions -1.25 and 0.5 are
  // exact in binary, so writing them brings in no rounding.
  auto base = [](BuildingStuffVoBasic& vo, float x) {
    vo.posV3 = {x, -1.25f, 0.5f};
    vo.localScaleV3 = {-1.0f, 1.0f, 1.0f};
    vo.prefabID = "Prefab" + std::to_string(static_cast<int>(x));
    vo.UID = "R" + std::to_string(static_cast<int>(x)) + "_1";
  };
  records.push_back(std::make_shared<BuildingStuffVoBasic>());
  auto actor = std::make_shared<ActorVo>();
  actor->blood = 33;
  records.push_back(actor);
  auto cover = std::make_shared<BlackCoverVo>();
  cover->isHide = true;
  records.push_back(cover);
  auto chest = std::make_shared<ChestVo>();
  chest->isRemoved = true;
  chest->isExtraGainChest = true;
  chest->itemVoList = {Stack("Item5001", 2), Stack("Item4001", 1, 60)};
  records.push_back(chest);
  auto door = std::make_shared<DoorStuffVo>();
  door->blood = 70;
  door->isOpen = true;
  records.push_back(door);
  auto light = std::make_shared<LightSwitchVo>();
  light->isOn = true;
  light->isWorking = true;
  records.push_back(light);
  auto mission = std::make_shared<MissionItemVo>();
  mission->metaID = "MissionItem02";
  records.push_back(mission);
  auto npc = std::make_shared<NPCActorVo>();
  npc->npcMetaID = "NPC01";
  npc->isAttackPlayer = true;
  npc->relationship = 25;
  // This member comes from ActorVo and is saved under "actor_a", next to the NPC's own "npc_"
  // keys, so this record covers both levels of the class.
  npc->blood = 90;
  npc->tradeItemList = {Stack("Item1001", 4), Stack("Item3001", 2)};
  records.push_back(npc);
  auto random = std::make_shared<RandomTargetCreateVo>();
  random->targetPrefabID = "NPC02";
  records.push_back(random);
  auto block = std::make_shared<ThrowableBlockVo>();
  block->blood = 12;
  records.push_back(block);

  float x = 1.0f;
  // The postfix increment hands over the old value, so the first record gets 1. It runs after the
  // list is complete, so the numbers follow the order of the push_back calls.
  for (const VoPtr& vo : records) base(*vo, x++);

  zs::test::LogCapture log;
  for (const VoPtr& vo : records) {
    const Json written = vo->ToJsonObject();
    // ReadVo sees nothing but the written JSON, so the "class" entry that the record wrote itself
    // has to lead back to the same type.
    const VoPtr fresh = BuildingStuffVoFactory::ReadVo(written);
    ASSERT_NE(fresh, nullptr) << written.dump();
    EXPECT_EQ(typeid(*fresh), typeid(*vo));
    EXPECT_EQ(fresh->ToJsonObject().dump(), written.dump());
  }
  EXPECT_EQ(log.Count(eng::LogType::Error), 0) << log.Dump();
}

// The keys are those a class adds before the common ones. The five common keys are left out of the
// table and appended by the test.
struct OrderCase {
  const char* code;
  std::vector<std::string> keys;
};

class BuildingStuffVoFactoryOrderTest : public BuildingStuffVoFactoryTest,
                                        public ::testing::WithParamInterface<OrderCase> {};

TEST_P(BuildingStuffVoFactoryOrderTest, SubclassMembersComeFirstAndTheClassCodeLast) {
  // The parameter is const, so the list is copied before it is extended. For code "h" the five
  // keys of the table and the five common ones give ten, from "npc_a" to "class".
  std::vector<std::string> expected = GetParam().keys;
  for (const char* key : {"basic_a", "basic_b", "basic_c", "basic_d", "class"}) expected.emplace_back(key);
  // The result is dereferenced without a check, so the table may hold only codes that the factory
  // knows.
  EXPECT_EQ(KeysOf(BuildingStuffVoFactory::GetVoByClassName(GetParam().code)->ToJsonObject()), expected);
}

// The order is that of writing and not of the alphabet, as "chest_a", "chest_c", "chest_b" shows.
// For "h" the NPC's own members come before "actor_a", which belongs to its base class. Code "a"
// adds nothing and leaves only the common keys.
INSTANTIATE_TEST_SUITE_P(
    Codes, BuildingStuffVoFactoryOrderTest,
    ::testing::Values(OrderCase{"a", {}}, OrderCase{"b", {"actor_a"}}, OrderCase{"c", {"bCover_a"}},
                      OrderCase{"d", {"chest_a", "chest_c", "chest_b"}}, OrderCase{"e", {"dVo_a", "dVo_b"}},
                      OrderCase{"f", {"lightVo_a", "lightVo_b"}}, OrderCase{"g", {"mission_a"}},
                      OrderCase{"h", {"npc_a", "npc_b", "npc_c", "npc_d", "actor_a"}}, OrderCase{"i", {"ranCr_a"}},
                      OrderCase{"j", {"trV_a"}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string("Class_") + info.param.code; });

// The check is a std::function so that a case can hold either a plain lambda on the base class or
// the wrapper that As builds for a derived one.
struct RemovedKeyCase {
  const char* label;
  const char* code;
  const char* key;
  std::function<bool(const BuildingStuffVoBasic&)> expected;
};

class BuildingStuffVoFactoryRemovedKeyTest : public BuildingStuffVoFactoryTest,
                                             public ::testing::WithParamInterface<RemovedKeyCase> {};

TEST_P(BuildingStuffVoFactoryRemovedKeyTest, AMissingMemberTakesItsFallback) {
  Json saved = SavedOf(GetParam().code);
  // erase returns how many keys it removed. A key that the saved record does not have would leave
  // it unchanged, and the test could then pass just because the saved value equals the fallback.
  ASSERT_EQ(saved.erase(GetParam().key), 1u);
  zs::test::LogCapture log;
  const VoPtr vo = BuildingStuffVoFactory::ReadVo(saved);
  ASSERT_NE(vo, nullptr);
  EXPECT_TRUE(GetParam().expected(*vo));
  // A missing member is taken silently, unlike a damaged one, which the bad-value tests expect to
  // be logged.
  EXPECT_EQ(log.Count(eng::LogType::Error), 0) << log.Dump();
}

// Turns a check on a derived class into one on the base class. A record of another class gives
// false, so the test fails and does not crash. T has to be named by the caller, because it cannot
// be deduced from a lambda.
template <class T>
std::function<bool(const BuildingStuffVoBasic&)> As(std::function<bool(const T&)> check) {
  // The check is captured by value, since the returned function is stored in the case table and
  // outlives this call.
  return [check](const BuildingStuffVoBasic& vo) {
    const auto* typed = dynamic_cast<const T*>(&vo);
    return typed != nullptr && check(*typed);
  };
}

// Three fallbacks are not zero, false or empty: a missing scale reads as one, a missing "npc_b" as
// an NPC that attacks the player, and a missing "chest_a" as a removed chest. NpcTradeList and
// NpcBlood also look at a neighbouring member (80 and 12 in the saved record), to show that only
// the erased key falls back.
INSTANTIATE_TEST_SUITE_P(
    Keys, BuildingStuffVoFactoryRemovedKeyTest,
    ::testing::Values(
        RemovedKeyCase{"Position", "a", "basic_a",
                       [](const BuildingStuffVoBasic& vo) { return vo.posV3 == eng::Vector3::zero(); }},
        RemovedKeyCase{"Scale", "f", "basic_b",
                       [](const BuildingStuffVoBasic& vo) { return vo.localScaleV3 == eng::Vector3::one(); }},
        RemovedKeyCase{"PrefabID", "a", "basic_c", [](const BuildingStuffVoBasic& vo) { return vo.prefabID.empty(); }},
        RemovedKeyCase{"UID", "a", "basic_d", [](const BuildingStuffVoBasic& vo) { return vo.UID.empty(); }},
        RemovedKeyCase{"ActorBlood", "b", "actor_a", As<ActorVo>([](const ActorVo& vo) { return vo.blood == 0; })},
        RemovedKeyCase{"NpcId", "h", "npc_a",
                       As<NPCActorVo>([](const NPCActorVo& vo) { return vo.npcMetaID.empty(); })},
        RemovedKeyCase{"NpcHostile", "h", "npc_b",
                       As<NPCActorVo>([](const NPCActorVo& vo) { return vo.isAttackPlayer; })},
        RemovedKeyCase{"NpcRelationship", "h", "npc_c",
                       As<NPCActorVo>([](const NPCActorVo& vo) { return vo.relationship == 0; })},
        RemovedKeyCase{"NpcTradeList", "h", "npc_d",
                       As<NPCActorVo>([](const NPCActorVo& vo) { return vo.tradeItemList.empty() && vo.blood == 80; })},
        RemovedKeyCase{"NpcBlood", "h", "actor_a",
                       As<NPCActorVo>([](const NPCActorVo& vo) { return vo.blood == 0 && vo.relationship == 12; })},
        RemovedKeyCase{"CoverHide", "c", "bCover_a",
                       As<BlackCoverVo>([](const BlackCoverVo& vo) { return !vo.isHide; })},
        RemovedKeyCase{"ChestRemoved", "d", "chest_a", As<ChestVo>([](const ChestVo& vo) { return vo.isRemoved; })},
        RemovedKeyCase{"ChestItems", "d", "chest_b",
                       As<ChestVo>([](const ChestVo& vo) { return vo.itemVoList.empty(); })},
        RemovedKeyCase{"ChestExtra", "d", "chest_c",
                       As<ChestVo>([](const ChestVo& vo) { return !vo.isExtraGainChest; })},
        RemovedKeyCase{"DoorBlood", "e", "dVo_a", As<DoorStuffVo>([](const DoorStuffVo& vo) { return vo.blood == 0; })},
        RemovedKeyCase{"DoorOpen", "e", "dVo_b", As<DoorStuffVo>([](const DoorStuffVo& vo) { return !vo.isOpen; })},
        RemovedKeyCase{"LightOn", "f", "lightVo_a",
                       As<LightSwitchVo>([](const LightSwitchVo& vo) { return !vo.isOn; })},
        RemovedKeyCase{"LightWorking", "f", "lightVo_b",
                       As<LightSwitchVo>([](const LightSwitchVo& vo) { return !vo.isWorking; })},
        RemovedKeyCase{"MissionId", "g", "mission_a",
                       As<MissionItemVo>([](const MissionItemVo& vo) { return vo.metaID.empty(); })},
        RemovedKeyCase{"RandomTarget", "i", "ranCr_a", As<RandomTargetCreateVo>([](const RandomTargetCreateVo& vo) {
                         return vo.targetPrefabID.empty();
                       })},
        RemovedKeyCase{"BlockBlood", "j", "trV_a",
                       As<ThrowableBlockVo>([](const ThrowableBlockVo& vo) { return vo.blood == 0; })}),
    [](const ::testing::TestParamInfo<RemovedKeyCase>& info) { return std::string(info.param.label); });

struct BadRecordCase {
  const char* label;
  const char* json;
  const char* logged;
};

class BuildingStuffVoFactoryBadRecordTest : public BuildingStuffVoFactoryTest,
                                            public ::testing::WithParamInterface<BadRecordCase> {};

TEST_P(BuildingStuffVoFactoryBadRecordTest, ARecordWithoutAUsableClassIsSkippedWithOneLogLine) {
  zs::test::LogCapture log;
  // The text of each case is valid JSON, so the parse succeeds and it is ReadVo that turns the
  // record down, with a null result and no exception.
  EXPECT_EQ(BuildingStuffVoFactory::ReadVo(Json::parse(GetParam().json)), nullptr);
  EXPECT_EQ(log.Count(eng::LogType::Error), 1) << log.Dump();
  EXPECT_TRUE(log.Contains(eng::LogType::Error, GetParam().logged)) << log.Dump();
}

// A missing code is handled like an empty one and gives the same message with nothing after the
// colon. A code of the wrong type and a record that is no object have messages of their own.
INSTANTIATE_TEST_SUITE_P(
    Records, BuildingStuffVoFactoryBadRecordTest,
    ::testing::Values(BadRecordCase{"UnknownCode", R"({"actor_a": 5, "class": "k"})",
                                    "Can't find building stuff vo by name: k"},
                      BadRecordCase{"EmptyCode", R"({"class": ""})", "Can't find building stuff vo by name: "},
                      BadRecordCase{"MissingCode", R"({"actor_a": 5})", "Can't find building stuff vo by name: "},
                      BadRecordCase{"CodeNotAText", R"({"class": 2})", "class code that is not a text"},
                      BadRecordCase{"NotAnObject", R"([1, 2])", "not an object"}),
    [](const ::testing::TestParamInfo<BadRecordCase>& info) { return std::string(info.param.label); });

// Each JSON text holds one damaged member and leaves out most of the others, whose fallbacks are
// silent. That is why the test can demand exactly one error line.
struct BadValueCase {
  const char* label;
  const char* json;
  std::function<bool(const BuildingStuffVoBasic&)> expected;
  const char* logged;
};

class BuildingStuffVoFactoryBadValueTest : public BuildingStuffVoFactoryTest,
                                           public ::testing::WithParamInterface<BadValueCase> {};

TEST_P(BuildingStuffVoFactoryBadValueTest, ADamagedMemberTakesTheFallbackAndIsLogged) {
  zs::test::LogCapture log;
  const VoPtr vo = BuildingStuffVoFactory::ReadVo(Json::parse(GetParam().json));
  ASSERT_NE(vo, nullptr);
  EXPECT_TRUE(GetParam().expected(*vo));
  EXPECT_EQ(log.Count(eng::LogType::Error), 1) << log.Dump();
  EXPECT_TRUE(log.Contains(eng::LogType::Error, GetParam().logged)) << log.Dump();
}

// Damage is contained as narrowly as possible. In {"x": "1", "y": 2} only x falls back, z is
// missing, and y is kept, which gives (0, 2, 0). In a trade list of a text and an object only the
// text is skipped, so one item remains. A chest item with count -2 stays in the list with count 0.
// A scale that is an array has no usable part, so the whole vector becomes one.
INSTANTIATE_TEST_SUITE_P(
    Values, BuildingStuffVoFactoryBadValueTest,
    ::testing::Values(
        BadValueCase{"NegativeActorBlood", R"({"actor_a": -5, "class": "b"})",
                     As<ActorVo>([](const ActorVo& vo) { return vo.blood == 0; }), R"(ActorVo "actor_a")"},
        BadValueCase{"NegativeRelationship", R"({"npc_c": -3, "class": "h"})",
                     As<NPCActorVo>([](const NPCActorVo& vo) { return vo.relationship == 0; }),
                     R"(NPCActorVo "npc_c")"},
        BadValueCase{"HostileAsText", R"({"npc_b": "no", "class": "h"})",
                     As<NPCActorVo>([](const NPCActorVo& vo) { return vo.isAttackPlayer; }), R"(NPCActorVo "npc_b")"},
        BadValueCase{"TradeListNotAnArray", R"({"npc_d": {}, "class": "h"})",
                     As<NPCActorVo>([](const NPCActorVo& vo) { return vo.tradeItemList.empty(); }),
                     R"(NPCActorVo "npc_d")"},
        BadValueCase{"TradeElementNotAnObject", R"({"npc_d": ["Item1001", {"a": "Item1001", "b": 2}], "class": "h"})",
                     As<NPCActorVo>([](const NPCActorVo& vo) { return vo.tradeItemList.size() == 1; }),
                     R"(NPCActorVo "npc_d")"},
        BadValueCase{"ChestItemsNotAnArray", R"({"chest_b": 3, "class": "d"})",
                     As<ChestVo>([](const ChestVo& vo) { return vo.itemVoList.empty(); }), R"(ChestVo "chest_b")"},
        BadValueCase{"ChestNegativeCount", R"({"chest_b": [{"a": "Item5001", "b": -2}], "class": "d"})",
                     As<ChestVo>([](const ChestVo& vo) { return vo.itemVoList.at(0)->num == 0; }), R"(ItemVo "b")"},
        BadValueCase{"DoorOpenAsNumber", R"({"dVo_b": 1, "class": "e"})",
                     As<DoorStuffVo>([](const DoorStuffVo& vo) { return !vo.isOpen; }), R"(DoorStuffVo "dVo_b")"},
        BadValueCase{"MissionIdAsNumber", R"({"mission_a": 1, "class": "g"})",
                     As<MissionItemVo>([](const MissionItemVo& vo) { return vo.metaID.empty(); }),
                     R"(MissionItemVo "mission_a")"},
        BadValueCase{"ScaleNotAnObject", R"({"basic_b": [2, 2], "class": "a"})",
                     [](const BuildingStuffVoBasic& vo) { return vo.localScaleV3 == eng::Vector3::one(); },
                     R"(BuildingStuffVoBasic "basic_b")"},
        BadValueCase{"PositionComponentAsText", R"({"basic_a": {"x": "1", "y": 2}, "class": "a"})",
                     [](const BuildingStuffVoBasic& vo) { return vo.posV3 == eng::Vector3(0.0f, 2.0f, 0.0f); },
                     R"(BuildingStuffVoBasic.basic_a "x")"},
        BadValueCase{"UidAsNumber", R"({"basic_d": 12, "class": "a"})",
                     [](const BuildingStuffVoBasic& vo) { return vo.UID.empty(); },
                     R"(BuildingStuffVoBasic "basic_d")"}),
    [](const ::testing::TestParamInfo<BadValueCase>& info) { return std::string(info.param.label); });

TEST_F(BuildingStuffVoFactoryTest, ABrokenDoorKeepsItsNegativeStrengthWithoutALogLine) {
  // A door's strength goes below 0 when the last hit was larger than what was left.
  zs::test::LogCapture log;
  const auto door = std::dynamic_pointer_cast<DoorStuffVo>(BuildingStuffVoFactory::ReadVo(SavedOf("e")));
  ASSERT_NE(door, nullptr);
  // The saved number comes through unchanged, whereas an actor's -5 under "actor_a" counts as
  // damage and reads as 0. The two kinds of blood must not share one range check.
  EXPECT_EQ(door->blood, -15);
  EXPECT_EQ(log.Count(eng::LogType::Error), 0);
}

TEST_F(BuildingStuffVoFactoryTest, ReadingRecordsMovesTheItemIdsPastTheLoadedOnes) {
  // The records are dropped at once. What counts is the effect of reading on the shared QFUUID
  // instance.
  for (const Json& saved : AllSaved()) BuildingStuffVoFactory::ReadVo(saved);
  // Loaded items keep their saved ids, so an id given out later has to lie above them, or two
  // items would have the same one.
  EXPECT_GT(QFUUID::instance().GetIntUID(), 82);
}

}  // namespace
