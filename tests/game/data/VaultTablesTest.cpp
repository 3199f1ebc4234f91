/*
 * Checks the vault's power and room tables against small JSON texts written in the tests. Both
 * tables are singletons, so the fixture drops them around each test and a test loads the rows it
 * needs before asking for anything. Need groups are derived in a further step after loading, and
 * the random draw among them is made predictable by a scripted source.
 */
#include "game/data/config/MetaJson.h"
#include "game/data/config/VaultPowerConfig.h"
#include "game/data/config/VaultRoomConfig.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using Needs = std::map<std::string, int32_t>;

class VaultTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VaultPowerConfig::ResetInstance();
    VaultRoomConfig::ResetInstance();
  }
  void TearDown() override {
    VaultPowerConfig::ResetInstance();
    VaultRoomConfig::ResetInstance();
    eng::Random::ResetSource();
  }

  // A level-1 row with that task text.
  static VaultPowerConfig& WithTask(const std::string& task) {
    // The task is pasted into the JSON unescaped, so it must hold no quotes or backslashes. The
    // row has to be loaded before UpdataNPCNeed(1) can derive the groups of level 1 from it.
    VaultPowerConfig& power = VaultPowerConfig::instance();
    power.Initialize(R"({"powerTable": [{"ID": 1, "task": ")" + task + R"("}]})");
    power.UpdataNPCNeed(1);
    return power;
  }
};

// A source that answers each draw with the next scripted number.
class ScriptedRandom : public eng::RandomSource {
 public:
  explicit ScriptedRandom(std::vector<int> draws) : mDraws(std::move(draws)) {}
  // The upper bound is exclusive, as the check shows. Drawing more often than scripted makes at()
  // throw, so an unexpected draw cannot go unnoticed.
  int Range(int min, int max) override {
    const int value = mDraws.at(mNext++);
    EXPECT_TRUE(value >= min && value < max);
    return value;
  }
  // Takes nothing from the script, so float draws do not shift the integer ones.
  float Range(float min, float) override { return min; }

 private:
  std::vector<int> mDraws;
  std::size_t mNext = 0;
};

TEST_F(VaultTablesTest, TaskTextsGiveTheNeedGroupsInOrderOfFirstAppearance) {
  struct Case {
    const char* task;
    std::vector<std::pair<int32_t, Needs>> groups;
  };
  // An entry reads item, count, group. In the first case a and b share group 5 and c opens group
  // 7. When an item comes twice in a group the later count replaces the earlier, so the second
  // case gives 4 and not 5.
  const std::vector<Case> cases = {
      {"a,1,5;b,2,5;c,3,7", {{5, {{"a", 1}, {"b", 2}}}, {7, {{"c", 3}}}}},
      {"a,1,5;a,4,5", {{5, {{"a", 4}}}}},
      {"a,1,5;x;c,3,7", {{5, {{"a", 1}}}}},  // reading stops at the unreadable entry
      {"a,1,5;c,z,7", {{5, {{"a", 1}}}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    // Drops the singletons again, so groups of the previous case cannot show up in this one.
    SetUp();
    VaultPowerConfig& power = WithTask(c.task);
    std::vector<int32_t> order;
    for (const auto& [group, needs] : c.groups) {
      order.push_back(group);
      // Leaves the test on a null result, before the next line dereferences it.
      ASSERT_NE(power.GetNpcNeed(group), nullptr) << c.task;
      EXPECT_EQ(*power.GetNpcNeed(group), needs) << c.task;
    }
    EXPECT_EQ(power.NeedGroupOrder(), order) << c.task;
    EXPECT_EQ(power.NpcNeedData.size(), c.groups.size()) << c.task;
  }
}

TEST_F(VaultTablesTest, TheDrawnGroupIsTheNthInOrderOfAppearance) {
  // Group 7 appears before 5, so draw 0 must give 7 and draw 1 must give 5. Sorting by number
  // would swap them.
  VaultPowerConfig& power = WithTask("a,1,7;b,2,5");
  eng::Random::SetSource(std::make_unique<ScriptedRandom>(std::vector<int>{0, 1}));
  EXPECT_EQ(power.RandomGetNeedGroup(), 7);
  EXPECT_EQ(power.RandomGetNeedGroup(), 5);
  SetUp();
  // SetUp leaves the random source alone and both scripted numbers are used, so this also shows
  // that a task without groups gives 0 without drawing.
  EXPECT_EQ(WithTask("").RandomGetNeedGroup(), 0);
}

TEST_F(VaultTablesTest, ExpendTextsGiveTheJobsNeeds) {
  EXPECT_EQ(VaultRoomConfig::ParseExpend("9001,2;power,50"), (Needs{{"9001", 2}, {"power", 50}}));
  EXPECT_EQ(VaultRoomConfig::ParseExpend("power,50"), (Needs{{"power", 50}}));
  EXPECT_EQ(VaultRoomConfig::ParseExpend(""), Needs{});
  // An entry without a count is dropped, not taken as a need of zero.
  EXPECT_EQ(VaultRoomConfig::ParseExpend("power"), Needs{});
}

TEST_F(VaultTablesTest, RoomLookupsReadTheirRowAndAMissingRowGivesNothing) {
  VaultRoomConfig& rooms = VaultRoomConfig::instance();
  rooms.Initialize(R"({"roomList": [
      {"ID": 5, "power": 150, "product": "9001,2", "expend": "9002,1;power,20", "time": 60, "icon": "Room_5"},
      {"ID": 1, "product": "power"}]})");
  // The product is the part before the comma, or the whole text when there is none, as for room 1.
  EXPECT_EQ(rooms.GetRoomProtuct(5), "9001");
  EXPECT_EQ(rooms.GetRoomProtuct(1), "power");
  EXPECT_FALSE(rooms.GetRoomProtuct(9).has_value());
  // Comes from the power entry of "expend", not from the row's own "power" of 150.
  EXPECT_EQ(rooms.GetNeedPower(5), 20);
  EXPECT_EQ(rooms.GetRoomNameKey(5), "Room_5");
  EXPECT_EQ(rooms.GetRoomInfo(5), "Refuge_5");
  EXPECT_EQ(rooms.GetRoomNameKey(9), "");
  EXPECT_EQ(rooms.GetRoomItem(9), nullptr);
}

