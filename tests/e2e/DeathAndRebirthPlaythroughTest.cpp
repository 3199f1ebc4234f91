// A run's end played through the built game and game-server, from a saved
// run shipped as a fixture (tests/fixtures/playthrough/day-four-run.json: the
// returning run on day 4, past the free rebirth). The player walks
// bare-handed into the house beside the start and is killed by its zombies:
// the lose dialog, a rebirth bought with diamonds, back in the safe house;
// then in again, killed again, the run given up, and the leaderboard.
// Every milestone leaves its screenshot in the test's output folder.

#include "game/data/records/AppVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/VoManger.h"
#include "tests/e2e/Playthrough.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace {

using e2e::CleanMilestone;
using e2e::Playthrough;
using e2e::IN_THE_SAFE_HOUSE;
using e2e::INTO_A_BUILDING;
using e2e::LOSE_DIALOG;
using Json = nlohmann::json;

constexpr const char* FIXTURE = "day-four-run.json";
constexpr const char* CONFIRM_DIALOG = "Prefab/Dialog/DiamondConfirmDialog";
constexpr const char* LEADERBOARD_DIALOG = "Prefab/Dialog/LeaderboardDialog";
// What the lose dialog shows on day 4: the time survived, the coins of four
// days for giving up, and the rebirth's price.
constexpr const char* LOSE_DAY = "[LOSE] day 4 ";
constexpr const char* LOSE_OFFER = ", giving up brings 400 coins and 0 boxes, rebirth 100 diamonds";
constexpr int REBIRTH_PRICE = 100;
constexpr int FOUR_DAYS_COINS = 400;
constexpr int DIAMONDS = 250;  // more than a rebirth costs
constexpr long long DAY_FOUR_START = 4 * 86400;  // game seconds
// At the default 0.05 s a frame: the fights of a minute or two in under 2,000 frames.
constexpr int DEATH_FRAMES = 1640;
constexpr int REBIRTH_FRAMES = 1900;
constexpr int GIVE_UP_FRAMES = 1700;

class DeathAndRebirthPlaythroughTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::optional<std::string> failed = e2e::SignInWithSavedRun(mPlay, FIXTURE, mWelcome);
    ASSERT_FALSE(failed) << *failed;
    // Diamonds enough for a rebirth, as a purchase in the shop would leave them.
    mPlay.StopServer();
    const std::optional<std::string> store =
        mPlay.ExecServer("UPDATE accounts SET diamonds = " + std::to_string(DIAMONDS));
    ASSERT_FALSE(store) << *store;
    const std::optional<std::string> started = mPlay.StartServer();
    ASSERT_FALSE(started) << *started;
  }

  Json Records() const { return e2e::SavedRecords(mPlay); }

  // The server's figure as a number; -1 without one.
  long long Stored(const std::string& sql) const {
    const std::optional<std::string> value = mPlay.QueryServer(sql);
    return value && !value->empty() ? std::stoll(*value) : -1;
  }

  Playthrough mPlay;
  Playthrough::Run mWelcome;
};

TEST_F(DeathAndRebirthPlaythroughTest, KilledInTheHouseTheLoseDialogOffersARebirthForDiamonds) {
  // Killed standing still in the house: the lose dialog, and the run saved as lost.
  const Playthrough::Run death = mPlay.Play("02-lose-dialog", "death-in-house.txt", Playthrough::Frames(DEATH_FRAMES));
  ASSERT_TRUE(CleanMilestone(death));
  const std::size_t inside = death.log.find(INTO_A_BUILDING);
  ASSERT_NE(inside, std::string::npos) << death.log;
  const std::size_t lost = death.log.find(LOSE_DIALOG, inside);
  ASSERT_NE(lost, std::string::npos) << death.log;
  const std::size_t shown = death.log.find(LOSE_DAY, lost);
  ASSERT_NE(shown, std::string::npos) << death.log;
  const std::string line = death.log.substr(shown, death.log.find('\n', shown) - shown);
  EXPECT_NE(line.find(LOSE_OFFER), std::string::npos) << line;
  EXPECT_FALSE(death.Logged(CONFIRM_DIALOG)) << death.log;
  const Json lostRun = Records();
  ASSERT_TRUE(lostRun.is_object());
  EXPECT_EQ(lostRun[VoManger::KEY_GAME_VO][GameVo::KEY_IS_VALID_DATA], false);
  EXPECT_EQ(lostRun[VoManger::KEY_GAME_VO][GameVo::KEY_REBORN_TIME], 0);
  // Nothing is charged or ended yet.
  EXPECT_EQ(Stored("SELECT diamonds FROM accounts"), DIAMONDS);
  EXPECT_EQ(Stored("SELECT revives FROM runs"), 0);
}

