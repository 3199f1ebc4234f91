/*
 * Pins how an ItemVo is created, read from JSON, written back and announced when its wear flag
 * changes. Most cases start from one saved stack, alter a key and compare the whole written text,
 * so a fallback that disturbed a neighbouring field would show as well. Ids and sort indexes come
 * from counters shared across the process, so the expected numbers depend on how many stacks a
 * test has constructed before that point.
 */
#include "game/data/records/ItemVo.h"

#include "game/data/config/MetaItem.h"
#include "game/framework/NotifyConfig.h"
#include "tests/game/data/PlayerRecordTest.h"

#include <string>

namespace {

using Json = nlohmann::ordered_json;

class ItemVoTest : public PlayerRecordTest {
 protected:
  // The key order here is part of the expectation, because tests compare dumped text rather than
  // parsed values.
  static Json Saved() { return Json::parse(R"({"a":"Item4001","b":2,"c":88,"d":57,"e":true})"); }

  // Constructing the stack uses up one id before the JSON is read, even when the saved uid then
  // replaces it. Expected ids in the tests below count that extra step.
  static std::shared_ptr<ItemVo> Read(const Json& json) {
    auto vo = std::make_shared<ItemVo>();
    vo->FromJsonObject(json);
    return vo;
  }
};

TEST_F(ItemVoTest, PopulatedRoundTripGivesIdenticalTextInKeyOrder) {
  ItemVo vo;
  vo.metaID = "Item4001";
  vo.num = 2;
  vo.durability = 88;
  vo.uid = 57;
  vo.SetIsWear(true);
  const std::string first = vo.ToJsonObject().dump();
  EXPECT_EQ(first, Saved().dump());
  EXPECT_EQ(Read(Json::parse(first))->ToJsonObject().dump(), first);
}

// Each temporary takes an id that is not given back when it is destroyed, so the third request,
// made directly to the generator, gets 3.
TEST_F(ItemVoTest, ConstructionTakesTheNextIdOfTheProcess) {
  EXPECT_EQ(ItemVo().uid, 1);
  EXPECT_EQ(ItemVo().uid, 2);
  EXPECT_EQ(QFUUID::instance().GetIntUID(), 3);
}

// One key to erase from the saved stack. The expected text is the full record, so the four
// untouched keys are checked too.
struct RemovedKey {
  const char* key;
  const char* expected;  // the stack's JSON after reading without the key
};

class ItemVoRemovedKeyTest : public ItemVoTest, public ::testing::WithParamInterface<RemovedKey> {};

TEST_P(ItemVoRemovedKeyTest, MissingKeyTakesItsFallback) {
  Json json = Saved();
  json.erase(GetParam().key);
  zs::test::LogCapture log;
  // Ids 1 (the construction) and 57 (read) are gone; a missing uid is fresh.
  EXPECT_EQ(Read(json)->ToJsonObject().dump(), GetParam().expected);
  // A missing key is a quiet fallback, unlike a present key with a bad value, which logs an error.
  EXPECT_TRUE(log.lines().empty()) << log.Dump();
}

INSTANTIATE_TEST_SUITE_P(
    EveryKey, ItemVoRemovedKeyTest,
    ::testing::Values(RemovedKey{"a", R"({"a":"","b":2,"c":88,"d":57,"e":true})"},
                      RemovedKey{"b", R"({"a":"Item4001","b":0,"c":88,"d":57,"e":true})"},
                      RemovedKey{"c", R"({"a":"Item4001","b":2,"c":0,"d":57,"e":true})"},
                      RemovedKey{"d", R"({"a":"Item4001","b":2,"c":88,"d":2,"e":true})"},
                      RemovedKey{"e", R"({"a":"Item4001","b":2,"c":88,"d":57,"e":false})"}),
    [](const ::testing::TestParamInfo<RemovedKey>& info) { return std::string("key_") + info.param.key; });

// One key overwritten with a value of the wrong type or range. The label becomes the test's name,
// since several cases share the same key.
struct BadValue {
  const char* label;
  const char* key;
  Json value;
  const char* expected;
};

class ItemVoBadValueTest : public ItemVoTest, public ::testing::WithParamInterface<BadValue> {};

// The reader must reject just the damaged field and keep the rest of the stack. The log line has
// to name both the record and the key, for example ItemVo "d".
TEST_P(ItemVoBadValueTest, BadValueTakesTheFallbackWithOneLogLine) {
  Json json = Saved();
  json[GetParam().key] = GetParam().value;
  zs::test::LogCapture log;
  EXPECT_EQ(Read(json)->ToJsonObject().dump(), GetParam().expected);
  EXPECT_EQ(log.Count(eng::LogType::Error), 1) << log.Dump();
  EXPECT_TRUE(log.Contains(eng::LogType::Error, std::string("ItemVo \"") + GetParam().key + "\"")) << log.Dump();
}

// The uid cases all expect 2: construction took 1, the saved value is refused, and a fresh id
// follows. 2147483647 is the largest 32-bit signed int, so a counter moved past it would overflow;
// the reader therefore refuses it instead of adopting it.
INSTANTIATE_TEST_SUITE_P(
    Damaged, ItemVoBadValueTest,
    ::testing::Values(
        BadValue{"NegativeCount", "b", -3, R"({"a":"Item4001","b":0,"c":88,"d":57,"e":true})"},
        BadValue{"NegativeDurability", "c", -1, R"({"a":"Item4001","b":2,"c":0,"d":57,"e":true})"},
        BadValue{"NegativeUid", "d", -4, R"({"a":"Item4001","b":2,"c":88,"d":2,"e":true})"},
        BadValue{"ZeroUid", "d", 0, R"({"a":"Item4001","b":2,"c":88,"d":2,"e":true})"},
        BadValue{"TextUid", "d", "57", R"({"a":"Item4001","b":2,"c":88,"d":2,"e":true})"},
        BadValue{"UidNearTheTopOfTheCounter", "d", 2147483647, R"({"a":"Item4001","b":2,"c":88,"d":2,"e":true})"},
        BadValue{"NumberId", "a", 4001, R"({"a":"","b":2,"c":88,"d":57,"e":true})"},
        BadValue{"TextFlag", "e", "yes", R"({"a":"Item4001","b":2,"c":88,"d":57,"e":false})"}),
    [](const ::testing::TestParamInfo<BadValue>& info) { return std::string(info.param.label); });

// Traced: the reader's construction takes 1, reading 57 moves the counter so that the next id is
// 58, and GetNewOne receives it. The second read constructs with 59 and then adopts 5, which
// leaves the counter alone, so the last stack gets 60. Moving back to 5 would hand out ids already
// in use.
TEST_F(ItemVoTest, ReadingASavedUidMovesTheIdCounterPastIt) {
  const auto loaded = Read(Saved());
  EXPECT_EQ(loaded->uid, 57);
  EXPECT_EQ(ItemVo::GetNewOne("Item1001")->uid, 58);
  // A lower saved uid never moves the counter back.
  Json older = Saved();
  older["d"] = 5;
  EXPECT_EQ(Read(older)->uid, 5);
  EXPECT_EQ(ItemVo().uid, 60) << "59 went to the reader's construction";
}

// Creating a stack must leave the wear event unqueued, and num starts at 0, so the caller has to
// set a count before IsValid can hold.
TEST_F(ItemVoTest, NewStackTakesTheDurabilityOfItsRowAndTheNextSortIndex) {
  EventLog events({NotifyConfig::PLAYER_VO_WEAR_ITEM_LIST_CHANGE});
  const auto gun = ItemVo::GetNewOne("Item4001");
  const auto wood = ItemVo::GetNewOne("Item1001");
  EXPECT_EQ(gun->metaID, "Item4001");
  EXPECT_EQ(gun->num, 0);
  EXPECT_EQ(gun->durability, 100);
  EXPECT_FALSE(gun->isWear());
  EXPECT_EQ(gun->sortIndex, 0);
  EXPECT_EQ(wood->durability, 0);
  EXPECT_EQ(wood->sortIndex, 1);
  ASSERT_NE(gun->meta(), nullptr);
  EXPECT_EQ(gun->meta()->ID, "Item4001");
  EXPECT_FALSE(EventLog::Pending(NotifyConfig::PLAYER_VO_WEAR_ITEM_LIST_CHANGE));
  // Reading counts on from the same counter.
  EXPECT_EQ(Read(Saved())->sortIndex, 2);
}

// The empty log shows that an id like Skill03 never reaches the item table, since a lookup that
// misses logs an error, as Item9999 does right after. Both end with durability 0, so the log is
// what tells the two paths apart.
TEST_F(ItemVoTest, SkillChipHasNoRowLookupAndNoDurability) {
  zs::test::LogCapture log;
  const auto chip = ItemVo::GetNewOne("Skill03");
  EXPECT_EQ(chip->durability, 0);
  EXPECT_TRUE(log.lines().empty()) << log.Dump();

  const auto unknown = ItemVo::GetNewOne("Item9999");
  EXPECT_EQ(unknown->durability, 0);
  EXPECT_EQ(log.Count(eng::LogType::Error), 1) << "the table logs the miss";
}

// Setting the flag to its present value queues nothing. A real change is held until the frame
// ends, so the count is read after EndFrame: one for switching on, despite the repeated call, and
// a second for switching off.
TEST_F(ItemVoTest, WearFlagAnnouncesOnlyAChange) {
  EventLog events({NotifyConfig::PLAYER_VO_WEAR_ITEM_LIST_CHANGE});
  ItemVo vo;
  vo.SetIsWear(false);
  EXPECT_FALSE(EventLog::Pending(NotifyConfig::PLAYER_VO_WEAR_ITEM_LIST_CHANGE));
  vo.SetIsWear(true);
  vo.SetIsWear(true);
  EXPECT_TRUE(vo.isWear());
  EventLog::EndFrame();
  EXPECT_EQ(events.Count(NotifyConfig::PLAYER_VO_WEAR_ITEM_LIST_CHANGE), 1);
  vo.SetIsWear(false);
  EventLog::EndFrame();
  EXPECT_EQ(events.Count(NotifyConfig::PLAYER_VO_WEAR_ITEM_LIST_CHANGE), 2);
}

// Loading writes the flag without going through the announcement, so restoring a worn item does
// not look like the player putting it on.
TEST_F(ItemVoTest, ReadingDoesNotAnnounceTheWearFlag) {
  const auto vo = Read(Saved());
  EXPECT_TRUE(vo->isWear());
  EXPECT_FALSE(EventLog::Pending(NotifyConfig::PLAYER_VO_WEAR_ITEM_LIST_CHANGE));
}

// Zero durability is valid, as for Item1001, which has none; a count of zero is not. Each invalid
// case breaks a single condition so that one failing check can't hide behind another.
TEST_F(ItemVoTest, ValidStackNeedsACountAnIdAndNoNegativeDurability) {
  struct Case {
    const char* metaID;
    int num;
    int durability;
    bool valid;
  };
  for (const Case& c : {Case{"Item1001", 1, 0, true}, Case{"Item1001", 0, 0, false}, Case{"", 3, 5, false},
                        Case{"Item4001", 1, -1, false}, Case{"Item4001", -2, 10, false}}) {
    ItemVo vo;
    vo.metaID = c.metaID;
    vo.num = c.num;
    vo.durability = c.durability;
    EXPECT_EQ(vo.IsValid(), c.valid) << c.metaID << " " << c.num << " " << c.durability;
  }
}

}  // namespace
