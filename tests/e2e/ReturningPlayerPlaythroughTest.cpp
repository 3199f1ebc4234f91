// A returning player's run played through the built game and game-server,
// from a saved run shipped as a fixture (tests/fixtures/playthrough): the
// welcome screen, the sign-in, the saved run continued on the world map,
// then the walk into a building, its street door, the fight in its first
// room, a chest, the lift and the exit sign back to the map.
// Every milestone leaves its screenshot in the test's output folder.

#include "game/data/records/AppVo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "tests/e2e/Playthrough.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace {

using e2e::CleanMilestone;
using e2e::Playthrough;
using Json = nlohmann::json;

class ReturningPlayerPlaythroughTest : public ::testing::Test {
 protected:
  static Json Records(const Playthrough& play) { return e2e::SavedRecords(play); }

  static std::string Joined(const Playthrough& play, const std::string& name,
                            std::initializer_list<const char*> scripts) {
    return e2e::JoinedScripts(play, name, scripts);
  }
  // The returning run with a katana in the first weapon slot, chosen.
  static std::string ArmedRun(const Playthrough& play) { return e2e::WithBladeInHand(play, "returning-run.json"); }

  static constexpr const char* BLADE = e2e::BLADE;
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

TEST_F(ReturningPlayerPlaythroughTest, InTheFirstRoomThePlayerCutsTheZombieDown) {
  Playthrough play;
  Playthrough::Run welcome;
  const std::optional<std::string> failed = e2e::SignInWithSavedRun(play, ArmedRun(play), welcome);
  ASSERT_FALSE(failed) << *failed;

  const Playthrough::Run fight = play.Play("05-fight", Joined(play, "05-fight", {"open-house-door.txt", "house-fight.txt"}),
                                           Playthrough::Frames(1340));
  ASSERT_TRUE(CleanMilestone(fight));
  // The blade's second blow fells the zombie, which strikes no more.
  EXPECT_TRUE(e2e::FelledInTwoBlows(fight));
}

TEST_F(ReturningPlayerPlaythroughTest, BareHandedThePlayerFellsTheZombieTooWithMoreBlows) {
  Playthrough play;
  Playthrough::Run welcome;
  const std::optional<std::string> failed = e2e::SignInWithSavedRun(play, "returning-run.json", welcome);
  ASSERT_FALSE(failed) << *failed;

  const Playthrough::Run fight = play.Play(
      "05-fight-bare-hands", Joined(play, "05-fight-bare-hands", {"open-house-door.txt", "house-fight.txt"}),
      Playthrough::Frames(1600));
  ASSERT_TRUE(CleanMilestone(fight));
  // Fists take many blows where the blade took two; after the last the zombie
  // strikes no more, and the player lives.
  std::size_t last = std::string::npos;
  int blows = 0;
  for (std::size_t at = fight.log.find(e2e::BLOW); at != std::string::npos;
       at = fight.log.find(e2e::BLOW, at + 1)) {
    last = at;
    ++blows;
  }
  ASSERT_NE(last, std::string::npos) << "no blow of the player" << fight.log;
  EXPECT_GT(blows, 2) << fight.log;
  EXPECT_EQ(fight.log.find("[SOUND] fx Beaten_01", last), std::string::npos) << fight.log;
  EXPECT_FALSE(fight.Logged("GameLoseDialog")) << fight.log;
}

TEST_F(ReturningPlayerPlaythroughTest, AfterTheFightTheBoxBesideTheDoorIsSearchedAndEmptiedIntoTheBag) {
  Playthrough play;
  Playthrough::Run welcome;
  const std::optional<std::string> failed = e2e::SignInWithSavedRun(play, ArmedRun(play), welcome);
  ASSERT_FALSE(failed) << *failed;

  const Playthrough::Run chest =
      play.Play("06-chest",
                Joined(play, "06-chest", {"open-house-door.txt", "house-fight.txt", "house-chest.txt", "house-bag.txt"}),
                Playthrough::Frames(1530));
  ASSERT_TRUE(CleanMilestone(chest));
  // The search, its dialog, then the bag the player opens to see what he took.
  const std::size_t searched = chest.log.find("[SOUND] fx SearchBox");
  const std::size_t dialog = chest.log.find("Prefab/Dialog/SearchChestDialog");
  const std::size_t bag = chest.log.find("Prefab/Dialog/BagDialog");
  ASSERT_NE(searched, std::string::npos) << chest.log;
  ASSERT_NE(dialog, std::string::npos) << chest.log;
  ASSERT_NE(bag, std::string::npos) << chest.log;
  EXPECT_LT(searched, dialog);
  EXPECT_LT(dialog, bag);
  EXPECT_FALSE(chest.Logged("GameLoseDialog")) << chest.log;
}

TEST_F(ReturningPlayerPlaythroughTest, BeyondTheRoomsFarDoorTheLiftTakesThePlayerUpstairs) {
  Playthrough play;
  Playthrough::Run welcome;
  const std::optional<std::string> failed = e2e::SignInWithSavedRun(play, ArmedRun(play), welcome);
  ASSERT_FALSE(failed) << *failed;

  const Playthrough::Run lift = play.Play(
      "07-lift", Joined(play, "07-lift", {"open-house-door.txt", "house-fight.txt", "house-lift.txt"}),
      Playthrough::Frames(1760));
  ASSERT_TRUE(CleanMilestone(lift));
  // The street door, the fight, the room's far door, then the ride: with
  // two floors no floor is asked for.
  const std::size_t street = lift.log.find("[SOUND] fx OpenDoor");
  ASSERT_NE(street, std::string::npos) << lift.log;
  const std::size_t blow = lift.log.find(e2e::BLOW, street);
  ASSERT_NE(blow, std::string::npos) << lift.log;
  const std::size_t far = lift.log.find("[SOUND] fx OpenDoor", blow);
  ASSERT_NE(far, std::string::npos) << lift.log;
  const std::size_t ride = lift.log.find("[LIFT] arrives on floor 2", far);
  EXPECT_NE(ride, std::string::npos) << lift.log;
  EXPECT_FALSE(lift.Logged("ElevatorChoiceFloorDialog")) << lift.log;
  EXPECT_FALSE(lift.Logged("GameLoseDialog")) << lift.log;
}

TEST_F(ReturningPlayerPlaythroughTest, TheExitSignInTheStreetEndsTheVisitOnTheWorldMap) {
  Playthrough play;
  Playthrough::Run welcome;
  const std::optional<std::string> failed = e2e::SignInWithSavedRun(play, ArmedRun(play), welcome);
  ASSERT_FALSE(failed) << *failed;

  const Playthrough::Run exit = play.Play(
      "08-exit", Joined(play, "08-exit", {"open-house-door.txt", "house-fight.txt", "house-chest.txt", "house-exit.txt"}),
      Playthrough::Frames(1700));
  ASSERT_TRUE(CleanMilestone(exit));
  const std::size_t inside = exit.log.find("[SOUND] music InGameNormal");
  const std::size_t searched = exit.log.find("Prefab/Dialog/SearchChestDialog");
  const std::size_t map = exit.log.find("[SOUND] music BigMap", inside);
  ASSERT_NE(inside, std::string::npos) << exit.log;
  ASSERT_NE(searched, std::string::npos) << exit.log;
  ASSERT_NE(map, std::string::npos) << "not back on the map" << exit.log;
  EXPECT_LT(searched, map);
  EXPECT_FALSE(exit.Logged("GameLoseDialog")) << exit.log;

  // The map saved the run: the house is marked as visited, with what the
  // visit left in it, and the box's four nails are in the bag beside what the
  // player brought.
  const Json saved = Records(play);
  ASSERT_TRUE(saved.is_object());
  const Json fixture = Json::parse(e2e::ReadFileBytes(e2e::PlaythroughFixture("returning-run.json")));
  const Json& player = saved[VoManger::KEY_MAP_VO]["f"];
  const Json* house = nullptr;
  for (const Json& building : saved[VoManger::KEY_MAP_VO]["a"]) {
    if (building["f"] == "House" && building["i"] == player["a"] && building["j"] == player["b"]) house = &building;
  }
  ASSERT_NE(house, nullptr) << saved[VoManger::KEY_MAP_VO].dump();
  EXPECT_EQ((*house)[BuildingVo::KEY_IS_ALREADY_GENERATE], true) << house->dump();
  EXPECT_FALSE((*house)[BuildingVo::KEY_ALL_PASSIVE_CREATE_STUFF_LIST].empty()) << house->dump();

  const Json& before = fixture[VoManger::KEY_PLAYER_VO][PlayerVo::KEY_BAG_LIST];
  std::vector<Json> found;
  for (const Json& item : saved[VoManger::KEY_PLAYER_VO][PlayerVo::KEY_BAG_LIST]) {
    bool brought = item[ItemVo::KEY_META_ID] == BLADE;
    for (const Json& old : before) brought = brought || old[ItemVo::KEY_META_ID] == item[ItemVo::KEY_META_ID];
    if (!brought) found.push_back(item);
  }
  ASSERT_EQ(found.size(), 1u) << saved[VoManger::KEY_PLAYER_VO].dump();
  EXPECT_EQ(found[0][ItemVo::KEY_NUM], 4);
}

}  // namespace
