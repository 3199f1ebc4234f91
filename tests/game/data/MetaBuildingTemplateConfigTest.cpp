/*
 * Loads building plans from JSON and checks that each room's style and width are worked out from
 * its key, that plans are found by name, and that a malformed key or member aborts the load with
 * nothing kept. Lookup failures are milder: they log an error and return null.
 */
#include "game/data/config/MetaBuildingTemplateConfig.h"

#include "game/data/config/MetaJson.h"
#include "tests/game/data/ConfigTableTest.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MetaBuildingTemplateConfigTest : public ConfigTableTest<MetaBuildingTemplateConfig> {
 protected:
  // Hides the base class's loader to fix the fixture name. It loads each time it is called, so
  // tests needing a second lookup go through instance() instead.
  static MetaBuildingTemplateConfig& Loaded() { return ConfigTableTest::Loaded("TemplatePool.json"); }
};

// The key joins style and width with an underscore, so A_1 means style A, one tile wide. The rooms
// here have widths 2, 1 and 3, and each must get its own values, not those of the plan, whose
// width is 6.
TEST_F(MetaBuildingTemplateConfigTest, EveryRoomKnowsItsStyleAndWidthFromItsKey) {
  const MetaBuildingTemplate* plan = Loaded().GetBuildingTemplate("Plan01");
  ASSERT_NE(plan, nullptr);
  EXPECT_EQ(plan->width, 6);
  EXPECT_EQ(plan->height, 2);
  ASSERT_EQ(plan->allTileInfoList.size(), 3u);
  const MetaBuildingTemplateRoomInfo& office = plan->allTileInfoList[0];
  EXPECT_EQ(office.styleID, "Office");
  EXPECT_EQ(office.size, 2);
  EXPECT_EQ(plan->allTileInfoList[1].styleID, "Lift");
  EXPECT_EQ(plan->allTileInfoList[1].size, 1);
  EXPECT_EQ(plan->allTileInfoList[1].tileX, 2);
  const MetaBuildingTemplateRoomInfo& store = plan->allTileInfoList[2];
  EXPECT_EQ(store.styleID, "Store");
  EXPECT_EQ(store.size, 3);
  EXPECT_EQ(store.tileX, 3);
  EXPECT_EQ(store.tileY, 1);
}

TEST_F(MetaBuildingTemplateConfigTest, TheFirstPlanOfANameIsFound) {
  EXPECT_EQ(Loaded().GetBuildingTemplate("Plan01")->width, 6);
  EXPECT_EQ(MetaBuildingTemplateConfig::instance().GetBuildingTemplate("Plan02")->width, 3);
}

TEST_F(MetaBuildingTemplateConfigTest, AMissLogsAndYieldsNone) {
  // Loading before the capture keeps the log count to the failed lookup alone.
  Loaded();
  zs::test::LogCapture log;
  EXPECT_EQ(MetaBuildingTemplateConfig::instance().GetBuildingTemplate("Plan09"), nullptr);
  ASSERT_EQ(log.lines().size(), 1u) << log.Dump();
  EXPECT_EQ(log.lines()[0].type, eng::LogType::Error);
  EXPECT_EQ(log.lines()[0].text, "Can't find building template with name : Plan09");
}

class MetaBuildingTemplateBadKeyTest : public MetaBuildingTemplateConfigTest,
                                       public ::testing::WithParamInterface<const char*> {};

// A valid plan precedes the bad one, so the empty list at the end proves that the load is all or
// nothing. The exception is caught by hand because its message must name both the table and the
// offending key.
TEST_P(MetaBuildingTemplateBadKeyTest, ARoomKeyThatIsNotStyleAndWidthStopsTheLoad) {
  MetaBuildingTemplateConfig& table = MetaBuildingTemplateConfig::instance();
  const std::string json = std::string(R"({"allMapInfoList": [{"name": "Good", "allTileInfoList": [{"key": "A_1"}]},
      {"name": "Bad", "allTileInfoList": [{"key": ")") + GetParam() + R"("}]}]})";
  try {
    table.Initialize(json);
    ADD_FAILURE() << "loaded";
  } catch (const ConfigLoadError& error) {
    EXPECT_NE(std::string(error.what()).find("TemplatePool"), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find(GetParam()), std::string::npos) << error.what();
  }
  EXPECT_TRUE(table.allMapInfoList.empty());
}

// These cover a missing separator, an empty width, a word for a width, digits followed by a
// letter, both parts empty and a doubled underscore. Office_2x shows that the whole width must be
// numeric, not just its start.
INSTANTIATE_TEST_SUITE_P(Keys, MetaBuildingTemplateBadKeyTest,
                         ::testing::Values("Office", "Office_", "Office_two", "Office_2x", "_", "Office__2"));

// A wrong JSON type surfaces as the same ConfigLoadError as a bad key, so callers have one
// exception to handle.
TEST_F(MetaBuildingTemplateConfigTest, AMemberOfTheWrongTypeStopsTheLoad) {
  EXPECT_THROW(MetaBuildingTemplateConfig::instance().Initialize(R"({"allMapInfoList": [{"name": 7}]})"),
               ConfigLoadError);
  EXPECT_TRUE(MetaBuildingTemplateConfig::instance().allMapInfoList.empty());
}

}  // namespace
