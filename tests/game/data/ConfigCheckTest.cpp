/*
 * Runs the configuration checker, its command-line program and the table loader on a small base
 * fixture, on copies of it with one fault each, and on the shipped content. A fault test copies
 * the base to a temporary folder, lays the fault over it, checks the result and compares where the
 * findings sit with an exact list. Content that does not load must give the loader's text and no
 * finding. The tables are process-wide singletons, so they are put back between tests: the fixture
 * classes reset the process around a test, and RunCommand resets the tables after its run.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/bundle/AssetBundle.h"
#include "engine/core/ProcessReset.h"
#include "game/data/config/MetaActorConfig.h"
#include "game/data/config/MetaBuildingTemplateConfig.h"
#include "game/data/config/MetaConfigLoader.h"
#include "game/data/config/MetaDialogueConfig.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaItemDropConfig.h"
#include "game/data/config/MetaMapPoolConfig.h"
#include "game/data/config/MetaMissionItemConfig.h"
#include "game/data/config/MetaNpcConfig.h"
#include "game/data/config/MetaPrefabPath.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "game/data/config/MetaSkillConfig.h"
#include "game/data/config/MetaWorkshopConfig.h"
#include "game/framework/QFI18NManger.h"
#include "tests/support/LogCapture.h"
#include "tools/config-check/ConfigCheckCommand.h"
#include "tools/config-check/ConfigChecker.h"
#include "tools/config-check/ConfigCodeNeeds.h"

namespace fs = std::filesystem;

namespace {

// Holds "base", the content that must give no finding, and "faults", with one folder per fault,
// named as in the case tables below.
const fs::path FIXTURES = fs::path(ZS_TEST_FIXTURES) / "config-check";
// The source tree's content folder, as shipped.
const fs::path SHIPPED = fs::path(ZS_TEST_FIXTURES).parent_path().parent_path() / "content";

// What the fixture world's code needs: the game's own list names rows the
// small fixture does not have.
ConfigCodeNeeds FixtureNeeds() {
  // An entry such as Item1001 gives an id and who needs it. The ids have to exist in the base
  // fixture, or the base test and the exact lists of the fault tests would gain a finding. The
  // code-talk-missing case shows the effect: it expects one finding on the ID of Dialogue002
  // itself, besides the one for the mission item that triggers it.
  ConfigCodeNeeds needs;
  needs.items = {{"Item1001", "tests"}};
  needs.skills = {{"Skill01", "the default skill"}};
  needs.dialogues = {{"Dialogue002", "tests"}};
  needs.npcs = {{"NPC01", "random NPC spots"}};
  needs.actors = {{"NPC01", "random NPC spots"}};
  needs.prefabNames = {{"NPC01", "random NPC spots"},
                       {"DoorLeft", "doors"},
                       {"RoomBlock", "walls"},
                       {"ActiveMissionItem", "mission items"}};
  needs.buildings = {{"Street", "street encounters"}};
  // The typed-building-wrong-kind case covers this list: its finding sits on the buildingType of
  // the SafeHouse row.
  needs.typedBuildings = {{"SafeHouse", 2, "the map's safe houses"}, {"NPC", 3, "the map's NPC buildings"}};
  needs.roomPieces = {{"Lift", 1, "lifts"}};
  needs.dropKeys = {{"SkillExtraGain", "the chest skill"}};
  needs.chestKinds = {"Box1"};
  needs.zombieDropKinds = {"ZombieDrop1"};
  // A key listed here is looked up in each language: language-code-key-missing expects one finding
  // for I18N_ZH_CN and another for I18N_EN_US when Button_OK is gone.
  needs.languageKeys = {{"buttons", {"Button_OK"}}};
  needs.formatKeys = {{"FlyMsg_02", 2}};
  return needs;
}

// The base fixture with one fault laid over it, in a folder of its own: the
// fault's files replace the base's, and the paths in its remove.txt go.
class FixtureContent {
 public:
  // The process id keeps test processes that run side by side apart: process 4711 with
  // item-cost-unknown works in config-check-4711-item-cost-unknown. Two live objects with the same
  // fault in one process would share that folder, so a test holds one at a time.
  explicit FixtureContent(const std::string& fault)
      : mDir(fs::temp_directory_path() / ("config-check-" + std::to_string(::getpid()) + "-" + fault)) {
    // A folder left by an earlier process with the same id has to go first, because the copy below
    // does not overwrite and would throw on a file that already exists. Removing a folder that is
    // not there is no error.
    fs::remove_all(mDir);
    fs::copy(FIXTURES / "base", mDir, fs::copy_options::recursive);
    // With an empty name the content is the plain base, as the base test wants it.
    if (fault.empty()) return;
    const fs::path faultDir = FIXTURES / "faults" / fault;
    // Throws when the fault has no folder, so a mistyped fault name fails the test instead of
    // quietly checking the base.
    for (const auto& entry : fs::recursive_directory_iterator(faultDir)) {
      const fs::path relative = fs::relative(entry.path(), faultDir);
      // Folders are skipped because the next step creates them as files need them. Only the
      // remove.txt at the top of the fault folder is held back; it is an instruction, not content.
      if (!entry.is_regular_file() || relative == "remove.txt") continue;
      // A fault may add a file in a folder the base does not have, and copy_file does not create
      // parent folders.
      fs::create_directories((mDir / relative).parent_path());
      fs::copy_file(entry.path(), mDir / relative, fs::copy_options::overwrite_existing);
    }
    // Removals come after the copies, so a path named here is gone even if the fault also supplied
    // it. A fault without a remove.txt leaves the stream failed, and the loop then runs zero
    // times.
    std::ifstream removals(faultDir / "remove.txt");
    for (std::string line; std::getline(removals, line);) {
      // An empty line would name mDir itself, and fs::remove throws on a folder that still has
      // content. For the same reason a line can name a file or an empty folder, not a whole tree.
      if (!line.empty()) fs::remove(mDir / line);
    }
  }
  ~FixtureContent() { fs::remove_all(mDir); }
  // The object owns its folder: a copy would delete it in its destructor while the original still
  // uses it.
  FixtureContent(const FixtureContent&) = delete;
  FixtureContent& operator=(const FixtureContent&) = delete;

  const fs::path& dir() const { return mDir; }

 private:
  fs::path mDir;
};

using Where = std::tuple<std::string, std::string, std::string, std::string>;  // category, table, row, field

// Sorting makes the comparison independent of the order in which the checks report. Duplicates
// stay in, so a fault reported twice at the same place does not match a list that has it once.
std::vector<Where> Places(const std::vector<ConfigFinding>& findings) {
  std::vector<Where> places;
  for (const ConfigFinding& f : findings) places.emplace_back(f.category, f.table, f.row, f.field);
  std::sort(places.begin(), places.end());
  return places;
}

// Used as the failure text of the assertions, so a failed test shows the full findings and not
// just their places.
std::string Lines(const std::vector<ConfigFinding>& findings) {
  std::string text;
  for (const ConfigFinding& finding : findings) text += finding.ToLine() + "\n";
  return text;
}

// Resets the process on both sides of a test, so tables filled by one check cannot answer for the
// next, whichever order the tests run in.
class ConfigCheckTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::ResetProcess(); }
  void TearDown() override { eng::ResetProcess(); }

  // Runs the checker with the fixture's needs in place of the game's. The needs go in by pointer,
  // so they have to outlive the run; as a member of the test object they do.
  ConfigChecker::Result Check(const fs::path& content, std::set<std::string, std::less<>> skipped = {}) {
    // Lives until the return, so log lines written during the run are captured and stay out of the
    // test output.
    zs::test::LogCapture quiet;
    return ConfigChecker::Run({.contentDir = content, .skipped = std::move(skipped), .needs = &mNeeds});
  }

  ConfigCodeNeeds mNeeds = FixtureNeeds();
};

// The fault tests rest on this one: since the base gives no finding, whatever they see comes from
// the fault, and their lists can be exact.
TEST_F(ConfigCheckTest, TheBaseFixtureHasNoFinding) {
  FixtureContent content("");
  const ConfigChecker::Result result = Check(content.dir());
  // The text after << is evaluated only when the assertion fails, which is when loadError holds a
  // value, so the dereference is valid.
  ASSERT_FALSE(result.loadError) << *result.loadError;
  EXPECT_TRUE(result.findings.empty()) << Lines(result.findings);
}

TEST_F(ConfigCheckTest, TheShippedBundlePassesEveryCheckButTheSkippedTemplates) {
  zs::test::LogCapture quiet;
  // Leaves .needs unset, so FixtureNeeds plays no part in the check of the shipped content.
  const ConfigChecker::Result result = ConfigChecker::Run({.contentDir = SHIPPED, .skipped = {"resources"}});
  ASSERT_FALSE(result.loadError) << *result.loadError;
  EXPECT_TRUE(result.findings.empty()) << result.findings.size() << " finding(s):\n" << Lines(result.findings);
}

// One fault and the complete list of findings it must cause. The order of the list matters only
// for its first entry, which is the finding that messageHas is looked for in.
struct FaultCase {
  // Serves both as the folder name under "faults" and, with its dashes replaced, as the test's
  // name, so it must be unique in the table.
  const char* fault;
  std::vector<Where> expected;
  const char* messageHas = "";  // in the first expected finding's message
};

class ConfigCheckFaultTest : public ConfigCheckTest, public ::testing::WithParamInterface<FaultCase> {};

// Compares the whole set of places, so a missing finding and an extra one both fail. The message
// is a second, looser check by substring.
TEST_P(ConfigCheckFaultTest, ReportsTheFaultWithItsTableRowAndField) {
  const FaultCase& fault = GetParam();
  FixtureContent content(fault.fault);
  const ConfigChecker::Result result = Check(content.dir());
  ASSERT_FALSE(result.loadError) << *result.loadError;
  // Sorts a copy, because the parameter is const and its first entry is still needed below. In
  // shop-unlock-unknown the entry listed first is a "reference", which sorts behind the two
  // "language" entries.
  std::vector<Where> expected = fault.expected;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Places(result.findings), expected) << Lines(result.findings);
  // An empty messageHas starts with the terminating zero, which skips the message check. An empty
  // result has already failed the comparison above, so there is nothing more to look at.
  if (*fault.messageHas && !result.findings.empty()) {
    // The findings keep the checker's own order, so the wanted one is searched by its four fields
    // and not taken by position.
    const auto first = std::find_if(result.findings.begin(), result.findings.end(), [&](const ConfigFinding& f) {
      return Where(f.category, f.table, f.row, f.field) == fault.expected.front();
    });
    // The comparison above does not stop the test when it fails, so the search can come back
    // empty; stopping here keeps the next line from dereferencing the end.
    ASSERT_NE(first, result.findings.end());
    EXPECT_NE(first->message.find(fault.messageHas), std::string::npos) << first->ToLine();
  }
}

// A single fault can surface in several tables, and then each finding is listed. In
// shop-unlock-unknown the bad unlockMetaID gives one reference finding, and the text key
// Item9999_TuZhi derived from it is missing in both languages, which makes three. Adding a case
// takes a folder of the same name under "faults" as well as a row here.
const std::vector<FaultCase> FAULTS = {
    // Ids across tables.
    {"item-cost-unknown", {{"reference", "ItemConfig", "Item1002", "itemCost[0].metaID"}}, "\"Item9999\""},
    {"box-item-unknown", {{"reference", "ItemConfig", "Item4001", "boxItemInfo[0].metaID"}}},
    {"shop-gain-unknown", {{"reference", "ItemConfig", "ShopItem001", "gainItemList[0].metaID"}}},
    {"shop-unlock-unknown",
     {{"reference", "ItemConfig", "ShopItem002", "unlockMetaID"},
      {"language", "I18N_ZH_CN", "Item9999_TuZhi", "I18N"},
      {"language", "I18N_EN_US", "Item9999_TuZhi", "I18N"}}},
    {"drop-item-unknown", {{"reference", "ItemDropConfig", "House_Box1", "dropInfo[0].itemID"}}},
    {"npc-trade-unknown", {{"reference", "NpcInfoConfig", "NPC01", "tradeItemList[0].metaID"}}},
    {"npc-dialogue-unknown", {{"reference", "NpcInfoConfig", "NPC01", "dialogueID"}}},
    {"mission-trigger-unknown", {{"reference", "MissionItemConfig", "MissionItem01", "triggerDialougeID"}}},
    {"talk-mission-unknown", {{"reference", "DialogueConfig", "Dialogue002", "finishActionArg"}}},
    {"actor-mission-unknown", {{"reference", "ActorConfig", "Z001", "dropMissionItemID"}}},
    {"actor-without-attributes", {{"reference", "ActorConfig", "X001", "ID"}}, "attribute"},
    {"actor-prefab-unknown", {{"reference", "ActorConfig", "Z001", "prefabID"}}},
    {"enemy-actor-unknown", {{"reference", "SceneGenerateConfig", "House", "enemyIDList[0]"}}},
    {"plan-unknown", {{"reference", "SceneGenerateConfig", "Tower", "buildingTemplateList[0].key"}}},
    {"pool-unknown-key", {{"reference", "NormapMapPool", "allMapInfoList[1]", "allTileInfoList[0].key"}}},
    {"code-talk-missing",
     {{"reference", "DialogueConfig", "Dialogue002", "ID"},
      {"reference", "MissionItemConfig", "MissionItem01", "triggerDialougeID"}}},
    // Zombie budgets.
    {"enemy-cost-zero", {{"enemy", "ActorConfig", "Z001", "enemyValue"}}, "House, Tower, Street"},
    {"enemy-list-empty", {{"enemy", "SceneGenerateConfig", "House", "enemyIDList"}}},
    // Object templates, with the path they resolve to.
    {"template-missing", {{"resources", "PrefabConfig", "Room_Living_2", "PrefabPath"}}, "Prefab/Room/Nowhere.prefab"},
    {"building-icon-missing",
     {{"resources", "SceneGenerateConfig", "House", "prefab"}},
     "Prefab/BigMap/Building/NoIcon"},
    {"weapon-template-missing", {{"resources", "Meta/Weapon/Item4001", "Item4001", "BulletPrefab"}}},
    // World-area pools.
    {"pool-too-few", {{"map-pool", "NormapMapPool", "allMapInfoList", "allMapInfoList"}}, "holds 5"},
    {"pool-no-safe-room", {{"map-pool", "BornMapPool", "allMapInfoList[2]", "allTileInfoList"}}},
    {"pool-born-safe-room-in-column-0", {{"map-pool", "BornMapPool", "allMapInfoList[0]", "allTileInfoList[1].tileX"}}},
    {"pool-tile-outside", {{"map-pool", "NormapMapPool", "allMapInfoList[3]", "allTileInfoList[0].tileY"}}},
    {"pool-too-many-story-places", {{"map-pool", "NormapMapPool", "allMapInfoList", "allTileInfoList.key"}}},
    {"pool-too-few-npc-places", {{"map-pool", "NormapMapPool", "allMapInfoList", "allTileInfoList.key"}}, "NPC"},
    {"typed-building-wrong-kind", {{"map-pool", "SceneGenerateConfig", "SafeHouse", "buildingType"}}},
    // Plans, random sizes and room pieces.
    {"plan-name-starts-with-r", {{"plan", "TemplatePool", "Rooftop", "name"}}},
    {"plan-room-outside", {{"plan", "TemplatePool", "Tpl_Tower", "allTileInfoList[1]"}}},
    {"plan-rooms-overlap", {{"plan", "TemplatePool", "Tpl_Tower", "allTileInfoList[3]"}}, "allTileInfoList[2]"},
    {"plan-floor-without-lift", {{"plan", "TemplatePool", "Tpl_Tower", "allTileInfoList"}}, "floor 1"},
    {"plan-room-without-room-templates", {{"plan", "TemplatePool", "Tpl_Tower", "allTileInfoList[1].key"}}},
    {"plan-long-run", {{"plan", "TemplatePool", "Tpl_Tower", "allTileInfoList"}}, "11 empty tiles"},
    {"random-key-malformed", {{"plan", "SceneGenerateConfig", "House", "buildingTemplateList[0].key"}}},
    {"random-key-too-wide", {{"plan", "SceneGenerateConfig", "House", "buildingTemplateList[0].key"}}},
    {"style-without-rooms", {{"plan", "SceneGenerateConfig", "House", "roomStyleList[0].key"}}, "width(s) 1, 2"},
    {"lift-rooms-missing",
     {{"plan", "SceneGenerateConfig", "Lift_1", "roomList"},
      {"plan", "TemplatePool", "Tpl_Tower", "allTileInfoList[0].key"},
      {"plan", "TemplatePool", "Tpl_Tower", "allTileInfoList[2].key"}}},
    // Drop keys.
    {"drop-key-missing", {{"drop-key", "ItemDropConfig", "Tower_ZombieDrop1", "key"}}},
    // Skills.
    {"skill-values-length", {{"skill", "SkillConfig", "Skill02", "effectValueList"}}, "3 value(s) for 2 level(s)"},
    {"skill-effect-unknown", {{"skill", "SkillConfig", "Skill02", "effectType"}}},
    // Weights.
    {"room-weights-zero", {{"weight", "SceneGenerateConfig", "Living_2", "roomList"}}},
    {"template-weights-zero", {{"weight", "SceneGenerateConfig", "Tower", "buildingTemplateList"}}},
    {"style-weight-negative",
     {{"weight", "SceneGenerateConfig", "House", "roomStyleList[1].weight"},
      {"weight", "SceneGenerateConfig", "House", "roomStyleList"}}},
    {"drop-batch-weights-zero", {{"weight", "ItemDropConfig", "House_Box1", "dropInfo"}}},
    // Language tables.
    {"language-key-sets-differ", {{"language", "I18N_EN_US", "Extra_Key", "I18N"}}, "I18N_ZH_CN has it"},
    {"language-item-name-missing", {{"language", "I18N_EN_US", "Item1001_Name", "I18N"}}, "ItemConfig \"Item1001\""},
    {"language-code-key-missing",
     {{"language", "I18N_ZH_CN", "Button_OK", "I18N"}, {"language", "I18N_EN_US", "Button_OK", "I18N"}}},
    {"language-talk-line-missing",
     {{"language", "I18N_ZH_CN", "Dialogue001_01", "I18N"}, {"language", "I18N_EN_US", "Dialogue001_01", "I18N"}}},
    {"language-format-placeholder", {{"language", "I18N_EN_US", "FlyMsg_02", "I18N"}}, "{2}"},
    {"language-skill-placeholder", {{"language", "I18N_ZH_CN", "Skill02_Desc", "I18N"}}, "only {0}"},
    // Weapon records.
    {"weapon-record-missing", {{"weapon", "ItemConfig", "Item4001", "type"}}, "Meta/Weapon/Item4001.json"},
    {"hand-record-missing", {{"weapon", "Meta/Weapon", "MetaWeaponHand", "(file)"}}},
    {"weapon-bullet-unknown", {{"weapon", "Meta/Weapon/Item4001", "Item4001", "bulletMetaID"}}, "\"Item9999\""},
    {"weapon-gun-without-bullet", {{"weapon", "Meta/Weapon/Item4001", "Item4001", "bulletMetaID"}}},
    // Workshops.
    {"workshop-level-gap", {{"workshop", "WorkshopConfig", "Tool", "levelupInfoList.level"}}, "level 2 is missing"},
    {"workshop-type-missing", {{"workshop", "WorkshopConfig", "Garden", "levelupInfoList"}}},
    {"recipe-level-unreachable", {{"workshop", "ItemConfig", "Item1002", "workShopLevel"}}},
    // Single values.
    {"item-stack-zero", {{"value", "ItemConfig", "Item1001", "stack"}}},
    {"hero-unlock-unknown", {{"value", "ItemConfig", "ShopItem003", "unlockMetaID"}}},
    {"finish-action-unknown", {{"value", "DialogueConfig", "Dialogue001", "finishAction"}}},
    {"mission-trade-count-zero", {{"value", "MissionItemConfig", "MissionItem01", "tradeItemNum"}}},
    // The vault.
    {"vault-level-missing", {{"value", "VaultPowerConfig", "level 10", "powerTable"}}},
    {"vault-need-unknown", {{"reference", "VaultRoomConfig", "room 5", "expend"}}, "\"Item9999\""},
};

INSTANTIATE_TEST_SUITE_P(Faults, ConfigCheckFaultTest, ::testing::ValuesIn(FAULTS),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter's name, so item-cost-unknown becomes item_cost_unknown.
                           std::string name = info.param.fault;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// Uses a fault whose only finding is in the "resources" category, as its row in FAULTS shows. An
// empty result therefore comes from the skip and not from the content.
TEST_F(ConfigCheckTest, ASkippedCategoryIsNotReported) {
  FixtureContent content("template-missing");
  const ConfigChecker::Result result = Check(content.dir(), {"resources"});
  ASSERT_FALSE(result.loadError) << *result.loadError;
  EXPECT_TRUE(result.findings.empty()) << Lines(result.findings);
}

// The pair is a fault folder and a piece of the load error it must cause.
class ConfigCheckLoadErrorTest : public ConfigCheckTest,
                                 public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

// Shared by the two suites that take such pairs: the checker's load errors here and the loader's
// own further down.
std::string FaultName(const ::testing::TestParamInfo<std::pair<const char*, const char*>>& info) {
  std::string name = info.param.first;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

// The loader's own text, naming the asset; no check runs on half-filled tables.
TEST_P(ConfigCheckLoadErrorTest, GivesTheLoadersTextAndNoFinding) {
  const auto& [fault, text] = GetParam();
  FixtureContent content(fault);
  const ConfigChecker::Result result = Check(content.dir());
  // Must stop the test on failure, since the next line dereferences the optional.
  ASSERT_TRUE(result.loadError);
  EXPECT_NE(result.loadError->find(text), std::string::npos) << *result.loadError;
  EXPECT_TRUE(result.findings.empty());
}

// These texts are matched as substrings, so "ItemConfig" is enough for table-broken. The loader's
// own test below compares the full text of that error.
INSTANTIATE_TEST_SUITE_P(Faults, ConfigCheckLoadErrorTest,
                         ::testing::Values(std::pair{"table-missing", "missing configuration asset SkillConfig.json"},
                                           std::pair{"table-broken", "ItemConfig"},
                                           std::pair{"item-list-missing",
                                                     "ItemConfig: the root has no member \"itemList\""},
                                           std::pair{"language-table-broken", "I18N_EN_US"}),
                         FaultName);

// --- The program ---

int RunCommand(const std::vector<std::string>& args, std::string& out, std::string& err) {
  zs::test::LogCapture quiet;
  std::ostringstream outStream;
  std::ostringstream errStream;
  const int code = ConfigCheckCommand::Run(args, outStream, errStream);
  out = outStream.str();
  err = errStream.str();
  // The command tests are plain TESTs with no fixture class to reset the process, so the tables
  // the run filled are emptied here.
  MetaConfigLoader::ResetAllForTests();
  return code;
}

TEST(ConfigCheckCommandTest, TheShippedContentExitsClean) {
  std::string out;
  std::string err;
  EXPECT_EQ(RunCommand({"--content", SHIPPED.string()}, out, err),
            ConfigCheckCommand::EXIT_CLEAN)
      << out << err;
  // Findings are printed to this stream, so nothing may appear on it when there are none.
  EXPECT_EQ(out, "");
}

// The game's own needs name far more than the small fixture holds.
TEST(ConfigCheckCommandTest, FindingsArePrintedOnePerLineAndExitWithOne) {
  FixtureContent content("item-cost-unknown");
  std::string out;
  std::string err;
  // Stops on any other exit code, because the checks below only make sense for content that loaded
  // and had findings.
  ASSERT_EQ(RunCommand({"--content", content.dir().string()}, out, err), ConfigCheckCommand::EXIT_FINDINGS) << err;
  // Pins the line format: category in brackets, table, quoted row, field, a colon and the message.
  // The line is searched for rather than compared with the whole output, which holds other
  // findings too.
  EXPECT_NE(out.find("[reference] ItemConfig \"Item1002\" itemCost[0].metaID: no item \"Item9999\"\n"),
            std::string::npos)
      << out;
  // With one line per finding, the line breaks in the output count the findings. The summary on
  // the error stream must name the same number, so 12 lines go with "12 finding(s)".
  const auto lines = std::count(out.begin(), out.end(), '\n');
  EXPECT_NE(err.find("config-check: " + std::to_string(lines) + " finding(s)"), std::string::npos) << err;
}

TEST(ConfigCheckCommandTest, TablesThatDoNotLoadExitWithTwoAndTheLoadersText) {
  FixtureContent content("table-missing");
  std::string out;
  std::string err;
  EXPECT_EQ(RunCommand({"--content", content.dir().string()}, out, err), ConfigCheckCommand::EXIT_NOT_CHECKED);
  EXPECT_NE(err.find("missing configuration asset SkillConfig.json"), std::string::npos) << err;
  // The load error belongs on the error stream alone; output with no findings in it must not look
  // like a report.
  EXPECT_EQ(out, "");
}

// One line about the table, not one finding for every id that points into it.
TEST(ConfigCheckCommandTest, ATableWithoutItsListIsReportedOnceForTheTable) {
  FixtureContent content("item-list-missing");
  std::string out;
  std::string err;
  EXPECT_EQ(RunCommand({"--content", content.dir().string()}, out, err), ConfigCheckCommand::EXIT_NOT_CHECKED);
  const std::string text = "ItemConfig: the root has no member \"itemList\"";
  const auto at = err.find(text);
  ASSERT_NE(at, std::string::npos) << err;
  // Searching again from one character past the first hit proves that the text occurs once.
  EXPECT_EQ(err.find(text, at + 1), std::string::npos) << err;
  // A single line break means that no summary and no follow-up error comes after the loader's
  // line.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_EQ(out, "");
}

TEST(ConfigCheckCommandTest, ABadCommandLineExitsWithTwoAndTheUsage) {
  // The three cases are a category that does not exist, an option without its value, and an
  // unknown option. Each must end in the usage text before any content is checked.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--skip", "everything"}, {"--content"}, {"--colour"}}) {
    std::string out;
    std::string err;
    EXPECT_EQ(RunCommand(args, out, err), ConfigCheckCommand::EXIT_NOT_CHECKED) << args.front();
    EXPECT_NE(err.find("usage: config-check"), std::string::npos) << err;
  }
}

// --- The loader, on the shipped folder and on broken ones ---

class MetaConfigLoaderShippedTest : public ::testing::Test {
 protected:
  // LoadAll fills singletons, and the tests ask whether tables are non-empty. Without a reset,
  // tables left by an earlier test could make a load that fills nothing pass.
  void SetUp() override { eng::ResetProcess(); }
  void TearDown() override { eng::ResetProcess(); }
};

TEST_F(MetaConfigLoaderShippedTest, FillsEveryTableAndBothLanguagesFromTheShippedFolder) {
  zs::test::LogCapture log;
  QFI18NManger i18n;
  const auto error = MetaConfigLoader::LoadAll(MetaConfigLoader::FromFolder(SHIPPED / "bundles" / "gameconfigs"), i18n);
  ASSERT_FALSE(error) << *error;
  EXPECT_FALSE(MetaActorConfig::instance().actorList.empty());
  EXPECT_FALSE(MetaDialogueConfig::instance().dialogueList.empty());
  EXPECT_FALSE(MetaMissionItemConfig::instance().itemList.empty());
  EXPECT_FALSE(MetaNpcConfig::instance().npcList.empty());
  EXPECT_FALSE(MetaMapPoolConfig::instance().bornMapPool.allMapInfoList.empty());
  EXPECT_FALSE(MetaMapPoolConfig::instance().normalMapPool.allMapInfoList.empty());
  EXPECT_FALSE(MetaBuildingTemplateConfig::instance().allMapInfoList.empty());
  // The prefab table is probed by looking up one name, which must give a path and not null.
  EXPECT_NE(MetaPrefabPath::instance().GetPath("DoorLeft"), nullptr);
  EXPECT_FALSE(MetaSceneGenerate::instance().roomList.empty());
  EXPECT_FALSE(MetaSceneGenerate::instance().buildingList.empty());
  EXPECT_FALSE(MetaWorkshopConfig::instance().levelupInfoList.empty());
  EXPECT_FALSE(MetaWorkshopConfig::instance().sleepInfoList.empty());
  EXPECT_FALSE(MetaItemDropConfig::instance().dropList.empty());
  EXPECT_FALSE(MetaItemConfig::instance().itemList.empty());
  EXPECT_FALSE(MetaItemConfig::instance().shopList.empty());
  EXPECT_FALSE(MetaSkillConfig::instance().skillList.empty());
  std::string english;
  // English comes last in the loop, and its text is kept to compare with the Chinese one after
  // switching back.
  for (const char* language : {"ZH_CN", "EN_US"}) {
    i18n.SwitchLanguage(language);
    for (const char* key : {"Error_07", "Button_Retry"}) EXPECT_NE(i18n.GetText(key), "") << language << " " << key;
    if (std::string(language) == "EN_US") english = i18n.GetText("Button_Retry");
  }
  i18n.SwitchLanguage("ZH_CN");
  // Non-empty texts alone would not notice one language file loaded under both names; two
  // different texts for the same key do.
  EXPECT_NE(i18n.GetText("Button_Retry"), english) << "both languages hold the same table";
  // A load can return no error and still log one, so the log is checked as well.
  EXPECT_EQ(log.Count(eng::LogType::Error), 0) << log.Dump();
}

// The packed bundle holds the same tables under the same names.
TEST_F(MetaConfigLoaderShippedTest, LoadsFromABundleOfTheShippedFolder) {
  std::vector<eng::AssetBundle::Entry> entries;
  // The order of a directory iterator is unspecified, so the test must not rely on the order of
  // the entries.
  for (const auto& file : fs::directory_iterator(SHIPPED / "bundles" / "gameconfigs")) {
    std::ifstream in(file.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // Entries are named by bare file name, without the folder, so the loader finds a table in the
    // bundle under the name it has on disk.
    entries.push_back({file.path().filename().string(), bytes.str()});
  }
  const auto bytes = eng::AssetBundle::Write(std::move(entries));
  ASSERT_TRUE(bytes);
  const auto bundle = eng::AssetBundle::FromBytes(*bytes);
  ASSERT_TRUE(bundle);
  zs::test::LogCapture log;
  QFI18NManger i18n;
  const auto error = MetaConfigLoader::LoadAll(MetaConfigLoader::FromBundle(*bundle), i18n);
  ASSERT_FALSE(error) << *error;
  // One table and one text are enough here: the folder test above goes through the tables in
  // detail, and this one only has to show that the bundle route delivers them.
  EXPECT_FALSE(MetaItemConfig::instance().itemList.empty());
  EXPECT_NE(i18n.GetText("Error_07"), "");
}

// Inherits the process reset, which matters here because a load that stops partway can leave some
// tables filled.
class MetaConfigLoaderErrorTest : public MetaConfigLoaderShippedTest,
                                  public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(MetaConfigLoaderErrorTest, NamesTheAssetThatStopsTheLoad) {
  const auto& [fault, text] = GetParam();
  FixtureContent content(fault);
  zs::test::LogCapture log;
  QFI18NManger i18n;
  const auto error =
      MetaConfigLoader::LoadAll(MetaConfigLoader::FromFolder(content.dir() / "bundles" / "gameconfigs"), i18n);
  ASSERT_TRUE(error);
  // Compares the entire text, unlike the checker's load error test, so a change of wording in the
  // loader shows up here.
  EXPECT_EQ(*error, text);
}

INSTANTIATE_TEST_SUITE_P(Faults, MetaConfigLoaderErrorTest,
                         ::testing::Values(std::pair{"table-missing", "missing configuration asset SkillConfig.json"},
                                           std::pair{"table-broken", "ItemConfig: member \"stack\" is not an integer"},
                                           std::pair{"language-table-broken",
                                                     "I18N_EN_US: member \"I18N\" is not an object"}),
                         FaultName);

}  // namespace
