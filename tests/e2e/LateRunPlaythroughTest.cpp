// A late run played through the built game and game-server from a saved
// run shipped as a fixture (tests/fixtures/playthrough/late-run.json): every
// final mission done, the player beside the airport on day 20. From the
// world map the player goes into the airport, where the tower's talk before
// the final fight opens.

#include "tests/e2e/Playthrough.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using e2e::CleanMilestone;
using e2e::Playthrough;

TEST(LateRunPlaythroughTest, FromTheMapThePlayerGoesIntoTheAirportAndTheFinalTalkOpens) {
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
}

}  // namespace
