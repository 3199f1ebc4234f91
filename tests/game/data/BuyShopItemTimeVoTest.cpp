/*
 * Checks that a shop item's id and count survive a round trip through JSON as "a" and "b", and
 * that missing or negative values fall back.
 */
#include "game/data/records/BuyShopItemTimeVo.h"

#include "tests/game/data/RunMapRecordTest.h"

namespace {

using namespace run_map_test;

BuyShopItemTimeVo Read(const Json& json) {
  BuyShopItemTimeVo vo;
  vo.FromJsonObject(json);
  return vo;
}

class BuyShopItemTimeVoTest : public RunMapRecordTest {};

TEST_F(BuyShopItemTimeVoTest, PopulatedRecordRoundTripsToIdenticalText) {
  BuyShopItemTimeVo vo;
  vo.shopMetaID = "ShopItem009";
  vo.num = 4;
  const Json first = vo.ToJsonObject();
  // The literal pins both the short keys and their order, which a round trip alone would not
  // notice.
  EXPECT_EQ(first.dump(), R"({"a":"ShopItem009","b":4})");
  EXPECT_EQ(Read(first).ToJsonObject().dump(), first.dump());
}

TEST_F(BuyShopItemTimeVoTest, RemovedKeysGiveTheirFallbacks) {
  EXPECT_EQ(Read(Json::parse(R"({"b": 4})")).shopMetaID, "");
  EXPECT_EQ(Read(Json::parse(R"({"a": "ShopItem009"})")).num, 0);
}

TEST_F(BuyShopItemTimeVoTest, NegativeCountReadsAsZero) {
  zs::test::LogCapture log;
  // The id is kept; only the damaged count falls back, and unlike a missing one it is logged.
  EXPECT_EQ(Read(Json::parse(R"({"a": "ShopItem009", "b": -1})")).num, 0);
  EXPECT_EQ(log.Count(eng::LogType::Error), 1);
}

}  // namespace
