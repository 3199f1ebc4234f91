/*
 * Checks how a run record is written to JSON, read back, and asked for item costs, talk history,
 * workshop levels and garden plots. Populated() supplies a filled record, and Read() loads JSON
 * into a newly built one, so a test can save, change one key and look at the result. Two parameter
 * tables use that path: one removes each saved key in turn, the other puts damaged values in, and
 * they differ in whether an error must be logged. The item rules need LoadItemTable() before the
 * first lookup, and a LogCapture or BusCounter must exist before the call it observes.
 */
#include "game/data/records/GameVo.h"

#include "game/data/records/ChestVo.h"
#include "game/framework/NotifyConfig.h"
#include "tests/game/data/RunMapRecordTest.h"

#include <functional>
#include <string>

namespace {

using namespace run_map_test;

// The parameterised fixtures below inherit from this one, so they share the same filled record and
// the same loading path.
class GameVoTest : public RunMapRecordTest {
 protected:
  // Every field a different value, so a swapped key shows.
  static GameVo Populated() {
    GameVo vo;
    vo.bedWorkshopLevel = 1;
    vo.foodWorkshopLevel = 2;
    vo.toolWorkshopLevel = 3;
    // The multipliers are all exact binary fractions, so they pass through JSON and back without
    // rounding and can be compared with EXPECT_EQ.
    vo.energyCostPercent = 0.5f;
    vo.hungryCostPercent = 0.75f;
    vo.weaponSubTypeCostPercent = 1.25f;
    vo.equipSubTypeCostPercent = 1.5f;
    vo.foodSubTypeCostPercent = 1.75f;
    vo.materialTypeCostPercent = 2.0f;
    vo.skillSearchChestExtraGainPercent = 11;
    vo.skillToolWorkShopDoublePercent = 12;
    vo.skillFoodWorkShopDoublePercent = 13;
    vo.skillEatExtraGainPercent = 14;
    vo.skillCriticalRate = 15;
    vo.isValidData = true;
    vo.playerCharacterType = 2;
    vo.rebornTime = 4;
    vo.npcDeadNum = 5;
    vo.playIADRewardTime = 6;
    vo.isFirstTimeGame = true;
    // 90061 = 86400 + 3600 + 60 + 1, which gives day 1, hour 1, minute 1. A mix-up of the units
    // would therefore still need the second count itself to be right.
    vo.date.secondFromStart = 90061;
    vo.date.Recalculate();
    vo.switchVo.SetSwitch(1);
    vo.switchVo.SetSwitch(7);
    vo.storageBox->UID = "storage";
    vo.storageBox->isExtraGainChest = true;
    // The third argument ends up as the durability: the round trip test reads 60 back from the
    // second stack.
    vo.storageBox->itemVoList = {Stack("Item1001", 8, 0), Stack("Item4001", 1, 60)};
    vo.alreadyUsedNpcIDList = {"NPC03", "NPC07"};
    BuyShopItemTimeVo bought;
    bought.shopMetaID = "ShopItem004";
    bought.num = 3;
    vo.buyShopItemTimeVoList.push_back(bought);
    TalkHistoryVo talk;
    talk.type = TalkHistoryVo::TYPE_MISSION_ITEM;
    talk.time = 30000;
    talk.metaID = "Mission02";
    vo.talkHistoryVoList.push_back(talk);
    auto plot = GardenVo::GetNewOne(2);
    plot->isAlreadyFixed = true;
    plot->isDuringUse = true;
    plot->finishTime = 99000;
    plot->fruitMetaID = "Item5001";
    vo.gardenVoList.push_back(plot);
    return vo;
  }

