/*
 * Checks the table that holds both item rows and shop rows: column reading, lookups by ID,
 * stacking rules, refused texts and the later overwrite of shop prices. Most tests call Loaded()
 * to fill the singleton from the fixture and then query it, often with a log capture around the
 * query. Lookups hand out pointers into the table's own lists, so several tests compare addresses
 * to show that rows are neither copied nor moved by later calls.
 */
#include "game/data/config/MetaItemConfig.h"

#include "game/data/config/MetaJson.h"
#include "tests/game/data/ConfigTableTest.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

class MetaItemConfigTest : public ConfigTableTest<MetaItemConfig> {
 protected:
  // Initialize logs the shop array, so the load is captured to keep that text out of the test
  // output. The capture ends on return, and a test that then starts its own sees just the lines of
  // its lookups. The table reference outlives the capture because it refers to the singleton.
  static MetaItemConfig& Loaded() {
    zs::test::LogCapture quiet;
    return ConfigTableTest::Loaded("ItemConfig.json");
  }
};

TEST_F(MetaItemConfigTest, ReadsEveryColumnOfAnItemRow) {
  // This row fills the nested lists itemCost and boxItemInfo as well as the plain columns, so one
  // row covers nearly the whole reader. Its effect list is empty, which is why a second item is
  // read further down.
  const MetaItem* gun = Loaded().GetMetaItemByID("Item1013");
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(gun->ID, "Item1013");
  EXPECT_EQ(gun->type, MetaItem::ITEM_TYPE::WEAPON);
  EXPECT_EQ(gun->wearType, MetaItem::ITEM_WEAR_TYPE::WEAPON);
  EXPECT_EQ(gun->weight, 5);
  EXPECT_EQ(gun->stack, 1);
  EXPECT_EQ(gun->durability, 100);
  EXPECT_TRUE(gun->effect.empty());
  EXPECT_EQ(gun->energyCost, 10);
  EXPECT_EQ(gun->hungryCost, 4);
  EXPECT_EQ(gun->timeCost, 3600);
  ASSERT_EQ(gun->itemCost.size(), 2u);
  // The cost entries keep the order of the file: Item1001 first, then Item3001.
  EXPECT_EQ(gun->itemCost[0].metaID, "Item1001");
  EXPECT_EQ(gun->itemCost[0].num, 3);
  EXPECT_EQ(gun->itemCost[1].metaID, "Item3001");
  EXPECT_EQ(gun->gainNum, 1);
  EXPECT_EQ(gun->workShopType, "Tool");
  EXPECT_EQ(gun->workShopSubType, 2);
  EXPECT_EQ(gun->workShopLevel, 3);
  EXPECT_EQ(gun->isUnlockByDiamond, 1);
  ASSERT_EQ(gun->boxItemInfo.size(), 1u);
  EXPECT_EQ(gun->boxItemInfo[0].metaID, "Item1050");
  EXPECT_EQ(gun->boxItemInfo[0].num, 12);
  EXPECT_EQ(gun->sortOrder, 7);
  EXPECT_EQ(gun->tradeValue, 40);
  EXPECT_EQ(gun->outBuyType, 1);
  EXPECT_EQ(gun->outBuyPrice, 250);
  EXPECT_EQ(gun->isShowInPrepare, 1);
  EXPECT_EQ(gun->unlockPrice, 99);

  const MetaItem* hat = MetaItemConfig::instance().GetMetaItemByID("Item2001");
  ASSERT_NE(hat, nullptr);
  ASSERT_EQ(hat->effect.size(), 2u);
  EXPECT_EQ(hat->effect[0].type, MetaItemEffect::ITEM_EFFECT_TYPE::ADD_MAX_BLOOD);
  // The value has a fraction, so a reader that went through an integer would give 20 and fail.
  EXPECT_FLOAT_EQ(hat->effect[0].value, 20.5f);
  EXPECT_EQ(hat->effect[1].type, MetaItemEffect::ITEM_EFFECT_TYPE::ADD_MAX_WEIGHT);
}

