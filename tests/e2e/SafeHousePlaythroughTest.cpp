// The safe house played through the built game and game-server, from a saved
// run shipped as a fixture (tests/fixtures/playthrough/safehouse-run.json):
// a tired player beside the safe house with its bed, tool bench and first
// garden plot repaired, carrying the makings of a kitchen knife, seeds,
// water and fertilizer. From the world map into the safe house, where a
// zombie waits at the street door on the first visit, then its storage box;
// the same once more in Chinese, set in the saved run's settings. Armed
// with a katana the player fells that zombie and goes on to the workshop's
// tool bench.
// Every milestone leaves its screenshot in the test's output folder.

#include "game/data/config/GlobalConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/BuffVo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/ChestVo.h"
#include "game/data/records/GameDateTime.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/GardenVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerProperty.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "tests/e2e/Playthrough.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <initializer_list>
#include <string>

namespace {

using e2e::CleanMilestone;
using e2e::Playthrough;
using Json = nlohmann::json;

class SafeHousePlaythroughTest : public ::testing::Test {
 protected:
  static Json Records(const Playthrough& play) { return e2e::SavedRecords(play); }
  // How many of an item the bag holds, all stacks together.
  static int InBag(const Json& records, const std::string& id) {
    int num = 0;
    for (const Json& item : records[VoManger::KEY_PLAYER_VO][PlayerVo::KEY_BAG_LIST]) {
      if (item[ItemVo::KEY_META_ID] == id) num += item[ItemVo::KEY_NUM].get<int>();
    }
    return num;
  }
  // The dialog's template was opened after the player was inside.
  static bool OpenedInside(const Playthrough::Run& run, const std::string& dialog) {
    const std::size_t inside = run.log.find("[LOADING] hands over to MainScene");
    return inside != std::string::npos && run.log.find("Prefab/Dialog/" + dialog, inside) != std::string::npos;
  }
  // The sign-in with the fixture as the saved run.
  void SignIn() {
    Playthrough::Run welcome;
    const std::optional<std::string> failed = e2e::SignInWithSavedRun(play, "safehouse-run.json", welcome);
    ASSERT_FALSE(failed) << *failed;
  }
  // The safe house sent the server nothing: the run still open, the account
  // as the server made it.
  void ExpectServerUntouched(const Playthrough::Run& run) {
    EXPECT_FALSE(run.Logged("NetworkErrorDialog")) << run.log;
    EXPECT_FALSE(run.Logged("GameLoseDialog")) << run.log;
    EXPECT_EQ(play.QueryServer("SELECT COUNT(*) FROM runs"), "1");
    EXPECT_EQ(play.QueryServer("SELECT coins FROM accounts"), std::to_string(Playthrough::NEW_ACCOUNT_COINS));
  }

  // The safe-house run with a katana in the first weapon slot, chosen.
  std::string ArmedRun() const { return e2e::WithBladeInHand(play, "safehouse-run.json"); }
  std::string Joined(const std::string& name, std::initializer_list<const char*> scripts) const {
    return e2e::JoinedScripts(play, name, scripts);
  }

