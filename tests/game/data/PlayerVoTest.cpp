/*
 * Checks that a player record survives being turned into JSON text and read back, and that damaged
 * or incomplete JSON still gives a usable record. The tests fill the fixture's player or start
 * from a saved JSON fixture, pass it through ToJsonObject and FromJsonObject, and compare text,
 * slots and log lines. Slots are saved as links from a slot index to a stack's uid, so much of the
 * code is about loaded slots pointing at the right stack in the bag. Reading appends to lists,
 * which is why most tests load into a fresh record.
 */
#include "game/data/records/PlayerVo.h"

#include "game/data/records/ItemVo.h"
#include "tests/game/data/PlayerRecordTest.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

// Saving and loading the player record; the bag, slot and buff rules are in
// PlayerVoBagTest.cpp.
namespace {

using Json = nlohmann::ordered_json;

class PlayerVoTest : public PlayerRecordTest {
 protected:
  // A record with every member in use: stats, five stacks, slots in all three
  // arrays (not at index 0 only), a selected weapon and two buffs.
  void Populate() {
    // The tests below accept -1, meaning no weapon, and treat 3 as out of range, so 2 is the
    // highest slot index that can be selected.
    player.selectWeaponIndex = 2;
    player.property.baseMaxBlood = 200;
    player.property.currentBlood = 150;
    player.property.maxBlood = 220;
    player.property.maxWeight = 130;
    const auto food = PutInBag("Item5001", 10, 0);
    const auto gun = PutInBag("Item4001", 1, 88);
    const auto knife = PutInBag("Item4002", 1, 3);
    const auto hat = PutInBag("Item2001", 1, 0);
    PutInBag("Item1001", 25, 0);
    // The slots below are filled by plain assignment, which does not touch the stack, so the worn
    // flag has to be set here.
    for (const auto& worn : {food, gun, knife, hat}) worn->SetIsWear(true);
    // Slot 1 stays empty between two filled ones. A writer that numbered links by their position
    // in the output would give 0 and 1 here instead of 0 and 2.
    player.weaponList[2] = gun;
    player.weaponList[0] = knife;
    player.useableItemList[3] = food;
    player.equipmentList[0] = hat;
    player.buffVoList.emplace_back("Buff001", 30000, 7200);
    player.buffVoList.emplace_back("Buff002");
  }

  // Loads into a new record each time, because FromJsonObject appends to the bag and buff lists
  // instead of replacing them.
  static PlayerVo Read(const Json& json) {
    PlayerVo read;
    read.FromJsonObject(json);
    return read;
  }

  // Works because ordered_json iterates in insertion order. The default nlohmann::json sorts its
  // keys and would hide a change in writing order.
  static std::vector<std::string> Keys(const Json& json) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    return keys;
  }
};

TEST_F(PlayerVoTest, PopulatedRoundTripGivesIdenticalText) {
  Populate();
  const std::string first = player.ToJsonObject().dump();
  const PlayerVo read = Read(Json::parse(first));
  EXPECT_EQ(read.ToJsonObject().dump(), first);
  // A list that was never written would be absent from both texts and they would still match, so
  // the sizes are checked separately.
  EXPECT_EQ(read.bagList.size(), 5u);
  EXPECT_EQ(read.buffVoList.size(), 2u);
}

TEST_F(PlayerVoTest, MembersAreWrittenInTheirFixedOrder) {
  Populate();
  const Json json = player.ToJsonObject();
  // The order is not alphabetical: the buffs under "g" come right after the bag "c" and before the
  // three link lists "d", "e" and "f".
  EXPECT_EQ(Keys(json), (std::vector<std::string>{"a", "b", "c", "g", "d", "e", "f"}));
  // A link is an object with the slot index in "a" and the stack's uid in "b". The expected text
  // takes the uid from the live stack, so it does not depend on how many stacks were made before.
  EXPECT_EQ(json["d"].dump(), R"([{"a":0,"b":)" + std::to_string(player.equipmentList[0]->uid) + "}]");
  EXPECT_EQ(json["f"].dump(), R"([{"a":0,"b":)" + std::to_string(player.weaponList[0]->uid) + R"(},{"a":2,"b":)" +
                                  std::to_string(player.weaponList[2]->uid) + "}]")
      << "one link per filled slot, in slot order";
}