TEST_F(MetaItemConfigTest, ColumnsLeftOutKeepTheirDefaults) {
  // Item1001 serves as the sparse row: its absent numbers read as 0, its absent lists and strings
  // as empty, and its wear type as NONE.
  const MetaItem* material = Loaded().GetMetaItemByID("Item1001");
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->wearType, MetaItem::ITEM_WEAR_TYPE::NONE);
  EXPECT_EQ(material->durability, 0);
  EXPECT_TRUE(material->effect.empty());
  EXPECT_TRUE(material->itemCost.empty());
  EXPECT_EQ(material->workShopType, "");
}

TEST_F(MetaItemConfigTest, ReadsEveryColumnOfAShopRow) {
  const MetaShopItem* shop = Loaded().GetMetaShopItemByID("ShopItem001");
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->buyType, MetaShopItem::BUY_TYPE_DIAMOND);
  EXPECT_EQ(shop->diamondCostNum, 30);
  EXPECT_EQ(shop->unlockType, MetaShopItem::UNLOCK_TYPE_ITEM);
  EXPECT_EQ(shop->unlockMetaID, "Item1013");
  ASSERT_EQ(shop->gainItemList.size(), 1u);
  EXPECT_EQ(shop->gainItemList[0].metaID, "Item1001");
  EXPECT_EQ(shop->gainItemList[0].num, 5);
  EXPECT_EQ(shop->maxBuyNum, 2);
  // The price text is a column of its own beside diamondCostNum. Both show 30 here, one as a
  // string and one as a number.
  EXPECT_EQ(shop->priceString, "30");
}

TEST_F(MetaItemConfigTest, ItemListKeepsFileOrder) {
  const auto& list = Loaded().GetMetaItemList();
  std::vector<std::string> ids;
  for (const MetaItem& item : list) ids.push_back(item.ID);
  EXPECT_EQ(ids, (std::vector<std::string>{"Item1001", "Item2001", "Item3001", "Item1013", "Item5001"}));
  // Compares addresses: the lookup must give the element inside the list, at index 2 in file
  // order, and not a copy of it.
  EXPECT_EQ(MetaItemConfig::instance().GetMetaItemByID("Item3001"), &list[2]);
}

TEST_F(MetaItemConfigTest, InitializeLogsTheShopArray) {
  zs::test::LogCapture log;
  // Calls Initialize directly, because Loaded() would take the log line into its own capture and
  // leave this one empty.
  MetaItemConfig::instance().Initialize(ReadConfigFixture("ItemConfig.json"));
  EXPECT_TRUE(log.Contains(eng::LogType::Info, "obj.shopList:[{\"ID\":\"ShopItem001\"")) << log.Dump();
}

TEST_F(MetaItemConfigTest, MissingIdLogsTheTableTextAndGivesNothing) {
  MetaItemConfig& table = Loaded();
  struct Case {
    const char* what;
    // Wrapping the call lets lookups that return a pointer and one that returns a bool share a
    // single loop. A case passes when its closure returns true, that is, when nothing was found.
    std::function<bool()> lookupGaveNothing;
    std::string text;
  };
  const Case cases[] = {
      {"item", [&] { return table.GetMetaItemByID("Item9999") == nullptr; }, "Can't get item meta with ID : Item9999"},
      {"shop", [&] { return table.GetMetaShopItemByID("Shop9") == nullptr; }, "Can't get shop item meta with ID : Shop9"},
      {"overlay", [&] { return !table.IsItemCanOverlay("Item9999"); },
       "try to check meta is can overlay ,but meta is null, ID is : Item9999"},
      {"shop ids are not item ids", [&] { return table.GetMetaItemByID("ShopItem001") == nullptr; },
       "Can't get item meta with ID : ShopItem001"},
  };
  for (const Case& c : cases) {
    zs::test::LogCapture log;
    EXPECT_TRUE(c.lookupGaveNothing()) << c.what;
    // Exactly one line is allowed. The overlay check therefore must not add the item lookup's own
    // miss message to its text.
    ASSERT_EQ(log.lines().size(), 1u) << c.what << "\n" << log.Dump();
    EXPECT_EQ(log.lines()[0].type, eng::LogType::Error) << c.what;
    EXPECT_EQ(log.lines()[0].text, c.text) << c.what;
  }
}

