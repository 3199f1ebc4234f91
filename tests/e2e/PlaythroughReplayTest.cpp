// The same seed and the same input give the same run: two playthroughs of
// the returning player, each with its own server and data folder, leave the
// same saved run (decrypted) and the same milestone screenshots.

#include "tests/e2e/Playthrough.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace {

using e2e::Playthrough;

struct Played {
  std::optional<std::string> failed;
  std::optional<Playthrough::Saved> saved;
  std::filesystem::path output;
};

Played PlayOnce(const std::string& folder) {
  Playthrough play(folder);
  Played result;
  result.output = play.output();
  Playthrough::Run welcome;
  result.failed = e2e::SignInWithSavedRun(play, "returning-run.json", welcome);
  if (result.failed) return result;
  const Playthrough::Run map = play.Play("02-map", "continue-to-map.txt", Playthrough::Frames(500));
  if (::testing::AssertionResult clean = e2e::CleanMilestone(map); !clean) {
    result.failed = clean.message();
    return result;
  }
  result.saved = play.ReadSave();
  return result;
}

}  // namespace

TEST(PlaythroughReplayTest, TheSameSeedAndInputGiveTheSameSaveAndScreens) {
  const Played first = PlayOnce("PlaythroughReplayTest.first");
  ASSERT_FALSE(first.failed) << *first.failed;
  const Played second = PlayOnce("PlaythroughReplayTest.second");
  ASSERT_FALSE(second.failed) << *second.failed;
  ASSERT_TRUE(first.saved && second.saved);
  // Each server made its own account: only the owner differs.
  EXPECT_NE(first.saved->playerId, second.saved->playerId);
  EXPECT_EQ(nlohmann::json::parse(first.saved->records), nlohmann::json::parse(second.saved->records));
  EXPECT_EQ(first.saved->records, second.saved->records);
  for (const char* milestone : {"01-welcome.png", "02-map.png"}) {
    EXPECT_TRUE(e2e::SamePicture(first.output / milestone, second.output / milestone)) << milestone;
  }
}