TEST_F(VaultTablesTest, ARoomOpensFromTheFirstLevelListingItAndAnUnlistedRoomFromNone) {
  VaultPowerConfig& power = VaultPowerConfig::instance();
  // The rows are deliberately out of level order. Room 12 is listed by levels 2 and 3, and the
  // lower one is expected.
  power.Initialize(R"({"powerTable": [
      {"ID": 2, "room": "6;12", "volume": 300, "output": 90, "num": 3},
      {"ID": 1, "room": "3;4;5", "volume": 200, "output": 60, "num": 2},
      {"ID": 3, "room": "12"}]})");
  ASSERT_NE(power.GetCanUndlockPowerLevel(12), nullptr);
  EXPECT_EQ(power.GetCanUndlockPowerLevel(12)->ID, 2);
  EXPECT_EQ(power.GetCanUndlockPowerLevel(5)->ID, 1);
  EXPECT_EQ(power.GetCanUndlockPowerLevel(7), nullptr);
  EXPECT_EQ(power.GetCanUnlockRooms(1), (std::vector<std::string>{"3", "4", "5"}));
  EXPECT_EQ(power.GetPowervolume(2), 300);
  EXPECT_EQ(power.GetPowerOutput(2), 90);
  EXPECT_EQ(power.GetCanUseUPCNum(2), 3);
  EXPECT_EQ(power.GetPowerLevelItenm(4), nullptr);
}

TEST_F(VaultTablesTest, ARepeatedLevelOrRoomStopsTheLoadAndLeavesTheTableEmpty) {
  EXPECT_THROW(VaultPowerConfig::instance().Initialize(R"({"powerTable": [{"ID": 1}, {"ID": 1}]})"), ConfigLoadError);
  // The first row was good on its own, yet nothing of a rejected table may remain.
  EXPECT_TRUE(VaultPowerConfig::instance().powerTable.empty());
  EXPECT_THROW(VaultRoomConfig::instance().Initialize(R"({"roomList": [{"ID": 2}, {"ID": 2}]})"), ConfigLoadError);
  EXPECT_TRUE(VaultRoomConfig::instance().roomList.empty());
}

}  // namespace