TEST_F(PlayerVoTest, FreshRecordWritesEmptyListsAndNoWeapon) {
  // Empty lists are written as [] and not left out, and -1 stands for no selected weapon. The
  // stats must equal those of a default PlayerProperty.
  EXPECT_EQ(player.ToJsonObject().dump(),
            R"({"a":-1,"b":)" + PlayerProperty().ToJsonObject().dump() + R"(,"c":[],"g":[],"d":[],"e":[],"f":[]})");
}

TEST_F(PlayerVoTest, SavedFileLoadsSlotsAsTheBagStacksThemselvesAndWritesBackTheSameText) {
  const Json saved = Json::parse(ReadFixture("PlayerVo.json"));
  // An empty log shows that no value needed a fallback, which the damage tests rely on when they
  // expect exactly one line from the same fixture.
  zs::test::LogCapture log;
  const PlayerVo read = Read(saved);
  EXPECT_TRUE(log.lines().empty()) << log.Dump();

  EXPECT_EQ(read.selectWeaponIndex, 1);
  EXPECT_EQ(read.property.baseAttackPercent, 110);
  ASSERT_EQ(read.bagList.size(), 5u);
  ASSERT_NE(read.weaponList[1], nullptr);
  EXPECT_EQ(read.weaponList[1], read.bagList[1]) << "slot 1 holds the bag stack of uid 57, not a copy";
  EXPECT_EQ(read.weaponList[1]->uid, 57);
  // Bag position and slot index are unrelated: the stack at bag index 3 is in equipment slot 0,
  // and the one at bag index 0 is in quick-use slot 2. The uid alone joins them.
  EXPECT_EQ(read.equipmentList[0], read.bagList[3]);
  EXPECT_EQ(read.useableItemList[2], read.bagList[0]);
  EXPECT_EQ(read.weaponList[0], nullptr);
  EXPECT_EQ(read.weaponList[2], nullptr);
  ASSERT_EQ(read.buffVoList.size(), 2u);
  EXPECT_EQ(read.buffVoList[0].finishTime, 30000);

  // Both sides are dumped without indentation, so the layout of the fixture does not matter, but
  // key order and number form do.
  EXPECT_EQ(read.ToJsonObject().dump(), saved.dump());
}

TEST_F(PlayerVoTest, OnlyValidStacksAreSavedAndTheirSlotsAreNotLinked) {
  const auto empty = PutInBag("Item1001", 0, 0);
  // A durability of -1 makes a stack invalid, while the stack kept below is saved with durability
  // 0.
  const auto broken = PutInBag("Item4001", 1, -1);
  const auto nameless = PutInBag("", 4, 0);
  const auto kept = PutInBag("Item4002", 1, 0);
  player.weaponList[0] = broken;
  player.weaponList[1] = kept;
  player.useableItemList[0] = empty;
  player.equipmentList[1] = nameless;
  const Json json = player.ToJsonObject();
  // This has to be an ASSERT, since the next line indexes element 0 and operator[] on a const JSON
  // array does not check its bounds.
  ASSERT_EQ(json["c"].size(), 1u);
  EXPECT_EQ(json["c"][0]["d"], kept->uid);
  // The stack in slot 0 is dropped, yet the remaining link still says slot 1. Skipped links do not
  // shift the later ones.
  EXPECT_EQ(json["f"].dump(), R"([{"a":1,"b":)" + std::to_string(kept->uid) + "}]");
  EXPECT_TRUE(json["e"].empty());
  EXPECT_TRUE(json["d"].empty());
}

// One top-level key to erase from the fixture, and the check of what the record holds after
// loading without it.
struct RemovedKey {
  const char* key;
  std::function<void(const PlayerVo&)> check;
};

