// The same seed and the same input give the same run: two playthroughs of
// the returning player, each with its own server and data folder, leave the
// same saved run (decrypted) and the same milestone screenshots; and the
// walk into a building leaves what it left on the machine that recorded the
// reference (tests/fixtures/playthrough/reference).

#include "tests/e2e/Playthrough.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

using e2e::Playthrough;

struct Played {
  std::optional<std::string> failed;
  std::optional<Playthrough::Saved> saved;
  std::filesystem::path output;
};

Played PlayOnce(const std::string& folder, const std::string& script, int frames) {
  Playthrough play(folder);
  Played result;
  result.output = play.output();
  Playthrough::Run welcome;
  result.failed = e2e::SignInWithSavedRun(play, "returning-run.json", welcome);
  if (result.failed) return result;
  const Playthrough::Run map = play.Play("02-next", script, Playthrough::Frames(frames));
  if (::testing::AssertionResult clean = e2e::CleanMilestone(map); !clean) {
    result.failed = clean.message();
    return result;
  }
  result.saved = play.ReadSave();
  return result;
}

}  // namespace

TEST(PlaythroughReplayTest, TheSameSeedAndInputGiveTheSameSaveAndScreens) {
  const Played first = PlayOnce("PlaythroughReplayTest.first", "continue-to-map.txt", 740);
  ASSERT_FALSE(first.failed) << *first.failed;
  const Played second = PlayOnce("PlaythroughReplayTest.second", "continue-to-map.txt", 740);
  ASSERT_FALSE(second.failed) << *second.failed;
  ASSERT_TRUE(first.saved && second.saved);
  // Each server made its own account: only the owner differs.
  EXPECT_NE(first.saved->playerId, second.saved->playerId);
  EXPECT_EQ(nlohmann::json::parse(first.saved->records), nlohmann::json::parse(second.saved->records));
  EXPECT_EQ(first.saved->records, second.saved->records);
  for (const char* milestone : {"01-welcome.png", "02-next.png"}) {
    EXPECT_TRUE(e2e::SamePicture(first.output / milestone, second.output / milestone)) << milestone;
  }
}

// The building is made from the seed when it is first entered.
TEST(PlaythroughReplayTest, TheSameWalkIntoABuildingGivesTheSameSave) {
  const Played first = PlayOnce("PlaythroughReplayTest.building-first", "enter-house.txt", 1240);
  ASSERT_FALSE(first.failed) << *first.failed;
  const Played second = PlayOnce("PlaythroughReplayTest.building-second", "enter-house.txt", 1240);
  ASSERT_FALSE(second.failed) << *second.failed;
  ASSERT_TRUE(first.saved && second.saved);
  EXPECT_EQ(first.saved->records, second.saved->records);
  EXPECT_TRUE(e2e::SamePicture(first.output / "02-next.png", second.output / "02-next.png"));
}

// Another machine of the same kind plays the same run: the saved records and
// the building's screenshot are those recorded in the reference folder. When
// the game changes what this walk saves or shows, copy the new ones from the
// test's output folder (records.json, 02-next.png) over the reference.
TEST(PlaythroughReplayTest, TheWalkIntoABuildingLeavesTheReferenceSaveAndScreen) {
  const Played played = PlayOnce("PlaythroughReplayTest.reference", "enter-house.txt", 1240);
  ASSERT_FALSE(played.failed) << *played.failed;
  ASSERT_TRUE(played.saved);
  {
    std::ofstream out(played.output / "records.json", std::ios::binary);
    out << played.saved->records;
  }
  const std::filesystem::path reference = e2e::PlaythroughFixture("reference");
  EXPECT_EQ(played.saved->records, e2e::ReadFileBytes(reference / "building-walk-records.json"))
      << "compare " << (played.output / "records.json") << " with " << (reference / "building-walk-records.json");
  EXPECT_TRUE(e2e::SamePicture(played.output / "02-next.png", reference / "building-walk.png"));
}
