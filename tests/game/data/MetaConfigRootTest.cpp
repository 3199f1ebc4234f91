// Every configuration table refuses a root without one of its members, the
// same way, instead of reading it as an empty list.

#include "engine/core/ProcessReset.h"
#include "game/data/config/MetaActorConfig.h"
#include "game/data/config/MetaBuildingTemplateConfig.h"
#include "game/data/config/MetaDialogueConfig.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaItemDropConfig.h"
#include "game/data/config/MetaJson.h"
#include "game/data/config/MetaMapPoolConfig.h"
#include "game/data/config/MetaMissionItemConfig.h"
#include "game/data/config/MetaNpcConfig.h"
#include "game/data/config/MetaPrefabPath.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "game/data/config/MetaSkillConfig.h"
#include "game/data/config/MetaWorkshopConfig.h"
#include "tests/game/data/ConfigTableTest.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace {

// Fills one table from its fixture text.
using Load = std::function<void(std::string_view)>;

// The returned lambda captures nothing and asks for instance() when it is called, not when the
// case is built. Cases are built before a test runs, and SetUp resets the process after that, so a
// table fetched early could be stale by the time it is filled.
template <class Table>
Load Loader() {
  return [](std::string_view text) { Table::instance().Initialize(text); };
}

// The map pools are one table made of two texts.
Load BornPool() {
  // The text under test takes the place of the born pool, while the normal pool comes whole from
  // its fixture. A refusal can then be put down to the born text alone.
  return [](std::string_view text) {
    MetaMapPoolConfig::instance().Initialize(text, ReadConfigFixture("NormapMapPool.json"));
  };
}
Load NormalPool() {
  // The mirror image of BornPool: the born text is whole and the normal one is under test.
  // Initialize takes the born text first, so swapping the arguments would test the wrong pool.
  return [](std::string_view text) {
    MetaMapPoolConfig::instance().Initialize(ReadConfigFixture("BornMapPool.json"), text);
  };
}

struct RootCase {
  const char* fixture;  // its table has the name of the file without ".json"
  const char* member;
  Load load;
  // How the table counts its rows, to see that a refused load kept none.
  std::function<std::size_t()> rows;
};

// GoogleTest finds this function through the type's namespace and prints a failing case as, for
// example, "ItemConfig.json without shopList" instead of raw bytes.
void PrintTo(const RootCase& c, std::ostream* os) { *os << c.fixture << " without " << c.member; }

// Parses the text, drops one member of the root and writes the rest back. The erase count must be
// 1: if a fixture lost the member or renamed it, the test would otherwise pass without having
// removed what it names.
std::string Without(const std::string& text, const char* member) {
  MetaJson::Json root = MetaJson::Json::parse(text);
  EXPECT_EQ(root.erase(member), 1u) << member;
  return root.dump();
}

// Cuts the last five characters without looking at them, so "ActorConfig.json" with 16 characters
// gives "ActorConfig" with 11. The fixture name must end in ".json"; a name shorter than that
// would make the subtraction wrap around.
std::string TableName(const char* fixture) {
  const std::string file = fixture;
  return file.substr(0, file.size() - std::string_view(".json").size());
}

// The tables are process-wide singletons, so the process is reset on both sides of a test. A table
// filled by one case would otherwise ignore the load of the next.
class MetaConfigRootTest : public ::testing::TestWithParam<RootCase> {
 protected:
  void SetUp() override { eng::ResetProcess(); }
  void TearDown() override { eng::ResetProcess(); }
};

TEST_P(MetaConfigRootTest, AMissingRootMemberStopsTheLoadNamingTableAndMember) {
  const RootCase& c = GetParam();
  const std::string whole = ReadConfigFixture(c.fixture);
  const std::string expected = TableName(c.fixture) + ": the root has no member \"" + c.member + "\"";
  try {
    // Declared inside the try block, so the throw ends this capture before the second one below
    // starts.
    zs::test::LogCapture quiet;
    c.load(Without(whole, c.member));
    // Reached when the load did not throw. An exception of another type passes the catch below and
    // fails the test as well.
    ADD_FAILURE() << "loaded without " << c.member;
  } catch (const ConfigLoadError& error) {
    EXPECT_EQ(std::string(error.what()), expected);
  }
  EXPECT_EQ(c.rows(), 0u);

  // The table stays unloaded: the whole text is still taken.
  zs::test::LogCapture log;
  // No reset happens between the refused load and this one. If the failure had counted as a load,
  // this text would be ignored with an error, and both the row count and the error count would
  // show it.
  c.load(whole);
  EXPECT_GT(c.rows(), 0u);
  EXPECT_EQ(log.Count(eng::LogType::Error), 0) << log.Dump();
}

