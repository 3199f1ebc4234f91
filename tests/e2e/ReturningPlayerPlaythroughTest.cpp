// A returning player's run played through the built game and game-server,
// from a saved run shipped as a fixture (tests/fixtures/playthrough): the
// welcome screen, the sign-in, the saved run continued on the world map,
// then the walk into a building.
// Every milestone leaves its screenshot in the test's output folder.

#include "game/data/records/AppVo.h"
#include "game/data/records/VoManger.h"
#include "tests/e2e/Playthrough.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace {

using e2e::CleanMilestone;
using e2e::Playthrough;
using Json = nlohmann::json;

class ReturningPlayerPlaythroughTest : public ::testing::Test {
 protected:
  static Json Records(const Playthrough& play) {
    const std::optional<Playthrough::Saved> saved = play.ReadSave();
    if (!saved) return Json();
    return Json::parse(saved->records, nullptr, false);
  }
};

TEST_F(ReturningPlayerPlaythroughTest, TheSavedRunGoesOnOnTheWorldMap) {
  Playthrough play;
  Playthrough::Run welcome;
  const std::optional<std::string> failed = e2e::SignInWithSavedRun(play, "returning-run.json", welcome);
  ASSERT_FALSE(failed) << *failed;
  const Json fixture = Json::parse(e2e::ReadFileBytes(e2e::PlaythroughFixture("returning-run.json")));

  const Playthrough::Run map = play.Play("02-map", "continue-to-map.txt", Playthrough::Frames(740));
  ASSERT_TRUE(CleanMilestone(map));
  EXPECT_TRUE(map.Logged("[WELCOME] ready: begin and continue")) << map.log;
  EXPECT_TRUE(map.Logged("[SOUND] music BigMap")) << map.log;
  EXPECT_FALSE(map.Logged("NetworkErrorDialog")) << map.log;

  // The map saved the run again: the same map and place, the account's
  // coins and boxes as the server gave them.
  const Json saved = Records(play);
  ASSERT_TRUE(saved.is_object());
  EXPECT_EQ(saved[VoManger::KEY_MAP_VO]["f"], fixture[VoManger::KEY_MAP_VO]["f"]);
  EXPECT_EQ(saved[VoManger::KEY_MAP_VO]["a"].size(), fixture[VoManger::KEY_MAP_VO]["a"].size());
  EXPECT_EQ(saved[VoManger::KEY_APP_VO][AppVo::KEY_COINS], Playthrough::NEW_ACCOUNT_COINS);
  EXPECT_EQ(saved[VoManger::KEY_APP_VO][AppVo::KEY_BOX_NUM], Playthrough::NEW_ACCOUNT_BOXES);
  EXPECT_EQ(play.QueryServer("SELECT coins FROM accounts"), std::to_string(Playthrough::NEW_ACCOUNT_COINS));
  EXPECT_EQ(play.QueryServer("SELECT boxes FROM accounts"), std::to_string(Playthrough::NEW_ACCOUNT_BOXES));
}

TEST_F(ReturningPlayerPlaythroughTest, FromTheMapThePlayerWalksIntoTheHouseBesideTheStart) {
  Playthrough play;
  Playthrough::Run welcome;
  const std::optional<std::string> failed = e2e::SignInWithSavedRun(play, "returning-run.json", welcome);
  ASSERT_FALSE(failed) << *failed;

  // The house's dialog, its Go, the walk of one tile, the loading scene, the building.
  const Playthrough::Run building = play.Play("03-building", "enter-house.txt", Playthrough::Frames(1240));
  ASSERT_TRUE(CleanMilestone(building));
  const std::size_t dialog = building.log.find("Prefab/Dialog/BigMapBuildingInfoDialog");
  const std::size_t handOver = building.log.find("[LOADING] hands over to MainScene");
  ASSERT_NE(dialog, std::string::npos) << building.log;
  ASSERT_NE(handOver, std::string::npos) << building.log;
  EXPECT_LT(dialog, handOver);
  EXPECT_TRUE(building.Logged("[SOUND] music InGameNormal")) << building.log;

  // The map saved the walk: the player stands on the house's tile.
  const Json saved = Records(play);
  ASSERT_TRUE(saved.is_object());
  const Json& player = saved[VoManger::KEY_MAP_VO]["f"];
  bool onAHouse = false;
  for (const Json& house : saved[VoManger::KEY_MAP_VO]["a"]) {
    onAHouse = onAHouse || (house["f"] == "House" && house["i"] == player["a"] && house["j"] == player["b"]);
  }
  EXPECT_TRUE(onAHouse) << player.dump();
}

TEST_F(ReturningPlayerPlaythroughTest, AtTheHousesStreetDoorATapOpensItAndThePlayerLives) {
  Playthrough play;
  Playthrough::Run welcome;
  const std::optional<std::string> failed = e2e::SignInWithSavedRun(play, "returning-run.json", welcome);
  ASSERT_FALSE(failed) << *failed;

  const Playthrough::Run door = play.Play("04-door", "open-house-door.txt", Playthrough::Frames(1300));
  ASSERT_TRUE(CleanMilestone(door));
  const std::size_t handOver = door.log.find("[LOADING] hands over to MainScene");
  const std::size_t opened = door.log.find("[SOUND] fx OpenDoor");
  ASSERT_NE(handOver, std::string::npos) << door.log;
  ASSERT_NE(opened, std::string::npos) << door.log;
  EXPECT_LT(handOver, opened);
  EXPECT_FALSE(door.Logged("GameLoseDialog")) << door.log;
}

}  // namespace
