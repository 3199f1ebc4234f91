// A late run played through the built game and game-server from a saved
// run shipped as a fixture (tests/fixtures/playthrough/late-run.json): every
// final mission done, the player beside the airport on day 20. From the
// world map the player goes into the airport, where the tower's talk before
// the final fight opens; the fight is lost standing still and the run given up.
// Armed (late-run-armed.json), the player holds the crowd off with the
// shotgun for the three minutes, and the end story closes the run.

#include "tests/e2e/Playthrough.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using e2e::CleanMilestone;
using e2e::LOSE_DIALOG;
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

TEST(LateRunPlaythroughTest, ArmedThePlayerLivesThroughTheFinalFightAndTheEndStoryEndsTheRun) {
  Playthrough play;
  Playthrough::Run welcome;
  const std::optional<std::string> failed = e2e::SignInWithSavedRun(play, "late-run-armed.json", welcome);
  ASSERT_FALSE(failed) << *failed;

  // Into the airport, the talk and the confirmation, three minutes of the
  // crowd held off with the shotgun, then the end story's closing text.
  constexpr double STEP = 0.05;
  const Playthrough::Run won = play.Play("02-final-fight-won", "late-run-final-fight-won.txt",
                                         Playthrough::Frames(6000, STEP));
  ASSERT_TRUE(CleanMilestone(won));
  const std::size_t started = won.log.find("[SOUND] music InGameBoss");
  ASSERT_NE(started, std::string::npos) << won.log;
  const std::size_t shot = won.log.find("[SOUND] fx Weapon_SanDan", started);
  ASSERT_NE(shot, std::string::npos) << won.log;
  EXPECT_NE(won.log.find("[SOUND] fx Beaten_01", started), std::string::npos) << won.log;
  const std::size_t story = won.log.find("[STORY] closing text on day 20 ", shot);
  ASSERT_NE(story, std::string::npos) << won.log;
  EXPECT_NE(won.log.find(", 3 boxes", story), std::string::npos) << won.log;
  EXPECT_FALSE(won.Logged(LOSE_DIALOG)) << won.log;
  EXPECT_FALSE(won.Logged("NetworkErrorDialog")) << won.log;

  // The same from the same start, and the closing text's OK: the time goes
  // on the leaderboard, the server ends the run with the boxes of twenty
  // days, and the welcome screen offers only a new game.
  Playthrough again("LateRunPlaythroughTest.ArmedThePlayerLivesThroughTheFinalFightAndTheEndStoryEndsTheRun/exit");
  const std::optional<std::string> signedIn = e2e::SignInWithSavedRun(again, "late-run-armed.json", welcome);
  ASSERT_FALSE(signedIn) << *signedIn;
  const Playthrough::Run over = again.Play(
      "03-end-story-exit",
      e2e::JoinedScripts(again, "03-end-story-exit", {"late-run-final-fight-won.txt", "late-run-end-story-exit.txt"}),
      Playthrough::Frames(6240, STEP));
  ASSERT_TRUE(CleanMilestone(over));
  const std::size_t closing = over.log.find("[STORY] closing text on day 20 ");
  ASSERT_NE(closing, std::string::npos) << over.log;
  EXPECT_NE(over.log.find("Upload to Leaderboard succeed", closing), std::string::npos) << over.log;
  EXPECT_NE(over.log.find("[WELCOME] ready: begin\n", closing), std::string::npos) << over.log;
  EXPECT_FALSE(over.Logged(LOSE_DIALOG)) << over.log;
  EXPECT_FALSE(over.Logged("NetworkErrorDialog")) << over.log;
  EXPECT_EQ(again.QueryServer("SELECT COUNT(*) FROM runs"), "0");
  EXPECT_EQ(again.QueryServer("SELECT COUNT(*) FROM leaderboard"), "1");
  const std::optional<std::string> boxes = again.QueryServer("SELECT boxes FROM accounts");
  ASSERT_TRUE(boxes);
  EXPECT_EQ(std::stoi(*boxes), Playthrough::NEW_ACCOUNT_BOXES + 3);
}

}  // namespace