  // Starts from a new GameVo because loading merges into what is there: absent nested records keep
  // the constructor's values and lists are appended to. Loading into a used record would mix old
  // and new content.
  static GameVo Read(const Json& json) {
    GameVo vo;
    vo.FromJsonObject(json);
    return vo;
  }
};

// Comparing the two texts covers each key that is written, without naming it. A member that the
// writer leaves out would not show in that comparison, so some members are also checked by value.
TEST_F(GameVoTest, PopulatedRecordRoundTripsToIdenticalText) {
  zs::test::LogCapture log;
  const Json first = Populated().ToJsonObject();
  const GameVo back = Read(first);
  EXPECT_EQ(back.ToJsonObject().dump(), first.dump());
  EXPECT_EQ(log.Count(eng::LogType::Error), 0) << log.Dump();

  // The saved clock holds just the second count, so these three can be right only if loading works
  // them out again from 90061.
  EXPECT_EQ(back.date.day, 1);
  EXPECT_EQ(back.date.hour, 1);
  EXPECT_EQ(back.date.min, 1);
  EXPECT_TRUE(back.switchVo.HasSwitch(7));
  ASSERT_EQ(back.storageBox->itemVoList.size(), 2u);
  EXPECT_EQ(back.storageBox->itemVoList[1]->durability, 60);
  ASSERT_EQ(back.gardenVoList.size(), 1u);
  EXPECT_EQ(back.gardenVoList[0]->fruitMetaID, "Item5001");
}

TEST_F(GameVoTest, WritesMembersInTheSavedOrder) {
  const Json json = Populated().ToJsonObject();
  // The order matters as well as the set: a1 to a6 stand between q and r, not after a. A new
  // member has to be added here at its exact place.
  const std::vector<std::string> expected = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l",
                                             "m", "n", "o", "p", "q", "a1", "a2", "a3", "a4", "a5", "a6",
                                             "r", "s", "t", "u"};
  EXPECT_EQ(Keys(json), expected);
  // Day, hour and minute are derived values and stay out of the saved clock.
  EXPECT_EQ(json["o"].dump(), R"({"a":90061})");
  EXPECT_EQ(json["q"]["class"], "d");
}

// In memory the list holds plain strings, but each one is saved wrapped in an object under "a". An
// empty list still writes its key, as [], instead of leaving it out.
TEST_F(GameVoTest, UsedNpcIdsAreSavedAsObjectsAndLoadInOrder) {
  GameVo vo;
  vo.alreadyUsedNpcIDList = {"NPC03", "NPC07"};
  const Json json = vo.ToJsonObject();
  EXPECT_EQ(json["r"].dump(), R"([{"a":"NPC03"},{"a":"NPC07"}])");
  EXPECT_EQ(Read(json).alreadyUsedNpcIDList, (std::vector<std::string>{"NPC03", "NPC07"}));
  EXPECT_EQ(GameVo().ToJsonObject()["r"].dump(), "[]");
}

// The getter returns double so that integers, flags, floats and list sizes fit one table; the
// small values used here convert exactly.
struct FallbackCase {
  const char* key;
  std::function<double(const GameVo&)> field;
  double expected;
};

class GameVoFallbackTest : public GameVoTest, public ::testing::WithParamInterface<FallbackCase> {};

// Populated() holds a value other than the fallback for each key, so a passing case shows that the
// erased key was the one feeding that member. A missing key must be silent, unlike the damaged
// values further down.
TEST_P(GameVoFallbackTest, RemovedKeyGivesTheFallback) {
  Json json = Populated().ToJsonObject();
  json.erase(GetParam().key);
  zs::test::LogCapture log;
  EXPECT_EQ(GetParam().field(Read(json)), GetParam().expected);
  EXPECT_EQ(log.Count(eng::LogType::Error), 0) << log.Dump();
}