  Playthrough play;
};

TEST_F(SafeHousePlaythroughTest, FromTheMapIntoTheSafeHouseAndTheBagIntoItsStorageBox) {
  ASSERT_NO_FATAL_FAILURE(SignIn());

  // The safe house's own dialog, its Go, the walk of one tile, the loading
  // scene and the safe house at its street door, the map's calm music going on.
  const Playthrough::Run house = play.Play("02-safehouse", "safehouse-enter.txt", Playthrough::Frames(1240));
  ASSERT_TRUE(CleanMilestone(house));
  const std::size_t dialog = house.log.find("Prefab/Dialog/BigMapBuildingSafeHouseDialog");
  const std::size_t handOver = house.log.find("[LOADING] hands over to MainScene");
  ASSERT_NE(dialog, std::string::npos) << house.log;
  ASSERT_NE(handOver, std::string::npos) << house.log;
  EXPECT_LT(dialog, handOver);
  EXPECT_EQ(house.log.find("[SOUND] music", handOver), std::string::npos) << house.log;
  const Json inside = Records(play);
  ASSERT_TRUE(inside.is_object());
  const Json& player = inside[VoManger::KEY_MAP_VO]["f"];
  bool inTheSafeHouse = false;
  for (const Json& building : inside[VoManger::KEY_MAP_VO]["a"]) {
    inTheSafeHouse = inTheSafeHouse || (building[BuildingVo::KEY_IS_SET_AS_SAFE_HOUSE] == true &&
                                        building[BuildingVo::KEY_X] == player["a"] &&
                                        building[BuildingVo::KEY_Y] == player["b"]);
  }
  EXPECT_TRUE(inTheSafeHouse) << player.dump();
  ExpectServerUntouched(house);

  // The storage box of the first room, reached past the zombie at the door:
  // its dialog shows the bag, and Store all puts the whole bag into the box;
  // the settings' Save keeps it.
  const Playthrough::Run storage = play.Play("03-storage", "safehouse-storage.txt", Playthrough::Frames(1580));
  ASSERT_TRUE(CleanMilestone(storage));
  EXPECT_TRUE(OpenedInside(storage, "SafeHouseStorageDialog")) << storage.log;
  EXPECT_TRUE(OpenedInside(storage, "SettingDialog")) << storage.log;
  const Json stored = Records(play);
  ASSERT_TRUE(stored.is_object());
  EXPECT_TRUE(stored[VoManger::KEY_PLAYER_VO][PlayerVo::KEY_BAG_LIST].empty())
      << stored[VoManger::KEY_PLAYER_VO][PlayerVo::KEY_BAG_LIST].dump();
  const Json& box = stored[VoManger::KEY_GAME_VO][GameVo::KEY_STORAGE_BOX][ChestVo::KEY_ITEM_VO_LIST];
  const auto inBox = [&box](const std::string& id) {
    int num = 0;
    for (const Json& item : box) {
      if (item[ItemVo::KEY_META_ID] == id) num += item[ItemVo::KEY_NUM].get<int>();
    }
    return num;
  };
  for (const char* id : {"Item1003", "Item1001", "Item1022", "Item1023", "Item5004"}) {
    EXPECT_GT(InBag(inside, id), 0) << id;
    EXPECT_EQ(inBox(id), InBag(inside, id)) << id;
  }
  ExpectServerUntouched(storage);
}

TEST_F(SafeHousePlaythroughTest, InChineseTheBagGoesIntoTheStorageBoxOnTheFirstVisit) {
  ASSERT_NO_FATAL_FAILURE(SignIn());
  const std::optional<Playthrough::Saved> saved = play.ReadSave();
  ASSERT_TRUE(saved);
  Json chinese = Json::parse(saved->records);
  chinese[VoManger::KEY_APP_VO][AppVo::KEY_LANGUAGE] = GlobalConfig::I18N_ZH;
  const std::filesystem::path records = play.output() / "chinese-run.json";
  std::ofstream(records) << chinese.dump();
  ASSERT_FALSE(play.WriteSave(records.string(), saved->playerId));

  // The map's safe-house dialog, the safe house, its storage box, Store all
  // and the settings' Save, in one walk.
  const Playthrough::Run stored = play.Play("02-storage-zh", "safehouse-storage-first.txt", Playthrough::Frames(1580));
  ASSERT_TRUE(CleanMilestone(stored));
  EXPECT_TRUE(stored.Logged("Prefab/Dialog/BigMapBuildingSafeHouseDialog")) << stored.log;
  EXPECT_TRUE(OpenedInside(stored, "SafeHouseStorageDialog")) << stored.log;
  EXPECT_TRUE(OpenedInside(stored, "SettingDialog")) << stored.log;
  const Json after = Records(play);
  ASSERT_TRUE(after.is_object());
  EXPECT_EQ(after[VoManger::KEY_APP_VO][AppVo::KEY_LANGUAGE], GlobalConfig::I18N_ZH);
  EXPECT_TRUE(after[VoManger::KEY_PLAYER_VO][PlayerVo::KEY_BAG_LIST].empty());
  const Json& box = after[VoManger::KEY_GAME_VO][GameVo::KEY_STORAGE_BOX][ChestVo::KEY_ITEM_VO_LIST];
  EXPECT_EQ(box.size(), chinese[VoManger::KEY_PLAYER_VO][PlayerVo::KEY_BAG_LIST].size()) << box.dump();
  ExpectServerUntouched(stored);
}

TEST_F(SafeHousePlaythroughTest, ArmedWithAKatanaThePlayerFellsTheZombieAtTheStreetDoor) {
  Playthrough::Run welcome;
  const std::optional<std::string> failed = e2e::SignInWithSavedRun(play, ArmedRun(), welcome);
  ASSERT_FALSE(failed) << *failed;

  // The door opens, the zombie comes on and strikes; the blade's second blow
  // fells it, and it strikes no more.
  const Playthrough::Run fight =
      play.Play("02-fight", Joined("02-fight", {"safehouse-enter.txt", "safehouse-fight.txt"}), Playthrough::Frames(1340));
  ASSERT_TRUE(CleanMilestone(fight));
  EXPECT_TRUE(e2e::FelledInTwoBlows(fight));
  ExpectServerUntouched(fight);
}

TEST_F(SafeHousePlaythroughTest, PastTheZombieTheToolBenchMakesItsFirstRecipeAKnife) {
  Playthrough::Run welcome;
  const std::optional<std::string> failed = e2e::SignInWithSavedRun(play, ArmedRun(), welcome);
  ASSERT_FALSE(failed) << *failed;
  const Json before = Json::parse(e2e::ReadFileBytes(e2e::PlaythroughFixture("safehouse-run.json")));

  // The fight, the walk into the workshop, the bench's dialog and its first
  // Make, kept by the settings' Save.
  const Playthrough::Run craft =
      play.Play("02-craft", Joined("02-craft", {"safehouse-enter.txt", "safehouse-fight.txt", "safehouse-craft.txt"}),
                Playthrough::Frames(1900));
  ASSERT_TRUE(CleanMilestone(craft));
  EXPECT_TRUE(OpenedInside(craft, "ToolWorkShopDialog")) << craft.log;
  EXPECT_TRUE(OpenedInside(craft, "SettingDialog")) << craft.log;
  const Json after = Records(play);
  ASSERT_TRUE(after.is_object());
  // The knife in the bag, its scrap and wood used up; its half hour and
  // energy spent on top of the walk's.
  EXPECT_EQ(InBag(after, "Item4001"), 1) << after[VoManger::KEY_PLAYER_VO][PlayerVo::KEY_BAG_LIST].dump();
  EXPECT_EQ(InBag(after, "Item1003"), InBag(before, "Item1003") - 2);
  EXPECT_EQ(InBag(after, "Item1001"), InBag(before, "Item1001") - 1);
  const auto clock = [](const Json& records) {
    return records[VoManger::KEY_GAME_VO][GameVo::KEY_DATE][GameDateTime::KEY_SECOND_FROM_START].get<long long>();
  };
  const auto energy = [](const Json& records) {
    return records[VoManger::KEY_PLAYER_VO][PlayerVo::KEY_PROPERTY][PlayerProperty::KEY_CURRENT_ENERGY].get<double>();
  };
  EXPECT_GE(clock(after), clock(before) + 1800);
  EXPECT_LE(energy(after), energy(before) - 5);
  ExpectServerUntouched(craft);
}


// The returning player's safe house (safehouse-returning-run.json): the same
// run, its safe house cleared on earlier visits, every room open.
class ReturningSafeHousePlaythroughTest : public SafeHousePlaythroughTest {
 protected:
  static constexpr const char* RETURNING_RUN = "safehouse-returning-run.json";
  static constexpr const char* SEED = "Item1022";
  static constexpr const char* WATER = "Item5004";
  static constexpr const char* FERTILIZER = "Item1023";
  static constexpr const char* TOMATO = "Item5017";
  static constexpr int HOUR = 3600;