TEST_F(MetaItemConfigTest, OnlyMaterialsThrowablesAndFoodStack) {
  MetaItemConfig& table = Loaded();
  const std::pair<const char*, bool> cases[] = {
      {"Item1001", true},   // MATERIAL
      {"Item2001", false},  // EQUIPMENT
      {"Item3001", true},   // THROWABLE
      {"Item1013", false},  // WEAPON
      {"Item5001", true},   // FOOD
  };
  for (const auto& [id, stacks] : cases) {
    // Asks both overloads, by ID and by row, since they must agree on the same item.
    EXPECT_EQ(table.IsItemCanOverlay(id), stacks) << id;
    EXPECT_EQ(MetaItemConfig::IsItemCanOverlay(*table.GetMetaItemByID(id)), stacks) << id;
  }
  // Use and durability are separate questions from stacking: food can be used and a weapon cannot,
  // while the weapon has durability and the equipment does not.
  EXPECT_TRUE(table.GetMetaItemByID("Item5001")->isUseable());
  EXPECT_FALSE(table.GetMetaItemByID("Item1013")->isUseable());
  EXPECT_TRUE(table.GetMetaItemByID("Item1013")->isHaveDurability());
  EXPECT_FALSE(table.GetMetaItemByID("Item2001")->isHaveDurability());
}