class PlayerVoRemovedKeyTest : public PlayerVoTest, public ::testing::WithParamInterface<RemovedKey> {};

TEST_P(PlayerVoRemovedKeyTest, MissingKeyLeavesTheConstructorsValue) {
  Json json = Json::parse(ReadFixture("PlayerVo.json"));
  json.erase(GetParam().key);
  // Log lines are not counted in this test. Without "c", for example, the links in "d", "e" and
  // "f" name uids that no stack has, and that is logged as an error.
  zs::test::LogCapture quiet;
  GetParam().check(Read(json));
}

INSTANTIATE_TEST_SUITE_P(
    EveryKey, PlayerVoRemovedKeyTest,
    ::testing::Values(RemovedKey{"a", [](const PlayerVo& p) { EXPECT_EQ(p.selectWeaponIndex, -1); }},
                      RemovedKey{"b",
                                 [](const PlayerVo& p) {
                                   EXPECT_EQ(p.property.ToJsonObject(), PlayerProperty().ToJsonObject());
                                   // Losing the stats must not stop the rest from loading, so all
                                   // five stacks are still expected.
                                   EXPECT_EQ(p.bagList.size(), 5u);
                                 }},
                      RemovedKey{"c",
                                 [](const PlayerVo& p) {
                                   // The links are still present in the JSON, but with no stacks
                                   // to find by uid the slots stay null.
                                   EXPECT_TRUE(p.bagList.empty());
                                   EXPECT_EQ(p.weaponList[1], nullptr) << "a link needs its bag stack";
                                   EXPECT_EQ(p.equipmentList[0], nullptr);
                                 }},
                      RemovedKey{"g",
                                 [](const PlayerVo& p) {
                                   EXPECT_TRUE(p.buffVoList.empty());
                                   // Buffs take no part in linking, so the weapon slot is filled
                                   // as usual.
                                   EXPECT_NE(p.weaponList[1], nullptr);
                                 }},
                      RemovedKey{"d",
                                 [](const PlayerVo& p) {
                                   EXPECT_EQ(p.equipmentList[0], nullptr);
                                   // The three link lists are read independently: losing one
                                   // empties its own slots and leaves the others filled.
                                   EXPECT_NE(p.useableItemList[2], nullptr);
                                 }},
                      RemovedKey{"e",
                                 [](const PlayerVo& p) {
                                   EXPECT_EQ(p.useableItemList[2], nullptr);
                                   EXPECT_NE(p.weaponList[1], nullptr);
                                 }},
                      RemovedKey{"f",
                                 [](const PlayerVo& p) {
                                   EXPECT_EQ(p.weaponList[1], nullptr);
                                   // The index is checked against the range of slots, not against
                                   // whether the slot is filled, so 1 stays selected although slot
                                   // 1 is now empty.
                                   EXPECT_EQ(p.selectWeaponIndex, 1) << "the selection is read as it stands";
                                 }}),
    [](const ::testing::TestParamInfo<RemovedKey>& info) { return std::string("key_") + info.param.key; });

// One way to damage the fixture and the state expected afterwards. The label becomes the test
// name, so it must be unique and hold just letters, digits and underscores.
struct Damage {
  const char* label;
  std::function<void(Json&)> damage;
  std::function<void(const PlayerVo&)> check;
};

class PlayerVoBadValueTest : public PlayerVoTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(PlayerVoBadValueTest, BadValueTakesTheFallbackWithOneLogLine) {
  Json json = Json::parse(ReadFixture("PlayerVo.json"));
  GetParam().damage(json);
  zs::test::LogCapture log;
  const PlayerVo read = Read(json);
  // One error and one line in total means that the damage is reported once, with no warning or
  // follow-up message beside it.
  EXPECT_EQ(log.Count(eng::LogType::Error), 1) << log.Dump();
  EXPECT_EQ(log.lines().size(), 1u) << log.Dump();
  GetParam().check(read);
}