// Each of the 27 saved keys has a row. Multipliers fall back to 1, so a record without them
// charges the normal cost, while 0 would make things free; levels, counts, flags and list sizes
// fall back to 0. The last argument builds test names such as key_a1, which gtest requires to be
// unique and free of punctuation.
INSTANTIATE_TEST_SUITE_P(
    Keys, GameVoFallbackTest,
    ::testing::Values(
        FallbackCase{"a", [](const GameVo& v) { return v.bedWorkshopLevel; }, 0},
        FallbackCase{"b", [](const GameVo& v) { return v.foodWorkshopLevel; }, 0},
        FallbackCase{"c", [](const GameVo& v) { return v.toolWorkshopLevel; }, 0},
        FallbackCase{"d", [](const GameVo& v) { return v.energyCostPercent; }, 1},
        FallbackCase{"e", [](const GameVo& v) { return v.hungryCostPercent; }, 1},
        FallbackCase{"f", [](const GameVo& v) { return v.weaponSubTypeCostPercent; }, 1},
        FallbackCase{"g", [](const GameVo& v) { return v.equipSubTypeCostPercent; }, 1},
        FallbackCase{"h", [](const GameVo& v) { return v.foodSubTypeCostPercent; }, 1},
        FallbackCase{"i", [](const GameVo& v) { return v.materialTypeCostPercent; }, 1},
        FallbackCase{"j", [](const GameVo& v) { return v.isValidData; }, 0},
        FallbackCase{"k", [](const GameVo& v) { return v.playerCharacterType; }, 0},
        FallbackCase{"l", [](const GameVo& v) { return v.rebornTime; }, 0},
        FallbackCase{"m", [](const GameVo& v) { return v.npcDeadNum; }, 0},
        FallbackCase{"n", [](const GameVo& v) { return v.playIADRewardTime; }, 0},
        // Nested records missing: the constructor's values stay.
        FallbackCase{"o", [](const GameVo& v) { return v.date.secondFromStart; }, 0},
        FallbackCase{"p", [](const GameVo& v) { return v.switchVo.switchTarget; }, 0},
        FallbackCase{"q", [](const GameVo& v) { return v.storageBox->itemVoList.size(); }, 0},
        FallbackCase{"a1", [](const GameVo& v) { return v.skillSearchChestExtraGainPercent; }, 0},
        FallbackCase{"a2", [](const GameVo& v) { return v.skillToolWorkShopDoublePercent; }, 0},
        FallbackCase{"a3", [](const GameVo& v) { return v.skillFoodWorkShopDoublePercent; }, 0},
        FallbackCase{"a4", [](const GameVo& v) { return v.skillEatExtraGainPercent; }, 0},
        FallbackCase{"a5", [](const GameVo& v) { return v.skillCriticalRate; }, 0},
        FallbackCase{"a6", [](const GameVo& v) { return v.isFirstTimeGame; }, 0},
        FallbackCase{"r", [](const GameVo& v) { return v.alreadyUsedNpcIDList.size(); }, 0},
        FallbackCase{"s", [](const GameVo& v) { return v.buyShopItemTimeVoList.size(); }, 0},
        FallbackCase{"t", [](const GameVo& v) { return v.talkHistoryVoList.size(); }, 0},
        FallbackCase{"u", [](const GameVo& v) { return v.gardenVoList.size(); }, 0}),
    [](const ::testing::TestParamInfo<FallbackCase>& info) { return std::string("key_") + info.param.key; });

// With no "q" at all the chest reader never runs, so the box stays as constructed and unsearched.
// A "q" that lacks "chest_a" gives the opposite result, as the last test in this group of GameVo
// tests shows.
TEST_F(GameVoTest, MissingStorageBoxKeepsTheConstructorsUnsearchedChest) {
  Json json = Populated().ToJsonObject();
  json.erase("q");
  const GameVo vo = Read(json);
  ASSERT_NE(vo.storageBox, nullptr);
  EXPECT_FALSE(vo.storageBox->isRemoved);
}

// Carries its own name because a key can occur in several rows, so the key alone would not give
// unique test names.
struct BadValueCase {
  const char* name;
  const char* key;
  Json value;
  std::function<double(const GameVo&)> field;
  double expected;
};

class GameVoBadValueTest : public GameVoTest, public ::testing::WithParamInterface<BadValueCase> {};

// The key stays present and just its value is replaced. The count must be exactly one: the damage
// is reported, and it neither goes unnoticed nor sets off errors for the other members.
TEST_P(GameVoBadValueTest, DamagedValueTakesTheFallbackWithOneLogLine) {
  Json json = Populated().ToJsonObject();
  json[GetParam().key] = GetParam().value;
  zs::test::LogCapture log;
  EXPECT_EQ(GetParam().field(Read(json)), GetParam().expected);
  EXPECT_EQ(log.Count(eng::LogType::Error), 1) << log.Dump();
}

