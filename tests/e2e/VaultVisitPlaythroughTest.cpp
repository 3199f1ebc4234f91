// A returning player's visit to the vault from the welcome screen and back,
// played through the built game and game-server from a saved run shipped as
// a fixture: the vault keeps its state on the server, so the saved run and
// the server's record of runs stay as they were.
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

constexpr const char* HANDED_TO_VAULT = "[LOADING] hands over to VaultScene";
constexpr const char* WELCOME_READY = "[WELCOME] ready: begin and continue";

class VaultVisitPlaythroughTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::optional<std::string> failed = e2e::SignInWithSavedRun(mPlay, "returning-run.json", mWelcome);
    ASSERT_FALSE(failed) << *failed;
    mBefore = mPlay.ReadSave();
    ASSERT_TRUE(mBefore);
  }

  // The saved run, its account and the server's run record as the sign-in left them.
  void ExpectTheRunUntouched() const {
    const std::optional<Playthrough::Saved> after = mPlay.ReadSave();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->records, mBefore->records);
    EXPECT_EQ(after->playerId, mBefore->playerId);
    const Json records = Json::parse(after->records, nullptr, false);
    ASSERT_TRUE(records.is_object());
    EXPECT_EQ(records[VoManger::KEY_APP_VO][AppVo::KEY_IS_NOT_BRAND_NEW],
              Json::parse(mBefore->records)[VoManger::KEY_APP_VO][AppVo::KEY_IS_NOT_BRAND_NEW]);
    // No run began (1008): the count and the run's start are the ones the sign-in wrote.
    EXPECT_EQ(mPlay.QueryServer("SELECT runs_begun FROM accounts"), "1");
    EXPECT_EQ(mPlay.QueryServer("SELECT COUNT(*) FROM runs"), "1");
    EXPECT_EQ(mPlay.QueryServer("SELECT started_at FROM runs"), "0");
  }

  Playthrough mPlay;
  Playthrough::Run mWelcome;
  std::optional<Playthrough::Saved> mBefore;
};

TEST_F(VaultVisitPlaythroughTest, TheVaultOpensFromTheWelcomeScreen) {
  const Playthrough::Run vault = mPlay.Play("02-vault", "enter-vault.txt", Playthrough::Frames(650));
  ASSERT_TRUE(CleanMilestone(vault));
  const std::size_t ready = vault.log.find(WELCOME_READY);
  const std::size_t handOver = vault.log.find(HANDED_TO_VAULT);
  ASSERT_NE(ready, std::string::npos) << vault.log;
  ASSERT_NE(handOver, std::string::npos) << vault.log;
  EXPECT_LT(ready, handOver);
  // The run ends in the vault: the welcome screen did not come back.
  EXPECT_EQ(vault.log.find(WELCOME_READY, handOver), std::string::npos) << vault.log;
  EXPECT_FALSE(vault.Logged("NetworkErrorDialog")) << vault.log;
  ExpectTheRunUntouched();
}

TEST_F(VaultVisitPlaythroughTest, ItsBackButtonReturnsToTheWelcomeScreenWithTheRunUnchanged) {
  const Playthrough::Run back = mPlay.Play("03-back-from-vault", "vault-and-back.txt", Playthrough::Frames(900));
  ASSERT_TRUE(CleanMilestone(back));
  const std::size_t handOver = back.log.find(HANDED_TO_VAULT);
  ASSERT_NE(handOver, std::string::npos) << back.log;
  // The welcome screen again, still offering to continue the saved run.
  EXPECT_NE(back.log.find(WELCOME_READY, handOver), std::string::npos) << back.log;
  EXPECT_FALSE(back.Logged("NetworkErrorDialog")) << back.log;
  ExpectTheRunUntouched();
}

}  // namespace
