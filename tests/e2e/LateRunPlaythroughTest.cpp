// A late run played through the built game and game-server from a saved
// run shipped as a fixture (tests/fixtures/playthrough/late-run.json): every
// final mission done, the player beside the airport on day 20. From the
// world map the player goes into the airport, where the tower's talk before
// the final fight opens; the fight is lost standing still and the run given up.
// Armed (late-run-armed.json), the player takes the fight at the terminal's
// end and shoots the zombies that come up to him.

#include "tests/e2e/Playthrough.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using e2e::CleanMilestone;
using e2e::Playthrough;

TEST(LateRunPlaythroughTest, IntoTheAirportTheFinalFightIsLostStandingStillAndGivenUp) {
  Playthrough play;
  Playthrough::Run welcome;
  const std::optional<std::string> failed = e2e::SignInWithSavedRun(play, "late-run.json", welcome);
  ASSERT_FALSE(failed) << *failed;

  const Playthrough::Run airport = play.Play("02-airport", "enter-airport.txt", Playthrough::Frames(1240));
  ASSERT_TRUE(CleanMilestone(airport));
  EXPECT_FALSE(airport.Logged("Error_09")) << airport.log;
  const std::size_t dialog = airport.log.find("Prefab/Dialog/BigMapBuildingInfoDialog");
  const std::size_t handOver = airport.log.find("[LOADING] hands over to AirportScene");
  ASSERT_NE(dialog, std::string::npos) << airport.log;
  ASSERT_NE(handOver, std::string::npos) << airport.log;
  EXPECT_LT(dialog, handOver);
  EXPECT_NE(airport.log.find("Prefab/Dialog/GameTalkDialog", handOver), std::string::npos) << airport.log;

  // Again from the welcome screen, now standing on the airport's tile, with
  // frames of 0.1 s (the three minutes of the fight in 1,800 frames): the
  // talk, the fight, lost standing still, the lose dialog, given up.
  const Playthrough::Run fight = play.Play("03-final-fight", "final-fight.txt", Playthrough::Frames(3600, 0.1));
  ASSERT_TRUE(CleanMilestone(fight));
  const std::size_t inside = fight.log.find("[LOADING] hands over to AirportScene");
  ASSERT_NE(inside, std::string::npos) << fight.log;
  const std::size_t started = fight.log.find("[SOUND] music InGameBoss", inside);
  ASSERT_NE(started, std::string::npos) << fight.log;
  EXPECT_NE(fight.log.find("Prefab/Dialog/GameLoseDialog", started), std::string::npos) << fight.log;
  EXPECT_FALSE(fight.Logged("NetworkErrorDialog")) << fight.log;

  // Given up: the server ended the run and added the boxes of twenty days.
  EXPECT_EQ(play.QueryServer("SELECT COUNT(*) FROM runs"), "0");
  const std::optional<std::string> boxes = play.QueryServer("SELECT boxes FROM accounts");
  ASSERT_TRUE(boxes);
  EXPECT_GT(std::stoi(*boxes), Playthrough::NEW_ACCOUNT_BOXES);
}

TEST(LateRunPlaythroughTest, ArmedAtTheTerminalsEndThePlayerShootsTheCrowdOfTheFinalFight) {
  Playthrough play;
  Playthrough::Run welcome;
  const std::optional<std::string> failed = e2e::SignInWithSavedRun(play, "late-run-armed.json", welcome);
  ASSERT_FALSE(failed) << *failed;

  // Into the airport, the talk and the confirmation, then 23 s of the fight.
  const Playthrough::Run fight = play.Play("02-crowd", "late-run-crowd.txt", Playthrough::Frames(1240, 0.1));
  ASSERT_TRUE(CleanMilestone(fight));
  const std::size_t started = fight.log.find("[SOUND] music InGameBoss");
  ASSERT_NE(started, std::string::npos) << fight.log;
  // The zombies reached him, and his taps on them fired the rifle in hand, again and again.
  constexpr const char* SHOT = "[SOUND] fx Weapon_M4A1";
  EXPECT_NE(fight.log.find("[SOUND] fx Beaten_01", started), std::string::npos) << fight.log;
  const std::size_t first = fight.log.find(SHOT, started);
  ASSERT_NE(first, std::string::npos) << fight.log;
  const std::size_t second = fight.log.find(SHOT, first + 1);
  ASSERT_NE(second, std::string::npos) << fight.log;
  EXPECT_NE(fight.log.find(SHOT, second + 1), std::string::npos) << fight.log;
  EXPECT_FALSE(fight.Logged("GameLoseDialog")) << fight.log;
  EXPECT_FALSE(fight.Logged("NetworkErrorDialog")) << fight.log;
}

}  // namespace
