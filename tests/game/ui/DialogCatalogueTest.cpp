/*
 * Keeps the list of dialog names in step with the header that declares them and with the templates
 * on disk. The first test parses the header's text and compares it with the list kept here, and
 * the other two walk that list: one reports the names without a template, the other loads the
 * templates that exist. Paths come from the build-time macros ZS_TEST_FIXTURES and ZS_BINARY_DIR,
 * so the tests need both the source tree and the built content.
 */
#include "engine/core/GameObject.h"
#include "game/GameComponents.h"
#include "game/data/config/DialogConfig.h"
#include "game/framework/QFDialogBasic.h"
#include "game/framework/QFDialogManger.h"
#include "tests/game/ui/UiDialogTest.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ui_test::UiDialogTest;

using D = DialogConfig;

// Every dialog name of the catalogue, in the header's order.
const std::vector<std::string>& Catalogue() {
  // Kept by hand. A constant added to the header must be added here at the same position, because
  // the comparison covers order as well as content. Built on the first call and then returned by
  // reference.
  static const std::vector<std::string> names = {
      D::PREFAB_BAG_DIALOG,
      D::PREFAB_BAG_ITEM_INFO_DIALOG,
      D::PREFAB_ITEM_INFO_DIALOG,
      D::PREFAB_BUFF_INFO_DIALOG,
      D::PREFAB_SEARCH_CHEST_DIALOG,
      D::PREFAB_SAFE_HOUSE_STORAGE,
      D::PREFAB_COMMON_MSG_DIALOG,
      D::PREFAB_DIAMOND_CONFIRM_DIALOG,
      D::PREFAB_NETWORK_ERROR_DIALOG,
      D::PREFAB_COMMON_MSG_ONE_BTN_DIALOG,
      D::PREFAB_FIX_WORKSHOP_DIALOG,
      D::PREFAB_TOOL_WORKSHOP_DIALOG,
      D::PREFAB_FOOD_WORKSHOP_DIALOG,
      D::PREFAB_BED_WORKSHOP_DIALOG,
      D::PREFAB_FIX_GARDEN_DIALOG,
      D::PREFAB_GAME_PLANT_DIALOG,
      D::PREFAB_GARDEN_HARVEST_DIALOG,
      D::PREFAB_NPC_TRADE_DIALOG,
      D::PREFAB_GAMETALK_DIALOG,
      D::PREFAB_MISSION_TRADE_DIALOG,
      D::PREFAB_MISSION_ITEM_INFO_DIALOG,
      D::PREFAB_MISSION_HISTORY_DIALOG,
      D::PREFAB_ELECATOR_CHOICE_FLOOR,
      D::PREFAB_STARTGAME_DIALOG,
      D::PREFAB_CHOICE_HERO_DIALOG,
      D::PREFAB_CHOICE_TOOLS_DIALOG,
      D::PREFAB_CHOICE_SKILL_DIALOG,
      D::PREFAB_SHOP_DIALOG,
      D::PREFAB_PROMOTE_SHOP_DIALOG,
      D::PREFAB_OTHER_GAME_DIALOG,
      D::PREFAB_TREASURE_BOX_LIST_DIALOG,
      D::PREFAB_TREASURE_BOX_INFO_DIALOG,
      D::PREFAB_DAILY_REWARD_DIALOG,
      D::PREFAB_SETTING_DIALOG,
      D::PREFAB_SWITCH_LANGUAGE_DIALOG,
      D::PREFAB_ASK_VOTE_DIALOG,
      D::PREFAB_SERVER_INFO_DIALOG,
      D::PREFAB_DURING_LOGIN_DIALOG,
      D::PREFAB_GAME_CENTER_LOGIN_DIALOG,
      D::PREFAB_NEW_USER_GUIDE_DIALOG,
      D::PREFAB_WARNING_USER_DIALOG,
      D::PREFAB_GAME_CENTER_ERROR_DIALOG,
      D::PREFAB_GAME_LOSE_DIALOG,
      D::PREFAB_BOSS_CHASE_ON_DIALOG,
      D::PREFAB_START_STREET_FIGHT_DIALOG,
      D::PREFAB_BIG_MAP_BUILDING_INFO_DIALOG,
      D::PREFAB_BIG_MAP_SAFE_HOUSE_BUILDING_INFO_DIALOG,
      D::PREFAB_BIG_MAP_TILE_INFO_DIALOG,
      D::PREFAB_LOGIN_DIALOG,
      D::PREFAB_PC_LOGIN_DIALOG,
      D::PREFAB_ANNOUNCE_DIALOG,
      D::PREFAB_LEADER_BOARD_DIALOG,
      D::PREFAB_CDKEY_DIALOG,
      D::VaultPowerRoomDialog,
      D::VaultPowerRoomLevelUpDialog,
      D::VaultOpenBoxDialog,
      D::VaultStorehouseDialog,
      D::VaultRoomWorkDialog,
      D::VaultRepairRoomDialog,
      D::VaultNpcNeedDialog,
  };
  return names;
}