// A bad value costs as little as possible. A stack with count -25 stays in the bag with count 0,
// while one that is no object is dropped, leaving 4 of 5. Stats that are no object fall back to
// the default attack percent of 100 instead of the saved 110, and a single negative stat reads as
// 0 by itself.
INSTANTIATE_TEST_SUITE_P(
    Damaged, PlayerVoBadValueTest,
    ::testing::Values(
        Damage{"SelectedWeaponPastTheSlots", [](Json& j) { j["a"] = 3; },
               [](const PlayerVo& p) { EXPECT_EQ(p.selectWeaponIndex, -1); }},
        Damage{"SelectedWeaponBelowNone", [](Json& j) { j["a"] = -2; },
               [](const PlayerVo& p) { EXPECT_EQ(p.selectWeaponIndex, -1); }},
        Damage{"WeaponLinkPastTheSlots", [](Json& j) { j["f"][0]["a"] = 3; },
               [](const PlayerVo& p) {
                 // Going through all slots shows that the link with index 3 was dropped and not
                 // clamped into the last slot.
                 for (const auto& slot : p.weaponList) EXPECT_EQ(slot, nullptr);
               }},
        Damage{"QuickUseLinkPastTheSlots", [](Json& j) { j["e"][0]["a"] = 4; },
               [](const PlayerVo& p) {
                 for (const auto& slot : p.useableItemList) EXPECT_EQ(slot, nullptr);
               }},
        Damage{"NegativeEquipmentLink", [](Json& j) { j["d"][0]["a"] = -1; },
               [](const PlayerVo& p) {
                 for (const auto& slot : p.equipmentList) EXPECT_EQ(slot, nullptr);
               }},
        Damage{"LinkToAUidNotInTheBag", [](Json& j) { j["f"][0]["b"] = 99; },
               [](const PlayerVo& p) { EXPECT_EQ(p.weaponList[1], nullptr); }},
        Damage{"LinkThatIsNoObject", [](Json& j) { j["f"][0] = 57; },
               [](const PlayerVo& p) { EXPECT_EQ(p.weaponList[1], nullptr); }},
        Damage{"LinksThatAreNoArray", [](Json& j) { j["e"] = Json::object(); },
               [](const PlayerVo& p) { EXPECT_EQ(p.useableItemList[2], nullptr); }},
        Damage{"StackWithANegativeCount", [](Json& j) { j["c"][4]["b"] = -25; },
               [](const PlayerVo& p) { EXPECT_EQ(p.bagList[4]->num, 0); }},
        Damage{"StackThatIsNoObject", [](Json& j) { j["c"][4] = "Item1001"; },
               [](const PlayerVo& p) { EXPECT_EQ(p.bagList.size(), 4u); }},
        Damage{"BuffThatIsNoObject", [](Json& j) { j["g"][1] = nullptr; },
               [](const PlayerVo& p) { EXPECT_EQ(p.buffVoList.size(), 1u); }},
        Damage{"StatsThatAreNoObject", [](Json& j) { j["b"] = 5; },
               [](const PlayerVo& p) { EXPECT_EQ(p.property.baseAttackPercent, 100); }},
        Damage{"NegativeStat", [](Json& j) { j["b"]["f"] = -180; },
               [](const PlayerVo& p) { EXPECT_EQ(p.property.currentBlood, 0); }}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.label); });

TEST_F(PlayerVoTest, LinkWithoutMembersReadsAsSlotZeroOfUidZero) {
  Json json = Json::parse(ReadFixture("PlayerVo.json"));
  json["c"][1]["d"] = 0;  // a damaged uid: the stack gets a fresh one
  // Missing members read as 0, so this link asks for uid 0 in slot 0. Had the stack above kept its
  // uid 0, the link would have matched it.
  json["f"] = Json::parse("[{}]");
  zs::test::LogCapture log;
  const PlayerVo read = Read(json);
  EXPECT_EQ(read.weaponList[0], nullptr) << "no stack has uid 0";
  // One error is for the stack's uid of 0 and one for the link that finds no stack.
  EXPECT_EQ(log.Count(eng::LogType::Error), 2) << log.Dump();
}

