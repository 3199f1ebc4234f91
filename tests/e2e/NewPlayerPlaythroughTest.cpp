// A brand-new player played through the built game and game-server: the
// sign-in, then in one run New Game, the opening film, the tutorial street and
// its talks, the tutorial building's first room and its cabinet searched, and
// out by the street's exit sign to the world map. Then the road goes on from
// the player's own save: a building fought through with bare hands, the safe
// house and its storage box, death and the free rebirth, death again, game
// over and the leaderboard; each milestone in its own folder, on a copy of the
// data (save and server store) the milestone before it left.
// Every milestone leaves its screenshot in the test's output folder.

#include "game/data/records/BuildingVo.h"
#include "game/data/records/ChestVo.h"
#include "game/data/records/GameDateTime.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "tests/e2e/Playthrough.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using e2e::CleanMilestone;
using e2e::Playthrough;
using e2e::BLOW;
using e2e::IN_THE_SAFE_HOUSE;
using e2e::INTO_A_BUILDING;
using e2e::LOSE_DIALOG;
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

  const Playthrough::Run tutorial =
      play.Play("02-tutorial-to-map", "new-player-tutorial.txt", Playthrough::Frames(2400, 0.1));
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

constexpr const char* STRUCK = "[SOUND] fx Beaten_01";
constexpr const char* ON_THE_MAP = "[SOUND] music BigMap";

// The road's runs step 0.1 s of game time a frame.
Playthrough::Options Steps(int frames) { return Playthrough::Frames(frames, 0.1); }

// The next milestone of the running test's road: a playthrough in its own
// folder under the road's, on a copy of the data from left, its server up.
std::unique_ptr<Playthrough> GoOn(Playthrough& from, const std::string& milestone) {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  from.StopServer();
  auto next = std::make_unique<Playthrough>(std::string(info->test_suite_name()) + "." + info->name() + "/" + milestone);
  if (const std::optional<std::string> failed = e2e::CarryDataOver(from, *next)) {
    ADD_FAILURE() << *failed;
    return nullptr;
  }
  if (const std::optional<std::string> failed = next->StartServer()) {
    ADD_FAILURE() << "the server did not start: " << *failed;
    return nullptr;
  }
  return next;
}

// How many of each item a list of item records holds, stacks together.
std::map<std::string, int> Counted(const Json& items) {
  std::map<std::string, int> num;
  for (const Json& item : items) num[item[ItemVo::KEY_META_ID].get<std::string>()] += item[ItemVo::KEY_NUM].get<int>();
  return num;
}
std::map<std::string, int> Bag(const Json& records) { return Counted(records[VoManger::KEY_PLAYER_VO][PlayerVo::KEY_BAG_LIST]); }
std::map<std::string, int> StorageBox(const Json& records) {
  return Counted(records[VoManger::KEY_GAME_VO][GameVo::KEY_STORAGE_BOX][ChestVo::KEY_ITEM_VO_LIST]);
}

// The building record on the player's map tile; null when none.
const Json* BuildingUnderPlayer(const Json& records) {
  const Json& player = records[VoManger::KEY_MAP_VO]["f"];
  for (const Json& building : records[VoManger::KEY_MAP_VO]["a"]) {
    if (building[BuildingVo::KEY_X] == player["a"] && building[BuildingVo::KEY_Y] == player["b"]) return &building;
  }
  return nullptr;
}
bool InTheSafeHouse(const Json& records) {
  const Json* building = BuildingUnderPlayer(records);
  return building && (*building)[BuildingVo::KEY_IS_SET_AS_SAFE_HOUSE] == true;
}

long long Clock(const Json& records) {
  return records[VoManger::KEY_GAME_VO][GameVo::KEY_DATE][GameDateTime::KEY_SECOND_FROM_START].get<long long>();
}

// The server's figure as a number; -1 without one.
long long Stored(const Playthrough& play, const std::string& sql) {
  const std::optional<std::string> value = play.QueryServer(sql);
  return value && !value->empty() ? std::stoll(*value) : -1;
}

// The line the lose dialog logged when it showed, empty without one.
std::string LoseLine(const Playthrough::Run& run) {
  const std::size_t shown = run.log.find("[LOSE] day ");
  if (shown == std::string::npos) return "";
  return run.log.substr(shown, run.log.find('\n', shown) - shown);
}