// Values are not converted: the text "3" does not become level 3, and the number 1 does not become
// true. Character 2 loads in the round trip while 3 and -1 are refused, so the accepted range ends
// at 2. The clock is damaged in two ways, once as a whole (5 is no object) and once inside (-60
// seconds), and each gives 0 with one error.
INSTANTIATE_TEST_SUITE_P(
    Values, GameVoBadValueTest,
    ::testing::Values(
        BadValueCase{"negativeLevel", "a", -2, [](const GameVo& v) { return v.bedWorkshopLevel; }, 0},
        BadValueCase{"levelAsText", "c", "3", [](const GameVo& v) { return v.toolWorkshopLevel; }, 0},
        BadValueCase{"negativeMultiplier", "f", -0.5, [](const GameVo& v) { return v.weaponSubTypeCostPercent; }, 1},
        BadValueCase{"unknownHero", "k", 3, [](const GameVo& v) { return v.playerCharacterType; }, 0},
        BadValueCase{"negativeHero", "k", -1, [](const GameVo& v) { return v.playerCharacterType; }, 0},
        BadValueCase{"negativeRebirths", "l", -1, [](const GameVo& v) { return v.rebornTime; }, 0},
        BadValueCase{"negativeKills", "m", -4, [](const GameVo& v) { return v.npcDeadNum; }, 0},
        BadValueCase{"negativeVideos", "n", -1, [](const GameVo& v) { return v.playIADRewardTime; }, 0},
        BadValueCase{"negativeSkillPercent", "a5", -10, [](const GameVo& v) { return v.skillCriticalRate; }, 0},
        BadValueCase{"flagAsNumber", "j", 1, [](const GameVo& v) { return v.isValidData; }, 0},
        BadValueCase{"clockNotObject", "o", 5, [](const GameVo& v) { return v.date.secondFromStart; }, 0},
        BadValueCase{"negativeClock", "o", Json{{"a", -60}}, [](const GameVo& v) { return v.date.secondFromStart; }, 0},
        BadValueCase{"listNotArray", "s", Json::object(),
                     [](const GameVo& v) { return v.buyShopItemTimeVoList.size(); }, 0}),
    [](const ::testing::TestParamInfo<BadValueCase>& info) { return std::string(info.param.name); });

// Lists differ in what they do with an incomplete element. Used ids and talk entries are dropped
// without a valid id: five elements of "r" leave two, and three of "t" leave one. Shop purchases
// and garden plots are kept with default members. Missing members are silent; the bare 7 causes
// the single error.
TEST_F(GameVoTest, ListElementsWithoutTheirMembers) {
  const Json json = Json::parse(R"({
    "r": [{"a": "NPC01"}, {}, {"b": "NPC02"}, 7, {"a": "NPC05"}],
    "s": [{}],
    "t": [{"a": 2, "b": 10, "c": "Dialogue001"}, {"a": 2, "b": 11}, {"c": ""}],
    "u": [{"a": true, "c": 4}]
  })");
  zs::test::LogCapture log;
  const GameVo vo = Read(json);
  EXPECT_EQ(vo.alreadyUsedNpcIDList, (std::vector<std::string>{"NPC01", "NPC05"}));
  EXPECT_EQ(log.Count(eng::LogType::Error), 1) << log.Dump();  // only the element that is no object
  ASSERT_EQ(vo.buyShopItemTimeVoList.size(), 1u);
  EXPECT_EQ(vo.buyShopItemTimeVoList[0].shopMetaID, "");
  EXPECT_EQ(vo.buyShopItemTimeVoList[0].num, 0);
  ASSERT_EQ(vo.talkHistoryVoList.size(), 1u);
  EXPECT_EQ(vo.talkHistoryVoList[0].metaID, "Dialogue001");
  ASSERT_EQ(vo.gardenVoList.size(), 1u);
  EXPECT_EQ(vo.gardenVoList[0]->index, 4);
  EXPECT_EQ(vo.gardenVoList[0]->finishTime, -1);
}

// Loading adds to the end of a list, so reading the same JSON twice into one record would hold its
// entries twice.
TEST_F(GameVoTest, ListsAreAppendedToNotReplaced) {
  GameVo vo;
  vo.alreadyUsedNpcIDList = {"NPC09"};
  vo.FromJsonObject(Json::parse(R"({"r": [{"a": "NPC01"}]})"));
  EXPECT_EQ(vo.alreadyUsedNpcIDList, (std::vector<std::string>{"NPC09", "NPC01"}));
}