TEST_F(PlayerVoTest, TwoStacksOfOneUidAreToldApartAndTheLinkKeepsTheFirst) {
  Json json = Json::parse(ReadFixture("PlayerVo.json"));
  // The stack at index 1 already has uid 57, so two stacks now claim the uid that the weapon link
  // names. The earlier one keeps it and the later one gets a new uid, so the link still leads to
  // index 1.
  json["c"][2]["d"] = 57;  // older saves could repeat a uid
  zs::test::LogCapture log;
  const PlayerVo read = Read(json);
  EXPECT_EQ(log.Count(eng::LogType::Error), 1) << log.Dump();
  std::set<int> uids;
  for (const auto& vo : read.bagList) EXPECT_TRUE(uids.insert(vo->uid).second) << "uid " << vo->uid << " twice";
  EXPECT_EQ(read.bagList[1]->uid, 57);
  EXPECT_EQ(read.weaponList[1], read.bagList[1]);
}

TEST_F(PlayerVoTest, IdsAfterReloadNeverCollide) {
  // The first process made and dropped two stacks before these, so the
  // carried stacks' uids (3 and 4) lie above the number of stacks a reload
  // constructs: the new stacks after it would be given 3 and 4 again.
  for (int i = 0; i < 2; ++i) (void)ItemVo::GetNewOne("Item1001");
  player.AddItemVoNumInBag("Item4001", 1, 50);
  player.AddItemVoNumInBag("Item5001", 3, 0);
  player.weaponList[0] = player.bagList[0];
  // Kept as text, so that nothing but the saved JSON passes from the first process to the second.
  const std::string saved = player.ToJsonObject().dump();

  NewProcess();
  {
    zs::test::LogCapture quiet;
    MetaItemConfig::instance().Initialize(ReadFixture("PlayerItemConfig.json"));
  }
  PlayerVo loaded = Read(Json::parse(saved));
  ASSERT_EQ(loaded.bagList.size(), 2u);
  // Same item and durability as the loaded weapon, yet it is expected to become a stack of its own
  // with its own uid.
  loaded.AddItemVoNumInBag("Item4001", 1, 50);
  loaded.AddItemVoNumInBag("Item4002", 1, 3);
  // This stack is not put in the bag, so its uid must differ from those in the bag without the
  // player record knowing about it.
  const auto chestStack = ItemVo::GetNewOne("Item1001");

  std::set<int> uids{chestStack->uid};
  for (const auto& vo : loaded.bagList) EXPECT_TRUE(uids.insert(vo->uid).second) << "uid " << vo->uid << " twice";
  // Two loaded stacks, two added to the bag and one outside it make 5. A merge of the two Item4001
  // stacks would leave 4.
  EXPECT_EQ(uids.size(), 5u);

  // The slot still finds the loaded weapon, not a newcomer of the same uid.
  const PlayerVo again = Read(loaded.ToJsonObject());
  ASSERT_NE(again.weaponList[0], nullptr);
  EXPECT_EQ(again.weaponList[0]->metaID, "Item4001");
  EXPECT_EQ(again.weaponList[0]->durability, 50);
  // The newcomer Item4001 also has durability 50, so item and durability cannot tell the two apart
  // and the uid has to be compared as well.
  EXPECT_EQ(again.weaponList[0]->uid, loaded.bagList[0]->uid);
}

TEST_F(PlayerVoTest, ListReadersAppendToWhatTheRecordHolds) {
  const auto before = PutInBag("Item1001", 2, 0);
  player.buffVoList.emplace_back("Buff004");
  player.FromJsonObject(Json::parse(ReadFixture("PlayerVo.json")));
  // One stack held before plus five from the fixture gives 6, and likewise one buff plus two gives
  // 3. Code that wants to replace a record's contents must read into a new one.
  ASSERT_EQ(player.bagList.size(), 6u);
  EXPECT_EQ(player.bagList[0], before);
  ASSERT_EQ(player.buffVoList.size(), 3u);
  EXPECT_EQ(player.buffVoList[0].buffID, "Buff004");
}

}  // namespace