TEST(NewPlayerPlaythroughTest, FromItsOwnSaveTheNewPlayersRoadGoesOnToGameOverAndTheLeaderboard) {
  Playthrough road;
  ASSERT_FALSE(road.StartServer());
  ASSERT_TRUE(CleanMilestone(road.Play("01-welcome", "welcome-login.txt")));
  const Playthrough::Run tutorial = road.Play("02-tutorial-to-map", "new-player-tutorial.txt", Steps(2400));
  ASSERT_TRUE(CleanMilestone(tutorial));
  ASSERT_TRUE(tutorial.Logged(ON_THE_MAP)) << tutorial.log;
  const Json afterTutorial = e2e::SavedRecords(road);
  ASSERT_TRUE(afterTutorial.is_object());

  // Into the restaurant beside the start with bare hands: the street door,
  // the room's zombie felled with many blows, its body searched, out by the
  // exit sign to the map, which saves the visit.
  const std::unique_ptr<Playthrough> building = GoOn(road, "03-building");
  ASSERT_TRUE(building);
  const Playthrough::Run fight = building->Play("03-building", "newplayer-building.txt", Steps(1700));
  ASSERT_TRUE(CleanMilestone(fight));
  EXPECT_TRUE(fight.Logged("[WELCOME] ready: begin and continue")) << fight.log;
  const std::vector<std::size_t> road3 = InOrder(fight.log, {INTO_A_BUILDING, "[SOUND] fx OpenDoor", BLOW});
  ASSERT_TRUE(road3.size() == 3 && road3.back() != std::string::npos) << "no door, or no blow after it\n" << fight.log;
  std::size_t lastBlow = std::string::npos;
  int blows = 0;
  for (std::size_t at = fight.log.find(BLOW); at != std::string::npos; at = fight.log.find(BLOW, at + 1)) {
    lastBlow = at;
    ++blows;
  }
  EXPECT_GT(blows, 2) << fight.log;
  EXPECT_EQ(fight.log.find(STRUCK, lastBlow), std::string::npos) << "the zombie struck after the last blow\n" << fight.log;
  const std::size_t searched = fight.log.find("Prefab/Dialog/SearchChestDialog", lastBlow);
  ASSERT_NE(searched, std::string::npos) << fight.log;
  EXPECT_NE(fight.log.find(ON_THE_MAP, searched), std::string::npos) << "not back on the map\n" << fight.log;
  EXPECT_FALSE(fight.Logged(LOSE_DIALOG)) << fight.log;
  const Json afterBuilding = e2e::SavedRecords(*building);
  ASSERT_TRUE(afterBuilding.is_object());
  const Json* restaurant = BuildingUnderPlayer(afterBuilding);
  ASSERT_NE(restaurant, nullptr) << afterBuilding[VoManger::KEY_MAP_VO]["f"].dump();
  EXPECT_EQ((*restaurant)[BuildingVo::KEY_META_BUILDING_TYPE], "Restaurant");
  EXPECT_EQ((*restaurant)[BuildingVo::KEY_IS_ALREADY_GENERATE], true);
  // What the tutorial's cabinet gave is still carried, with the finds beside it.
  const std::map<std::string, int> carried = Bag(afterBuilding);
  const std::map<std::string, int> given = Bag(afterTutorial);
  int found = 0;
  for (const auto& [id, num] : carried) found += num;
  for (const auto& [id, num] : given) {
    const auto kept = carried.find(id);
    EXPECT_TRUE(kept != carried.end() && kept->second >= num) << id;
    found -= num;
  }
  EXPECT_GT(found, 0) << afterBuilding[VoManger::KEY_PLAYER_VO][PlayerVo::KEY_BAG_LIST].dump();
  EXPECT_GT(Clock(afterBuilding), Clock(afterTutorial));
  EXPECT_EQ(Stored(*building, "SELECT COUNT(*) FROM runs"), 1);

  // The safe house from the map, its storage box beside the street door,
  // Store all, and the settings' Save: the whole bag now in the box.
  const std::unique_ptr<Playthrough> house = GoOn(*building, "04-safehouse");
  ASSERT_TRUE(house);
  const Playthrough::Run storage = house->Play("04-safehouse", "newplayer-safehouse.txt", Steps(1200));
  ASSERT_TRUE(CleanMilestone(storage));
  const std::vector<std::size_t> road4 =
      InOrder(storage.log, {"Prefab/Dialog/BigMapBuildingSafeHouseDialog", INTO_A_BUILDING,
                            "Prefab/Dialog/SafeHouseStorageDialog", "Prefab/Dialog/SettingDialog"});
  EXPECT_TRUE(road4.size() == 4 && road4.back() != std::string::npos) << storage.log;
  EXPECT_FALSE(storage.Logged(LOSE_DIALOG)) << storage.log;
  const Json afterStorage = e2e::SavedRecords(*house);
  ASSERT_TRUE(afterStorage.is_object());
  EXPECT_TRUE(InTheSafeHouse(afterStorage)) << afterStorage[VoManger::KEY_MAP_VO]["f"].dump();
  EXPECT_TRUE(Bag(afterStorage).empty());
  EXPECT_EQ(StorageBox(afterStorage), carried);

  // Bare-handed into the apartment block, killed beyond its empty first
  // room: the lose dialog on day 0 offers the first rebirth for free, and
  // giving up would bring nothing yet.
  const std::unique_ptr<Playthrough> lose = GoOn(*house, "05-lose-dialog");
  ASSERT_TRUE(lose);
  const Playthrough::Run death = lose->Play("05-lose-dialog", "newplayer-death.txt", Steps(1140));
  ASSERT_TRUE(CleanMilestone(death));
  const std::size_t inside = death.log.find(INTO_A_BUILDING);
  ASSERT_NE(inside, std::string::npos) << death.log;
  EXPECT_NE(death.log.find(LOSE_DIALOG, inside), std::string::npos) << death.log;
  const std::string firstLoss = LoseLine(death);
  EXPECT_EQ(firstLoss.rfind("[LOSE] day 0 ", 0), 0u) << firstLoss;
  EXPECT_NE(firstLoss.find(", giving up brings 0 coins and 0 boxes, rebirth free"), std::string::npos) << firstLoss;
  const Json lost = e2e::SavedRecords(*lose);
  ASSERT_TRUE(lost.is_object());
  EXPECT_EQ(lost[VoManger::KEY_GAME_VO][GameVo::KEY_IS_VALID_DATA], false);
  EXPECT_EQ(lost[VoManger::KEY_GAME_VO][GameVo::KEY_REBORN_TIME], 0);

  // A death is not saved before the lose dialog: the rebirth replays it from
  // the safe house's data. The free rebirth asks no diamonds and wakes the
  // player in the safe house, what he stored still in its box.
  const std::unique_ptr<Playthrough> rebirth = GoOn(*house, "06-rebirth");
  ASSERT_TRUE(rebirth);
  const Playthrough::Run reborn = rebirth->Play(
      "06-rebirth", e2e::JoinedScripts(*rebirth, "06-rebirth", {"newplayer-death.txt", "newplayer-rebirth.txt"}),
      Steps(1450));
  ASSERT_TRUE(CleanMilestone(reborn));
  const std::size_t died = reborn.log.find(LOSE_DIALOG);
  ASSERT_NE(died, std::string::npos) << reborn.log;
  EXPECT_NE(reborn.log.find(IN_THE_SAFE_HOUSE, died), std::string::npos) << reborn.log;
  EXPECT_EQ(LoseLine(reborn), firstLoss);
  EXPECT_FALSE(reborn.Logged("DiamondConfirmDialog")) << reborn.log;
  EXPECT_FALSE(reborn.Logged("NetworkErrorDialog")) << reborn.log;
  const Json afterRebirth = e2e::SavedRecords(*rebirth);
  ASSERT_TRUE(afterRebirth.is_object());
  EXPECT_EQ(afterRebirth[VoManger::KEY_GAME_VO][GameVo::KEY_IS_VALID_DATA], true);
  EXPECT_EQ(afterRebirth[VoManger::KEY_GAME_VO][GameVo::KEY_REBORN_TIME], 1);
  EXPECT_TRUE(InTheSafeHouse(afterRebirth)) << afterRebirth[VoManger::KEY_MAP_VO]["f"].dump();
  EXPECT_EQ(StorageBox(afterRebirth), carried);
  EXPECT_EQ(Stored(*rebirth, "SELECT diamonds FROM accounts"), Playthrough::NEW_ACCOUNT_DIAMONDS);
  EXPECT_EQ(Stored(*rebirth, "SELECT revives FROM runs"), 0);

  // From the welcome screen into the block again, killed past midnight: now
  // the rebirth costs diamonds, and the player gives up. The server ends the
  // run, pays a day's coins and puts the time on the leaderboard.
  const std::unique_ptr<Playthrough> over = GoOn(*rebirth, "07-game-over");
  ASSERT_TRUE(over);
  const Playthrough::Run gameOver = over->Play(
      "07-game-over", e2e::JoinedScripts(*over, "07-game-over", {"newplayer-death.txt", "newplayer-give-up.txt"}),
      Steps(1450));
  ASSERT_TRUE(CleanMilestone(gameOver));
  EXPECT_TRUE(gameOver.Logged("[WELCOME] ready: begin and continue")) << gameOver.log;
  const std::size_t lostAgain = gameOver.log.find(LOSE_DIALOG);
  ASSERT_NE(lostAgain, std::string::npos) << gameOver.log;
  const std::string secondLoss = LoseLine(gameOver);
  EXPECT_EQ(secondLoss.rfind("[LOSE] day 1 ", 0), 0u) << secondLoss;
  EXPECT_NE(secondLoss.find(", giving up brings 100 coins and 0 boxes, rebirth 100 diamonds"), std::string::npos)
      << secondLoss;
  EXPECT_NE(gameOver.log.find("[WELCOME] ready: begin\n", lostAgain), std::string::npos) << gameOver.log;
  EXPECT_FALSE(gameOver.Logged("NetworkErrorDialog")) << gameOver.log;
  const Json ended = e2e::SavedRecords(*over);
  ASSERT_TRUE(ended.is_object());
  EXPECT_EQ(ended[VoManger::KEY_GAME_VO][GameVo::KEY_IS_VALID_DATA], false);
  EXPECT_EQ(Stored(*over, "SELECT COUNT(*) FROM runs"), 0);
  EXPECT_EQ(Stored(*over, "SELECT coins FROM accounts"), Playthrough::NEW_ACCOUNT_COINS + 100);
  EXPECT_EQ(Stored(*over, "SELECT boxes FROM accounts"), Playthrough::NEW_ACCOUNT_BOXES);
  EXPECT_EQ(Stored(*over, "SELECT diamonds FROM accounts"), Playthrough::NEW_ACCOUNT_DIAMONDS);
  EXPECT_EQ(Stored(*over, "SELECT time FROM leaderboard"), Clock(ended));

  // Two other players on the board, one longer and one shorter: from the
  // welcome screen the player opens it and stands second of three.
  const std::unique_ptr<Playthrough> board = GoOn(*over, "08-leaderboard");
  ASSERT_TRUE(board);
  const std::optional<std::string> others = board->ExecServer(
      "INSERT INTO accounts (uuid, display_id, name, created_at) VALUES "
      "('e2e-other-long', '9000001', 'Longest', 0), ('e2e-other-short', '9000002', 'Shortest', 0);"
      "INSERT INTO leaderboard (account_id, name, time, uploaded_at) "
      "SELECT id, name, CASE name WHEN 'Longest' THEN 864000 ELSE 3600 END, 0 FROM accounts "
      "WHERE uuid LIKE 'e2e-other-%'");
  ASSERT_FALSE(others) << *others;
  const Playthrough::Run ranks = board->Play("08-leaderboard", "death-leaderboard.txt", Steps(420));
  ASSERT_TRUE(CleanMilestone(ranks));
  EXPECT_TRUE(ranks.Logged("Prefab/Dialog/LeaderboardDialog")) << ranks.log;
  EXPECT_TRUE(ranks.Logged("[LEADERBOARD] 3 rows, own rank 2")) << ranks.log;
  EXPECT_FALSE(ranks.Logged("[NETWORK] On gain rank info in error")) << ranks.log;
}

}  // namespace