  void SignInReturning() {
    Playthrough::Run welcome;
    const std::optional<std::string> failed = e2e::SignInWithSavedRun(play, RETURNING_RUN, welcome);
    ASSERT_FALSE(failed) << *failed;
  }
  static Json Fixture() { return Json::parse(e2e::ReadFileBytes(e2e::PlaythroughFixture(RETURNING_RUN))); }
  static long long Clock(const Json& records) {
    return records[VoManger::KEY_GAME_VO][GameVo::KEY_DATE][GameDateTime::KEY_SECOND_FROM_START].get<long long>();
  }
  static double Stat(const Json& records, const char* key) {
    return records[VoManger::KEY_PLAYER_VO][PlayerVo::KEY_PROPERTY][key].get<double>();
  }
  // The saved garden plot of that index; null when there is none.
  static Json Plot(const Json& records, int index) {
    for (const Json& plot : records[VoManger::KEY_GAME_VO][GameVo::KEY_GARDEN_VO_LIST]) {
      if (plot[GardenVo::KEY_INDEX] == index) return plot;
    }
    return nullptr;
  }
};

TEST_F(ReturningSafeHousePlaythroughTest, EightHoursInTheBedRestoreHealthAndEnergyAndAreSaved) {
  ASSERT_NO_FATAL_FAILURE(SignInReturning());
  const Json before = Fixture();

  // Up the lift, into the bedroom, its bed's dialog and its longest sleep,
  // kept by the settings' Save.
  const Playthrough::Run sleep = play.Play(
      "02-sleep", Joined("02-sleep", {"safehouse-return.txt", "safehouse-sleep.txt"}), Playthrough::Frames(1360));
  ASSERT_TRUE(CleanMilestone(sleep));
  EXPECT_TRUE(sleep.Logged("[LIFT] arrives on floor 2")) << sleep.log;
  EXPECT_TRUE(OpenedInside(sleep, "BedWorkShopDialog")) << sleep.log;
  EXPECT_TRUE(OpenedInside(sleep, "SettingDialog")) << sleep.log;
  const Json after = Records(play);
  ASSERT_TRUE(after.is_object());

  // Eight hours on the clock besides the walk's (well under four hours): not
  // a shorter sleep, not two sleeps.
  EXPECT_GE(Clock(after), Clock(before) + 8 * HOUR);
  EXPECT_LT(Clock(after), Clock(before) + 12 * HOUR);
  // The bed of level 1 gives back 20 % of health and 55 % of energy; the walk
  // spends a little energy and the hours some hunger, on top of the sleep's 40.
  const double maxBlood = Stat(before, PlayerProperty::KEY_MAX_BLOOD);
  const double maxEnergy = Stat(before, PlayerProperty::KEY_MAX_ENERGY);
  EXPECT_DOUBLE_EQ(Stat(after, PlayerProperty::KEY_CURRENT_BLOOD),
                   std::min(maxBlood, Stat(before, PlayerProperty::KEY_CURRENT_BLOOD) + maxBlood / 5));
  const double energyGain = std::floor(maxEnergy * 0.55);
  EXPECT_LE(Stat(after, PlayerProperty::KEY_CURRENT_ENERGY),
            Stat(before, PlayerProperty::KEY_CURRENT_ENERGY) + energyGain);
  EXPECT_GE(Stat(after, PlayerProperty::KEY_CURRENT_ENERGY),
            Stat(before, PlayerProperty::KEY_CURRENT_ENERGY) + energyGain - 15);
  EXPECT_LE(Stat(after, PlayerProperty::KEY_CURRENT_HUNGRY), Stat(before, PlayerProperty::KEY_CURRENT_HUNGRY) - 40);
  // Rested: the no-sleep buff runs for the eight hours after waking.
  bool rested = false;
  for (const Json& buff : after[VoManger::KEY_PLAYER_VO][PlayerVo::KEY_BUFF_VO_LIST]) {
    rested = rested || (buff[BuffVo::KEY_BUFF_ID] == GlobalConfig::BUFF_ID_NO_SLEEP &&
                        buff[BuffVo::KEY_FINISH_TIME].get<long long>() > Clock(after) + 7 * HOUR);
  }
  EXPECT_TRUE(rested) << after[VoManger::KEY_PLAYER_VO][PlayerVo::KEY_BUFF_VO_LIST].dump();
  ExpectServerUntouched(sleep);
}

TEST_F(ReturningSafeHousePlaythroughTest, APlantedCropTakesItsSeedAndFertilizerShortensItsTime) {
  ASSERT_NO_FATAL_FAILURE(SignInReturning());
  const Json before = Fixture();

  // The plot's dialog and its Plant, the growing crop's dialog and one
  // Fertilize, kept by the settings' Save.
  const Playthrough::Run plant = play.Play(
      "02-plant", Joined("02-plant", {"safehouse-return.txt", "safehouse-plant.txt", "safehouse-fertilize.txt"}),
      Playthrough::Frames(1340));
  ASSERT_TRUE(CleanMilestone(plant));
  EXPECT_TRUE(OpenedInside(plant, "GardenPlantDialog")) << plant.log;
  EXPECT_TRUE(OpenedInside(plant, "GardenHarvestDialog")) << plant.log;
  EXPECT_TRUE(OpenedInside(plant, "SettingDialog")) << plant.log;
  const Json after = Records(play);
  ASSERT_TRUE(after.is_object());

  // The day's crop, a tomato, takes a seed and a water; one fertilizer takes
  // six of its 24 hours. The clock stands still while a dialog is open.
  EXPECT_EQ(InBag(after, SEED), InBag(before, SEED) - 1);
  EXPECT_EQ(InBag(after, WATER), InBag(before, WATER) - 1);
  EXPECT_EQ(InBag(after, FERTILIZER), InBag(before, FERTILIZER) - 1);
  const Json plot = Plot(after, 0);
  ASSERT_TRUE(plot.is_object()) << after[VoManger::KEY_GAME_VO][GameVo::KEY_GARDEN_VO_LIST].dump();
  EXPECT_EQ(plot[GardenVo::KEY_IS_DURING_USE], true);
  EXPECT_EQ(plot[GardenVo::KEY_FRUIT_META_ID], TOMATO);
  const long long left = plot[GardenVo::KEY_FINISH_TIME].get<long long>() - Clock(after);
  EXPECT_LE(left, 18 * HOUR);
  EXPECT_GT(left, 17 * HOUR);
  // The second plot, never repaired, stays empty.
  const Json broken = Plot(after, 1);
  EXPECT_TRUE(broken.is_null() || broken[GardenVo::KEY_IS_DURING_USE] == false) << broken.dump();
  ExpectServerUntouched(plant);
}

TEST_F(ReturningSafeHousePlaythroughTest, FertilizedUntilRipeTheCropIsHarvestedIntoTheBag) {
  ASSERT_NO_FATAL_FAILURE(SignInReturning());
  const Json before = Fixture();

  // Planted, fertilized four times (a day's growth), harvested and saved.
  const Playthrough::Run harvest = play.Play(
      "02-harvest", Joined("02-harvest", {"safehouse-return.txt", "safehouse-plant.txt", "safehouse-harvest.txt"}),
      Playthrough::Frames(1380));
  ASSERT_TRUE(CleanMilestone(harvest));
  EXPECT_TRUE(OpenedInside(harvest, "GardenHarvestDialog")) << harvest.log;
  EXPECT_TRUE(OpenedInside(harvest, "SettingDialog")) << harvest.log;
  const Json after = Records(play);
  ASSERT_TRUE(after.is_object());

  // Four tomatoes in the bag, one fertilizer left, the plot empty again.
  EXPECT_EQ(InBag(after, TOMATO), InBag(before, TOMATO) + 4)
      << after[VoManger::KEY_PLAYER_VO][PlayerVo::KEY_BAG_LIST].dump();
  EXPECT_EQ(InBag(after, FERTILIZER), InBag(before, FERTILIZER) - 4);
  EXPECT_EQ(InBag(after, SEED), InBag(before, SEED) - 1);
  const Json plot = Plot(after, 0);
  ASSERT_TRUE(plot.is_object());
  EXPECT_EQ(plot[GardenVo::KEY_IS_ALREADY_FIXED], true);
  EXPECT_EQ(plot[GardenVo::KEY_IS_DURING_USE], false);
  EXPECT_EQ(plot[GardenVo::KEY_FRUIT_META_ID], "");
  ExpectServerUntouched(harvest);
}

}  // namespace