// The entry is put straight into the list, past the check in TryToAddHistory, so it is the writer
// that has to leave it out. Two entries in memory give one in the JSON; the loading side is
// exercised by the list test above.
TEST_F(GameVoTest, HistoryEntryWithoutIdIsNeitherSavedNorLoaded) {
  GameVo vo;
  TalkHistoryVo empty;
  empty.time = 5;
  vo.talkHistoryVoList.push_back(empty);
  vo.TryToAddHistory("Dialogue003", TalkHistoryVo::TYPE_DIALOGUE);
  const Json json = vo.ToJsonObject();
  ASSERT_EQ(json["t"].size(), 1u);
  EXPECT_EQ(json["t"][0]["c"], "Dialogue003");
}

// An entry is identified by its id alone. The second call brings another type and a later clock,
// yet the first entry keeps its type and its time of 21600, which is taken from the record's own
// date.
TEST_F(GameVoTest, AddingTheSameHistoryTwiceKeepsTheFirstAndBroadcastsOnceAtOnce) {
  BusCounter changes(NotifyConfig::MISSION_HISTORY_VO_CHANGE);
  GameVo vo;
  vo.date.secondFromStart = 21600;
  vo.TryToAddHistory("Mission03", TalkHistoryVo::TYPE_MISSION_ITEM);
  EXPECT_EQ(changes.count(), 1);  // delivered within the call, not deferred
  EXPECT_FALSE(QuillframeFacade::NOTIFY().IsLaterBroadcastPending(NotifyConfig::MISSION_HISTORY_VO_CHANGE));

  vo.date.secondFromStart = 30000;
  vo.TryToAddHistory("Mission03", TalkHistoryVo::TYPE_DIALOGUE);
  // The frame is ended before counting again, so that a second broadcast put off until later would
  // be caught too.
  EndFrame();
  EXPECT_EQ(changes.count(), 1);
  ASSERT_EQ(vo.talkHistoryVoList.size(), 1u);
  EXPECT_EQ(vo.talkHistoryVoList[0].type, TalkHistoryVo::TYPE_MISSION_ITEM);
  EXPECT_EQ(vo.talkHistoryVoList[0].time, 21600);
  EXPECT_TRUE(vo.IsHaveTalkHistory("Mission03"));
  EXPECT_FALSE(vo.IsHaveTalkHistory("Mission04"));
}

// A refused id leaves no trace but the log line: no entry is added and listeners are not woken.
TEST_F(GameVoTest, EmptyHistoryIdIsRefused) {
  BusCounter changes(NotifyConfig::MISSION_HISTORY_VO_CHANGE);
  zs::test::LogCapture log;
  GameVo vo;
  vo.TryToAddHistory("", TalkHistoryVo::TYPE_DIALOGUE);
  EXPECT_TRUE(vo.talkHistoryVoList.empty());
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(log.Count(eng::LogType::Error), 1);
}

struct ItemRuleCase {
  const char* metaID;
  float costPercent;
  int doublePercent;
  const char* error;  // nullptr: no error expected
};

class GameVoItemRuleTest : public GameVoTest, public ::testing::WithParamInterface<ItemRuleCase> {};

TEST_P(GameVoItemRuleTest, MultiplierAndDoubleChanceFollowTheItemType) {
  // Loaded before the capture starts, so that messages from loading the table cannot count as
  // errors of the rules under test.
  LoadItemTable();
  GameVo vo = Populated();  // material 2, equipment 1.5, weapon 1.25, food 1.75; tool 12, food 13
  zs::test::LogCapture log;
  EXPECT_EQ(vo.GetItemCostPercent(GetParam().metaID), GetParam().costPercent);
  EXPECT_EQ(vo.GetDoubelGainPercent(GetParam().metaID), GetParam().doublePercent);
  if (GetParam().error == nullptr) {
    EXPECT_EQ(log.Count(eng::LogType::Error), 0) << log.Dump();
  } else {
    // Two getters run on the same id, so the test looks for the text and does not fix how many
    // lines appear.
    EXPECT_TRUE(log.Contains(eng::LogType::Error, GetParam().error)) << log.Dump();
  }
}