// Climbs two levels from the fixtures folder: /src/tests/fixtures gives /src. A trailing slash in
// the macro would use up one of the two steps.
std::filesystem::path SourceRoot() { return std::filesystem::path(ZS_TEST_FIXTURES).parent_path().parent_path(); }

// Looks in the built content, not in the source tree, so a template counts as present once the
// build has put it there.
std::filesystem::path TemplateOf(const std::string& name) {
  return std::filesystem::path(ZS_BINARY_DIR) / "content" / "Resources" / UiDialogTest::DIALOG_FOLDER /
         (name + ".prefab");
}

// The list above is the whole header: every quoted value of DialogConfig.h, once.
TEST(DialogCatalogue, TheListHoldsEveryNameOfTheHeaderOnce) {
  std::ifstream in(SourceRoot() / "game" / "data" / "config" / "DialogConfig.h");
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  const std::string source = text.str();
  std::vector<std::string> declared;
  // The raw string needs the "re" delimiter because the pattern itself contains a bracket followed
  // by a quote. It matches a declaration written on one line with exactly this spacing; one
  // written differently is missed and then appears as a difference from the list. Group 1 is the
  // quoted value.
  const std::regex constant(R"re(static constexpr const char\* \w+ = "([^"]+)")re");
  for (auto it = std::sregex_iterator(source.begin(), source.end(), constant); it != std::sregex_iterator(); ++it) {
    declared.push_back((*it)[1].str());
  }
  EXPECT_EQ(declared, Catalogue());
  // A set drops repeats: three values with one repeated leave a set of two, and the sizes differ.
  EXPECT_EQ(std::set<std::string>(declared.begin(), declared.end()).size(), declared.size()) << "a name twice";
}

// Names whose template is still to be drawn are listed, not failed; the
// templates there are loaded below.
TEST(DialogCatalogue, ListsTheNamesThatHaveNoTemplateYet) {
  std::vector<std::string> missing;
  for (const std::string& name : Catalogue()) {
    if (!std::filesystem::exists(TemplateOf(name))) missing.push_back(name);
  }
  std::cout << "[ catalogue ] " << Catalogue().size() - missing.size() << " of " << Catalogue().size()
            << " dialogs have a template; still without one (" << missing.size() << "):";
  for (const std::string& name : missing) std::cout << ' ' << name;
  std::cout << '\n';
  // Stores the count in gtest's report, where it can be followed without reading the console
  // output.
  RecordProperty("missing", static_cast<int>(missing.size()));
  // Missing templates do not fail this test; it is a progress report.
  SUCCEED();
}

// Every template there is loads under its name with one dialog component on
// its root (with every component type of the game known, as at start-up).
TEST_F(UiDialogTest, EveryDrawnTemplateOfTheCatalogueLoadsWithOneDialogComponent) {
  RegisterGameComponents();
  int loaded = 0;
  for (const std::string& name : Catalogue()) {
    // A name without a template is skipped here, as the test above has already listed it.
    if (!std::filesystem::exists(TemplateOf(name))) continue;
    QFDialogBasic* dialog = Manager().GetOrCreateDialogByPrefabName(name);
    // Ends the whole loop at the first template that does not load, so later names go unchecked in
    // that run.
    ASSERT_NE(dialog, nullptr) << name << "\n" << mLog->Dump();
    EXPECT_EQ(dialog->gameObject().name(), name);
    // The lookup by base class also finds derived dialogs, so a root carrying two different dialog
    // classes would give 2.
    EXPECT_EQ(dialog->gameObject().GetComponents<QFDialogBasic>().size(), 1u) << name;
    ++loaded;
    // Closed and stepped once before the next name, so the dialogs do not pile up on screen.
    dialog->Close();
    zs::test::StepFrames(1);
  }
  // A lower bound against an empty pass: if the content folder were missing, every name would be
  // skipped and the loop would check nothing.
  EXPECT_GE(loaded, 17);
}

}  // namespace