TEST_P(MetaConfigRootTest, ARootMemberOfNullIsRefusedToo) {
  const RootCase& c = GetParam();
  MetaJson::Json root = MetaJson::Json::parse(ReadConfigFixture(c.fixture));
  // The member stays present with a null value, which a mere check for the key's presence would
  // let through.
  root[c.member] = nullptr;
  zs::test::LogCapture quiet;
  EXPECT_THROW(c.load(root.dump()), ConfigLoadError);
  EXPECT_EQ(c.rows(), 0u);
}

// Files with two root lists appear twice, once for each list, with a row counter that reads the
// list named in the case. The counters are lambdas for the same reason as the loaders: they must
// see the instance that exists while the test runs.
INSTANTIATE_TEST_SUITE_P(
    EveryTable, MetaConfigRootTest,
    ::testing::Values(
        RootCase{"ActorConfig.json", "actorList", Loader<MetaActorConfig>(),
                 [] { return MetaActorConfig::instance().actorList.size(); }},
        RootCase{"DialogueConfig.json", "dialogueList", Loader<MetaDialogueConfig>(),
                 [] { return MetaDialogueConfig::instance().dialogueList.size(); }},
        RootCase{"MissionItemConfig.json", "itemList", Loader<MetaMissionItemConfig>(),
                 [] { return MetaMissionItemConfig::instance().itemList.size(); }},
        RootCase{"NpcInfoConfig.json", "npcList", Loader<MetaNpcConfig>(),
                 [] { return MetaNpcConfig::instance().npcList.size(); }},
        RootCase{"BornMapPool.json", "allMapInfoList", BornPool(),
                 [] { return MetaMapPoolConfig::instance().bornMapPool.allMapInfoList.size(); }},
        RootCase{"NormapMapPool.json", "allMapInfoList", NormalPool(),
                 [] { return MetaMapPoolConfig::instance().normalMapPool.allMapInfoList.size(); }},
        RootCase{"TemplatePool.json", "allMapInfoList", Loader<MetaBuildingTemplateConfig>(),
                 [] { return MetaBuildingTemplateConfig::instance().allMapInfoList.size(); }},
        RootCase{"PrefabConfig.json", "PrefabPath", Loader<MetaPrefabPath>(),
                 [] {
                   // After a refused load the lookup is expected to miss, so its log is captured
                   // here.
                   zs::test::LogCapture quiet;
                   // Rows are not counted for this table. One known key is looked up instead, and
                   // the bool becomes 1 when it is found and 0 when it is not, which is enough for
                   // the two checks on rows.
                   return std::size_t{MetaPrefabPath::instance().GetPath("DoorLeft") != nullptr};
                 }},
        RootCase{"SceneGenerateConfig.json", "roomList", Loader<MetaSceneGenerate>(),
                 [] { return MetaSceneGenerate::instance().roomList.size(); }},
        RootCase{"SceneGenerateConfig.json", "buildingList", Loader<MetaSceneGenerate>(),
                 [] { return MetaSceneGenerate::instance().buildingList.size(); }},
        RootCase{"WorkshopConfig.json", "levelupInfoList", Loader<MetaWorkshopConfig>(),
                 [] { return MetaWorkshopConfig::instance().levelupInfoList.size(); }},
        RootCase{"WorkshopConfig.json", "sleepInfoList", Loader<MetaWorkshopConfig>(),
                 [] { return MetaWorkshopConfig::instance().sleepInfoList.size(); }},
        RootCase{"ItemDropConfig.json", "dropList", Loader<MetaItemDropConfig>(),
                 [] { return MetaItemDropConfig::instance().dropList.size(); }},
        RootCase{"ItemConfig.json", "itemList", Loader<MetaItemConfig>(),
                 [] { return MetaItemConfig::instance().itemList.size(); }},
        RootCase{"ItemConfig.json", "shopList", Loader<MetaItemConfig>(),
                 [] { return MetaItemConfig::instance().shopList.size(); }},
        RootCase{"SkillConfig.json", "skillList", Loader<MetaSkillConfig>(),
                 [] { return MetaSkillConfig::instance().skillList.size(); }}),
    [](const auto& info) {
      // GoogleTest wants unique names of letters, digits and underscores. TableName removes the
      // dot, and the member keeps "ItemConfig_itemList" apart from "ItemConfig_shopList".
      std::string name = TableName(info.param.fixture) + "_" + info.param.member;
      return name;
    });

}  // namespace