TEST_F(DeathAndRebirthPlaythroughTest, ABoughtRebirthThenASecondDeathEndTheRunOnTheLeaderboard) {
  // Killed in the house again, the rebirth bought: its price confirmed, the
  // diamonds taken on the server, the player back in the safe house.
  const Playthrough::Run rebirth = mPlay.Play("02-rebirth", "death-rebirth.txt", Playthrough::Frames(REBIRTH_FRAMES));
  ASSERT_TRUE(CleanMilestone(rebirth));
  const std::size_t lost = rebirth.log.find(LOSE_DIALOG);
  ASSERT_NE(lost, std::string::npos) << rebirth.log;
  const std::size_t confirm = rebirth.log.find(CONFIRM_DIALOG, lost);
  ASSERT_NE(confirm, std::string::npos) << rebirth.log;
  EXPECT_NE(rebirth.log.find(IN_THE_SAFE_HOUSE, confirm), std::string::npos) << rebirth.log;
  EXPECT_FALSE(rebirth.Logged("NetworkErrorDialog")) << rebirth.log;
  EXPECT_EQ(Stored("SELECT diamonds FROM accounts"), DIAMONDS - REBIRTH_PRICE);
  EXPECT_EQ(Stored("SELECT revives FROM runs"), 1);
  const Json reborn = Records();
  ASSERT_TRUE(reborn.is_object());
  EXPECT_EQ(reborn[VoManger::KEY_GAME_VO][GameVo::KEY_IS_VALID_DATA], true);
  EXPECT_EQ(reborn[VoManger::KEY_GAME_VO][GameVo::KEY_REBORN_TIME], 1);
  const Json& player = reborn[VoManger::KEY_MAP_VO]["f"];
  bool inTheSafeHouse = false;
  for (const Json& building : reborn[VoManger::KEY_MAP_VO]["a"]) {
    inTheSafeHouse = inTheSafeHouse || (building["e"] == true && building["i"] == player["a"] &&
                                        building["j"] == player["b"]);
  }
  EXPECT_TRUE(inTheSafeHouse) << player.dump();

  // The run goes on from the welcome screen: into the house, killed again,
  // the run given up. The server ends the run and pays four days' coins; the
  // time goes on the leaderboard.
  const Playthrough::Run over = mPlay.Play("03-game-over", "death-give-up.txt", Playthrough::Frames(GIVE_UP_FRAMES));
  ASSERT_TRUE(CleanMilestone(over));
  EXPECT_TRUE(over.Logged("[WELCOME] ready: begin and continue")) << over.log;
  const std::size_t lostAgain = over.log.find(LOSE_DIALOG);
  ASSERT_NE(lostAgain, std::string::npos) << over.log;
  EXPECT_NE(over.log.find(LOSE_OFFER, lostAgain), std::string::npos) << over.log;
  EXPECT_NE(over.log.find("[WELCOME] ready: begin\n", lostAgain), std::string::npos) << over.log;
  EXPECT_FALSE(over.Logged("NetworkErrorDialog")) << over.log;
  EXPECT_EQ(Stored("SELECT COUNT(*) FROM runs"), 0);
  EXPECT_EQ(Stored("SELECT coins FROM accounts"), Playthrough::NEW_ACCOUNT_COINS + FOUR_DAYS_COINS);
  EXPECT_EQ(Stored("SELECT boxes FROM accounts"), Playthrough::NEW_ACCOUNT_BOXES);
  EXPECT_EQ(Stored("SELECT diamonds FROM accounts"), DIAMONDS - REBIRTH_PRICE);
  const long long survived = Stored("SELECT time FROM leaderboard");
  EXPECT_GE(survived, DAY_FOUR_START);
  EXPECT_LT(survived, DAY_FOUR_START + 86400);
  const Json ended = Records();
  ASSERT_TRUE(ended.is_object());
  // Saved as ended before the server was asked; the coins are the server's, which each login hands out.
  EXPECT_EQ(ended[VoManger::KEY_GAME_VO][GameVo::KEY_IS_VALID_DATA], false);
  EXPECT_EQ(ended[VoManger::KEY_APP_VO][AppVo::KEY_BOX_NUM], Playthrough::NEW_ACCOUNT_BOXES);

  // Two other players on the board, one longer and one shorter: the player
  // opens it from the welcome screen and stands second of three.
  const std::optional<std::string> others = mPlay.ExecServer(
      "INSERT INTO accounts (uuid, display_id, name, created_at) VALUES "
      "('e2e-other-long', '9000001', 'Longest', 0), ('e2e-other-short', '9000002', 'Shortest', 0);"
      "INSERT INTO leaderboard (account_id, name, time, uploaded_at) "
      "SELECT id, name, CASE name WHEN 'Longest' THEN 864000 ELSE 86400 END, 0 FROM accounts "
      "WHERE uuid LIKE 'e2e-other-%'");
  ASSERT_FALSE(others) << *others;
  const Playthrough::Run board = mPlay.Play("04-leaderboard", "death-leaderboard.txt", Playthrough::Frames(420));
  ASSERT_TRUE(CleanMilestone(board));
  EXPECT_TRUE(board.Logged(LEADERBOARD_DIALOG)) << board.log;
  EXPECT_TRUE(board.Logged("[LEADERBOARD] 3 rows, own rank 2")) << board.log;
  EXPECT_FALSE(board.Logged("[NETWORK] On gain rank info in error")) << board.log;
}

}  // namespace