TEST_F(MetaItemConfigTest, BadTablesFailTheLoadAndLeaveTheTableEmpty) {
  // Pairs a bad text with a fragment of the message it must cause. The fragments name the ID,
  // column or root member at fault, so a load refused for some unrelated reason does not pass.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"itemList": [{"ID": "Item1"}, {"ID": "Item2"}, {"ID": "Item1"}], "shopList": []})", "duplicate id \"Item1\""},
      {R"({"itemList": [{"ID": "Item1"}], "shopList": [{"ID": "S1"}, {"ID": "S1"}]})", "duplicate id \"S1\""},
      {R"({"itemList": [{"ID": "Item1", "weight": "heavy"}], "shopList": []})", "\"weight\""},
      {R"({"itemList": [{"ID": "Item1", "itemCost": [{"metaID": 5}]}], "shopList": []})", "\"metaID\""},
      {R"({"itemList": {"ID": "Item1"}, "shopList": []})", "\"itemList\""},
      {R"({"shopList": [{"ID": "S1"}]})", "the root has no member \"itemList\""},
      {R"({"itemList": [{"ID": "Item1"}]})", "the root has no member \"shopList\""},
      {R"({"itemList": [)", "not valid JSON"},
  };
  for (const auto& [json, message] : cases) {
    // Starts the case on a fresh table. If an earlier text loaded by mistake, the next Initialize
    // would be ignored instead of throwing, and one failure would spread to the cases after it.
    MetaItemConfig::ResetInstance();
    zs::test::LogCapture quiet;
    try {
      MetaItemConfig::instance().Initialize(json);
      ADD_FAILURE() << "loaded: " << json;
    } catch (const ConfigLoadError& e) {
      // The message must name the table as well as the cause, so that an error can be traced to
      // its file.
      EXPECT_NE(std::string(e.what()).find("ItemConfig"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
    // Both lists must be empty even if just one was at fault: in the second case the items are
    // fine and the shop rows repeat S1. The lookup after them shows that Item1 cannot be found by
    // ID either.
    EXPECT_TRUE(MetaItemConfig::instance().itemList.empty()) << json;
    EXPECT_TRUE(MetaItemConfig::instance().shopList.empty()) << json;
    EXPECT_EQ(MetaItemConfig::instance().GetMetaItemByID("Item1"), nullptr) << json;
  }
}

TEST_F(MetaItemConfigTest, LoginReplyOverwritesTheThreeShopColumnsInPlace) {
  MetaItemConfig& table = Loaded();
  // Taken before the overwrite, to prove that a pointer handed out earlier still refers to the
  // live row afterwards.
  const MetaShopItem* before = table.GetMetaShopItemByID("ShopItem017");
  ASSERT_NE(before, nullptr);

  const MetaShopItem* row = table.OverwriteShopItemByServer("ShopItem017", MetaShopItem::BUY_TYPE_DIAMOND, "$0.99", 60);

  // The overwrite returns the row it changed, at the same address. Code that holds the old pointer
  // therefore sees the new price without another lookup.
  EXPECT_EQ(row, before);
  const MetaShopItem* after = table.GetMetaShopItemByID("ShopItem017");
  EXPECT_EQ(after, before);
  EXPECT_EQ(after->buyType, MetaShopItem::BUY_TYPE_DIAMOND);
  EXPECT_EQ(after->priceString, "$0.99");
  EXPECT_EQ(after->diamondCostNum, 60);
  // The other columns and rows keep the configuration's values.
  EXPECT_EQ(after->unlockType, MetaShopItem::UNLOCK_TYPE_ACTOR);
  EXPECT_EQ(after->unlockMetaID, "2");
  EXPECT_EQ(after->maxBuyNum, 1);
  // A second row is read to show that the overwrite touched no neighbour: 30 and "30" are still
  // its fixture values.
  const MetaShopItem* other = table.GetMetaShopItemByID("ShopItem001");
  EXPECT_EQ(other->buyType, MetaShopItem::BUY_TYPE_DIAMOND);
  EXPECT_EQ(other->diamondCostNum, 30);
  EXPECT_EQ(other->priceString, "30");
}

TEST_F(MetaItemConfigTest, LoginReplyEntryWithoutARowChangesNothing) {
  MetaItemConfig& table = Loaded();
  zs::test::LogCapture log;
  EXPECT_EQ(table.OverwriteShopItemByServer("ShopItem404", 3, "9", 9), nullptr);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "Can't get shop item meta with ID : ShopItem404")) << log.Dump();
  // The number 9 and the text "9" act as markers. Finding either in a row would mean that the
  // unknown ID had been written somewhere after all.
  for (const MetaShopItem& row : table.shopList) {
    EXPECT_NE(row.priceString, "9") << row.ID;
    EXPECT_NE(row.diamondCostNum, 9) << row.ID;
  }
}

TEST_F(MetaItemConfigTest, SecondInitializeKeepsTheRowsAlreadyHandedOut) {
  MetaItemConfig& table = Loaded();
  const MetaItem* gun = table.GetMetaItemByID("Item1013");
  zs::test::LogCapture log;
  table.Initialize(R"({"itemList": [{"ID": "Other"}], "shopList": []})");
  // The one error is the notice that the second Initialize is ignored.
  EXPECT_EQ(log.Count(eng::LogType::Error), 1) << log.Dump();
  // The pointer is unchanged and still readable, and the list still has its five rows. Had the
  // second text replaced the list, gun would point into freed storage.
  EXPECT_EQ(table.GetMetaItemByID("Item1013"), gun);
  EXPECT_EQ(gun->durability, 100);
  EXPECT_EQ(table.itemList.size(), 5u);
}

// Uses the table without loading it: a lookup gives null and the list is empty, with no exception.
TEST_F(MetaItemConfigTest, UnfilledTableFindsNothing) {
  zs::test::LogCapture quiet;
  EXPECT_EQ(MetaItemConfig::instance().GetMetaItemByID("Item1001"), nullptr);
  EXPECT_TRUE(MetaItemConfig::instance().GetMetaItemList().empty());
}

}  // namespace