// Item3001 and Item4001 share the weapon multiplier 1.25. Just the food item takes the food
// workshop's 13; the other known types take the tool workshop's 12. Item9001 is found but has a
// type without a rule, Item0000 is not found, and both give the neutral pair 1.0 and 0 with
// different errors.
INSTANTIATE_TEST_SUITE_P(Types, GameVoItemRuleTest,
                         ::testing::Values(ItemRuleCase{"Item1001", 2.0f, 12, nullptr},
                                           ItemRuleCase{"Item2001", 1.5f, 12, nullptr},
                                           ItemRuleCase{"Item3001", 1.25f, 12, nullptr},
                                           ItemRuleCase{"Item4001", 1.25f, 12, nullptr},
                                           ItemRuleCase{"Item5001", 1.75f, 13, nullptr},
                                           ItemRuleCase{"Item9001", 1.0f, 0, "Unknow item type: 7"},
                                           ItemRuleCase{"Item0000", 1.0f, 0, "Unknow npcMetaID: Item0000"}));

// The same item costs 1.25 in the filled record above, so the 1.0 here comes from the
// constructor's multiplier.
TEST_F(GameVoTest, WeaponCostsFullPriceInANewRun) {
  LoadItemTable();
  EXPECT_EQ(GameVo().GetItemCostPercent("Item4001"), 1.0f);
}

// Names are matched by case: "food" reads as 0 although "Food" was set to 2.
TEST_F(GameVoTest, WorkshopLevelsByName) {
  GameVo vo;
  vo.SetWorkshopLevelByType("Food", 2);
  vo.SetWorkshopLevelByType("Bed", 3);
  vo.SetWorkshopLevelByType("Tool", 4);
  EXPECT_EQ(vo.foodWorkshopLevel, 2);
  EXPECT_EQ(vo.GetWorkshopLevelByType("Bed"), 3);
  EXPECT_EQ(vo.GetWorkshopLevelByType("Tool"), 4);

  zs::test::LogCapture log;
  EXPECT_EQ(vo.GetWorkshopLevelByType("food"), 0);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "unknow workshop type: food")) << log.Dump();
  // The second error comes from this call, and the three levels below show that an unknown name
  // changes none of them.
  vo.SetWorkshopLevelByType("Garden", 9);
  EXPECT_EQ(log.Count(eng::LogType::Error), 2);
  EXPECT_EQ(vo.foodWorkshopLevel, 2);
  EXPECT_EQ(vo.bedWorkshopLevel, 3);
  EXPECT_EQ(vo.toolWorkshopLevel, 4);
}

// Plots are found by index, not by position: asking for 2 and then 0 leaves two entries. The
// second request for 2 must return the very same object, since the comparison is between pointers
// and an equal copy would fail.
TEST_F(GameVoTest, GardenPlotIsCreatedOnceAndThenReturned) {
  GameVo vo;
  const std::shared_ptr<GardenVo> plot = vo.GetOrCreateGardenVo(2);
  EXPECT_EQ(plot->index, 2);
  EXPECT_EQ(plot->finishTime, -1);
  EXPECT_FALSE(plot->isAlreadyFixed);
  EXPECT_FALSE(plot->isDuringUse);
  EXPECT_EQ(vo.GetOrCreateGardenVo(2), plot);
  EXPECT_NE(vo.GetOrCreateGardenVo(0), plot);
  EXPECT_EQ(vo.gardenVoList.size(), 2u);
}

// The box is read in the chest's own layout, where "b" of an item is the number in the stack, here
// 2.
TEST_F(GameVoTest, StorageBoxReadsThroughTheChestFormat) {
  const Json json = Json::parse(R"({"q": {"chest_b": [{"a": "Item1001", "b": 2, "c": 0, "d": 5}]}})");
  const GameVo vo = Read(json);
  EXPECT_TRUE(vo.storageBox->isRemoved);  // a chest without "chest_a" counts as searched
  ASSERT_EQ(vo.storageBox->itemVoList.size(), 1u);
  EXPECT_EQ(vo.storageBox->itemVoList[0]->num, 2);
}

}  // namespace
