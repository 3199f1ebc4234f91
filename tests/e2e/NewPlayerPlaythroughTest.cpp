// A brand-new player played through the built game and game-server: the
// sign-in, then in one run New Game, the opening film, the tutorial street and
// its talks, the tutorial building's first room and its cabinet searched, and
// out by the street's exit sign to the world map.
// Every milestone leaves its screenshot in the test's output folder.

#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "tests/e2e/Playthrough.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace {

using e2e::CleanMilestone;
using e2e::Playthrough;
using Json = nlohmann::json;

// Where each text first shows in the log after from, npos when it does not.
std::vector<std::size_t> InOrder(const std::string& log, const std::vector<std::string>& texts) {
  std::vector<std::size_t> at;
  std::size_t from = 0;
  for (const std::string& text : texts) {
    const std::size_t found = log.find(text, from);
    at.push_back(found);
    if (found == std::string::npos) break;
    from = found + text.size();
  }
  return at;
}

TEST(NewPlayerPlaythroughTest, FromTheWelcomeScreenThroughTheFilmAndTheTutorialToTheWorldMap) {
  Playthrough play;
  ASSERT_FALSE(play.StartServer());
  const Playthrough::Run welcome = play.Play("01-welcome", "welcome-login.txt");
  ASSERT_TRUE(CleanMilestone(welcome));
  EXPECT_TRUE(welcome.Logged("[WELCOME] ready: begin")) << welcome.log;
  EXPECT_EQ(play.QueryServer("SELECT COUNT(*) FROM runs"), "0");

  Playthrough::Options options = Playthrough::Frames(2400);
  options.fixedDt = 0.1;
  const Playthrough::Run tutorial = play.Play("02-tutorial-to-map", "new-player-tutorial.txt", options);
  ASSERT_TRUE(CleanMilestone(tutorial));
  const std::vector<std::string> road{"[WELCOME] new run of a new player",
                                      "[LOADING] hands over to TutorialScene",
                                      "Prefab/Dialog/GameTalkDialog",
                                      "Prefab/Dialog/NewUserGuideDialog",
                                      "[SOUND] fx OpenDoor",
                                      "Prefab/Dialog/SearchChestDialog",
                                      "[SOUND] music BigMap"};
  const std::vector<std::size_t> at = InOrder(tutorial.log, road);
  for (std::size_t i = 0; i < road.size(); ++i) {
    ASSERT_TRUE(i < at.size() && at[i] != std::string::npos) << "missing, or out of order: " << road[i] << "\n"
                                                             << tutorial.log;
  }
  EXPECT_FALSE(tutorial.Logged("GameLoseDialog")) << tutorial.log;
  EXPECT_FALSE(tutorial.Logged("NetworkErrorDialog")) << tutorial.log;

  // The server began the run; the save holds it on the map with the
  // cabinet's finds in the bag.
  EXPECT_EQ(play.QueryServer("SELECT COUNT(*) FROM runs"), "1");
  const Json records = e2e::SavedRecords(play);
  ASSERT_TRUE(records.is_object());
  const Json& bag = records[VoManger::KEY_PLAYER_VO][PlayerVo::KEY_BAG_LIST];
  ASSERT_TRUE(bag.is_array()) << records.dump();
  EXPECT_EQ(bag.size(), 3u) << bag.dump();
  EXPECT_TRUE(records[VoManger::KEY_MAP_VO]["a"].is_array() && !records[VoManger::KEY_MAP_VO]["a"].empty());
}

}  // namespace
