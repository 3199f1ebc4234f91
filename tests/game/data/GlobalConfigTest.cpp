/*
 * Pins the game's constants to fixed types and values and checks how start-up values are chosen
 * from settings, defaults and explicit setters. Types and the map's proportions are checked while
 * compiling; values are compared in one large table at run time. The settings and the start-up
 * values are shared by the whole process, so the fixture clears both around each test, and tests
 * that go through several phases clear them again in between. A value that cannot be used has to
 * give the default and a warning, which is why the log is watched throughout.
 */
#include "game/data/config/GlobalConfig.h"

#include "engine/app/Settings.h"
#include "game/framework/GeneralUtils.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace {

using GC = GlobalConfig;

// The kinds the rules compute with: an unsigned value sent to the server
// must stay unsigned, a factor must not be truncated to an integer.
static_assert(std::is_same_v<decltype(GC::DEVICE_PLATFORM), const std::uint32_t>);
// The value table below widens integers to long long, so it cannot tell an unsigned constant from
// a signed one; these lines can.
static_assert(std::is_same_v<decltype(GC::GAME_LOGIN_TYPE_NONE), const std::uint32_t>);
static_assert(std::is_same_v<decltype(GC::GAME_LOGIN_TYPE_WECHAT), const std::uint32_t>);
static_assert(std::is_same_v<decltype(GC::GAME_LOGIN_TYPE_QQ), const std::uint32_t>);
// Declared as an integer, 0.6 would become 0 and the loss of blood would vanish without any error.
static_assert(std::is_same_v<decltype(GC::IN_GAME_NO_HUNGERY_SUB_BLOOD_RATE), const float>);
static_assert(std::is_same_v<decltype(GC::IN_WEAK_PERCENT), const float>);
static_assert(std::is_same_v<decltype(GC::CRITICAL_HIT_PERCENT), const float>);
static_assert(std::is_same_v<decltype(GC::NO_ENERGY_DROP_MISS_RATE), const float>);
// The shipped value is the whole number 180, so an integer would look right in the code, but
// divisions by it or of it could then drop their fraction.
static_assert(std::is_same_v<decltype(GC::FINAL_FIGHT_COUNT_DOWN_TIME), const float>);
static_assert(std::is_same_v<decltype(GC::SCENE_ROOM_HEIGHT), const float>);
static_assert(std::is_same_v<decltype(GC::BIG_MAP_MOVE_EACH_TILE_HOUR_COST), const float>);
static_assert(std::is_same_v<decltype(GC::BIG_MAP_MOVE_SPEED_BASIC), const float>);
static_assert(std::is_same_v<decltype(GC::BIG_MAP_MOVE_EACH_TILE_BLOOD_COST_RATE), const float>);
// Also a whole number, 900, for which the type has to be stated as firmly as for a fraction.
static_assert(std::is_same_v<decltype(GC::IAD_SHOP_BTN_GAP_SECOND), const float>);
static_assert(std::is_same_v<std::underlying_type_t<GC::ALL_TAG>, int>);
// The map is made of its areas.
static_assert(GC::BIG_MAP_GROUP_NUM_X * GC::BIG_MAP_EACH_GROUP_X_NUM == GC::BIG_MAP_TILE_MAX_NUM_X);
// 3 groups of 10 tiles make 30 across and 2 groups of 10 make 20 down. Changing a group count, a
// group size or a total alone stops the build.
static_assert(GC::BIG_MAP_GROUP_NUM_Y * GC::BIG_MAP_EACH_GROUP_Y_NUM == GC::BIG_MAP_TILE_MAX_NUM_Y);

// Turns a list into one text so that a single table row can check its content, length and order. A
// comma is added only when the text already has something in it, so {"A", "B"} gives "A,B" with no
// comma at either end.
template <class List>
std::string Join(const List& list) {
  std::string out;
  for (const auto& id : list) {
    if (!out.empty()) out += ",";
    out += id;
  }
  return out;
}

// Gives each test the state of a freshly started game.
class GlobalConfigTest : public ::testing::Test {
 protected:
  // Cleaning before protects a test from what ran earlier in the same process, and cleaning
  // afterwards protects whatever runs next, even if the test stopped at an ASSERT.
  void SetUp() override { NewProcess(); }
  void TearDown() override { NewProcess(); }

  // Only the settings and the start-up values; the log capture stays hooked.
  static void NewProcess() {
    // Both calls are needed. Clearing the settings alone would leave values given through the
    // setters in force, and resetting GlobalConfig alone would let it pick up the old settings
    // again.
    eng::Settings::Clear();
    GlobalConfig::ResetForTests();
  }

  // As a member it is hooked before SetUp and released after TearDown, so it also hears what the
  // resets log. It is not emptied by NewProcess.
  zs::test::LogCapture mLog;
};

using Value = std::variant<long long, float, std::string>;
// One row of the value table. Both sides use the same variant, so that integers, floats and texts
// can stand in one list and the kind is compared along with the value.
struct Pin {
  const char* name;
  Value actual;
  Value expected;
};

// A change to a shipped constant has to be made here as well, which keeps an accidental edit from
// passing unnoticed.
TEST_F(GlobalConfigTest, EveryValueTheRulesUseHasItsShippedValue) {
  // The suffix of the expected literal picks the kind: 2LL is an integer, 0.6f a float, quoted
  // text a string. Enumerators are cast by hand because a scoped value does not convert to the
  // variant. The last rows call functions, not constants, and rely on SetUp having cleared all
  // settings.
  const std::vector<Pin> pins = {
      {"I18N_ZH", GC::I18N_ZH, "ZH_CN"},
      {"I18N_EN", GC::I18N_EN, "EN_US"},
      {"SCENE_WELCOME", GC::SCENE_WELCOME, "Welcome"},
      {"SCENE_CG", GC::SCENE_CG, "StartCGScene"},
      {"SCENE_LOADING", GC::SCENE_LOADING, "LoadingScene"},
      {"SCENE_TUTORIAL", GC::SCENE_TUTORIAL, "TutorialScene"},
      {"SCENE_MAIN", GC::SCENE_MAIN, "MainScene"},
      {"SCENE_STREET", GC::SCENE_STREET, "StreetScene"},
      {"SCENE_AIRPORT", GC::SCENE_AIRPORT, "AirportScene"},
      {"SCENE_FINISH", GC::SCENE_FINISH, "StoryScene"},
      {"SCENE_VAULT", GC::SCENE_VAULT, "VaultScene"},

      {"DEVICE_PLATFORM", GC::DEVICE_PLATFORM, 2LL},
      {"GAME_LOGIN_TYPE_NONE", GC::GAME_LOGIN_TYPE_NONE, 0LL},
      {"GAME_LOGIN_TYPE_WECHAT", GC::GAME_LOGIN_TYPE_WECHAT, 1LL},
      {"GAME_LOGIN_TYPE_QQ", GC::GAME_LOGIN_TYPE_QQ, 2LL},
      {"DEFAULT_SKILL_META_ID", GC::DEFAULT_SKILL_META_ID, "Skill01"},
      {"CHARACTER_DAVID", GC::CHARACTER_DAVID, 0LL},
      {"CHARACTER_REDGIRL", GC::CHARACTER_REDGIRL, 1LL},
      {"CHARACTER_COACH", GC::CHARACTER_COACH, 2LL},
      {"CHARACTER_REDGIRL_SHOP_META_ID", GC::CHARACTER_REDGIRL_SHOP_META_ID, "ShopItem017"},
      {"CHARACTER_COACH_SHOP_META_ID", GC::CHARACTER_COACH_SHOP_META_ID, "ShopItem018"},

      {"IAD_SHOP_BTN_REWARD_COINS_NUM", GC::IAD_SHOP_BTN_REWARD_COINS_NUM, 100LL},
      {"IAD_SHOP_BTN_GAP_SECOND", GC::IAD_SHOP_BTN_GAP_SECOND, 900.0f},
      {"IAD_GAME_GAIN_REWARD_DAY_GAP", GC::IAD_GAME_GAIN_REWARD_DAY_GAP, 3LL},
      {"FREE_REBORN_DAY_TIME", GC::FREE_REBORN_DAY_TIME, 3LL},
      {"ASK_VOTE_DIALOG_POP_DAY", GC::ASK_VOTE_DIALOG_POP_DAY, 6LL},

      {"COINS_META_ID", GC::COINS_META_ID, "Item7001"},
      {"DIAMOND_META_ID", GC::DIAMOND_META_ID, "Item7002"},
      {"FERTILIZER_META_ID", GC::FERTILIZER_META_ID, "Item1023"},

      {"IN_GAME_EACH_SECOND_ADD_GAME_TIME_NUM", GC::IN_GAME_EACH_SECOND_ADD_GAME_TIME_NUM, 120LL},
      {"IN_GAME_SUB_PROPERTY_SECOUND", GC::IN_GAME_SUB_PROPERTY_SECOUND, 10LL},
      {"IN_GAME_EACH_SUB_HUNGRY_NUM", GC::IN_GAME_EACH_SUB_HUNGRY_NUM, 5LL},
      {"IN_GAME_EACH_SUB_ENERGY_NUM", GC::IN_GAME_EACH_SUB_ENERGY_NUM, 3LL},
      {"IN_GAME_NO_HUNGERY_SUB_BLOOD_RATE", GC::IN_GAME_NO_HUNGERY_SUB_BLOOD_RATE, 0.6f},
      {"IN_WEAK_PERCENT", GC::IN_WEAK_PERCENT, 0.2f},
      {"PLAYER_DEFAULT_BLOOD", GC::PLAYER_DEFAULT_BLOOD, 200LL},
      {"PLAYER_DEFAULT_ENERGY", GC::PLAYER_DEFAULT_ENERGY, 300LL},
      {"PLAYER_DEFAULT_HUNGRY", GC::PLAYER_DEFAULT_HUNGRY, 300LL},
      {"PLAYER_DEFAULT_WEIGHT", GC::PLAYER_DEFAULT_WEIGHT, 100LL},

      {"CRITICAL_HIT_PERCENT", GC::CRITICAL_HIT_PERCENT, 1.5f},
      {"NO_ENERGY_DROP_MISS_RATE", GC::NO_ENERGY_DROP_MISS_RATE, 0.5f},
      {"ACTOR_PLAY_HIT_EFFECT_PERCENT", GC::ACTOR_PLAY_HIT_EFFECT_PERCENT, 10LL},
      {"DOOR_MAX_BLOOD", GC::DOOR_MAX_BLOOD, 100LL},
      {"FINAL_FIGHT_COUNT_DOWN_TIME", GC::FINAL_FIGHT_COUNT_DOWN_TIME, 180.0f},

      {"SCENE_ROOM_WIDTH", GC::SCENE_ROOM_WIDTH, 7.0f},
      {"SCENE_ROOM_HEIGHT", GC::SCENE_ROOM_HEIGHT, 4.73f},
      {"TAG_GOOD_GUY", GC::TAG_GOOD_GUY, "GoodGuy"},
      {"TAG_BAD_GUY", GC::TAG_BAD_GUY, "BadGuy"},
      {"TAG_ROAD_BLOCK", GC::TAG_ROAD_BLOCK, "RoadBlock"},
      {"TAG_WALL", GC::TAG_WALL, "Wall"},
      {"TAG_DOOR", GC::TAG_DOOR, "Door"},
      {"TAG_LIFT", GC::TAG_LIFT, "Lift"},
      {"LAYER_STATIC_PHYSIC_BLOCK", GC::LAYER_STATIC_PHYSIC_BLOCK, "PhysicStaicBlock"},
      {"LAYER_ITEM_PHYSIC_BLOCK", GC::LAYER_ITEM_PHYSIC_BLOCK, "PhysicItemBlock"},
      {"LAYER_ACTOR", GC::LAYER_ACTOR, "Actor"},
      {"LAYER_SPECIAL", GC::LAYER_SPECIAL, "Special"},
      {"LAYER_EFFECT", GC::LAYER_EFFECT, "Effect"},

      {"Room_FOLDE_PATH", GC::Room_FOLDE_PATH, "Img/Room"},
      {"ICON_FOLDER_PATH", GC::ICON_FOLDER_PATH, "Img/Item"},
      {"BUFF_FOLDER_PATH", GC::BUFF_FOLDER_PATH, "Img/Buff"},
      {"NPC_ICON_FOLDER_PATH", GC::NPC_ICON_FOLDER_PATH, "Img/Npc"},
      {"ITEM_PREFAB_FOLDER_PATH", GC::ITEM_PREFAB_FOLDER_PATH, "Prefab/Item"},
      {"BIG_MAP_BUILDING_PREFAB_FOLDER_PATH", GC::BIG_MAP_BUILDING_PREFAB_FOLDER_PATH, "Prefab/BigMap/Building"},
      {"BIG_MAP_BOSS_ICON_PREFAB_FOLODER_PATH", GC::BIG_MAP_BOSS_ICON_PREFAB_FOLODER_PATH, "Prefab/BigMap/Boss"},
      {"WEAPON_META_PATH", GC::WEAPON_META_PATH, "Meta/Weapon"},
      {"WEAPON_HAND_META", GC::WEAPON_HAND_META, "MetaWeaponHand"},

      {"BIG_MAP_GROUP_NUM_X", GC::BIG_MAP_GROUP_NUM_X, 3LL},
      {"BIG_MAP_GROUP_NUM_Y", GC::BIG_MAP_GROUP_NUM_Y, 2LL},
      {"BIG_MAP_EACH_GROUP_X_NUM", GC::BIG_MAP_EACH_GROUP_X_NUM, 10LL},
      {"BIG_MAP_EACH_GROUP_Y_NUM", GC::BIG_MAP_EACH_GROUP_Y_NUM, 10LL},
      {"BIG_MAP_TILE_MAX_NUM_X", GC::BIG_MAP_TILE_MAX_NUM_X, 30LL},
      {"BIG_MAP_TILE_MAX_NUM_Y", GC::BIG_MAP_TILE_MAX_NUM_Y, 20LL},
      {"BIG_MAP_TILE_WIDTH", GC::BIG_MAP_TILE_WIDTH, 1.2f},
      {"BIG_MAP_TILE_HEIGHT", GC::BIG_MAP_TILE_HEIGHT, 1.2f},
      {"BIG_MAP_MOVE_ENTER_STREET_PERCENT", GC::BIG_MAP_MOVE_ENTER_STREET_PERCENT, 5LL},
      {"BIG_MAP_MOVE_EACH_TILE_HUNGRY_COST", GC::BIG_MAP_MOVE_EACH_TILE_HUNGRY_COST, 5LL},
      {"BIG_MAP_MOVE_EACH_TILE_ENERGY_COST", GC::BIG_MAP_MOVE_EACH_TILE_ENERGY_COST, 5LL},
      {"BIG_MAP_MOVE_EACH_TILE_BLOOD_COST_RATE", GC::BIG_MAP_MOVE_EACH_TILE_BLOOD_COST_RATE, 1.0f},
      {"BIG_MAP_MOVE_EACH_TILE_HOUR_COST", GC::BIG_MAP_MOVE_EACH_TILE_HOUR_COST, 0.5f},
      {"BIG_MAP_MOVE_SPEED_BASIC", GC::BIG_MAP_MOVE_SPEED_BASIC, 0.7f},
      {"BIG_MAP_NPC_HOUSE_NUM", GC::BIG_MAP_NPC_HOUSE_NUM, 2LL},
      {"BOSS_BIG_MAP_SLEEP_ROUND_NUM", GC::BOSS_BIG_MAP_SLEEP_ROUND_NUM, 3LL},
      {"BOSS_B005_ENTER_DAY", GC::BOSS_B005_ENTER_DAY, 7LL},
      {"BOSS_B003_ENTER_DAY", GC::BOSS_B003_ENTER_DAY, 14LL},
      {"BOSS_B002_ENTER_DAY", GC::BOSS_B002_ENTER_DAY, 25LL},
      {"BOSS_B001_ENTER_DAY", GC::BOSS_B001_ENTER_DAY, 37LL},
      {"BOSS_B004_ENTER_DAY", GC::BOSS_B004_ENTER_DAY, 45LL},

      {"BIG_MAP_DIALOGUE_ID_01", GC::BIG_MAP_DIALOGUE_ID_01, "Dialogue014"},
      {"BIG_MAP_DIALOGUE_DAY_01", GC::BIG_MAP_DIALOGUE_DAY_01, 1LL},
      {"BIG_MAP_DIALOGUE_ID_02", GC::BIG_MAP_DIALOGUE_ID_02, "Dialogue015"},
      {"BIG_MAP_DIALOGUE_DAY_02", GC::BIG_MAP_DIALOGUE_DAY_02, 2LL},
      {"BIG_MAP_DIALOGUE_ID_03", GC::BIG_MAP_DIALOGUE_ID_03, "Dialogue016"},
      {"BIG_MAP_DIALOGUE_DAY_03", GC::BIG_MAP_DIALOGUE_DAY_03, 5LL},
      {"BIG_MAP_DIALOGUE_ID_04", GC::BIG_MAP_DIALOGUE_ID_04, "Dialogue017"},
      {"BIG_MAP_DIALOGUE_DAY_04", GC::BIG_MAP_DIALOGUE_DAY_04, 7LL},
      {"BIG_MAP_DIALOGUE_ID_05", GC::BIG_MAP_DIALOGUE_ID_05, "Dialogue018"},
      {"BIG_MAP_DIALOGUE_DAY_05", GC::BIG_MAP_DIALOGUE_DAY_05, 6LL},
      {"BIG_MAP_DIALOGUE_ID_06", GC::BIG_MAP_DIALOGUE_ID_06, "Dialogue019"},
      {"BIG_MAP_DIALOGUE_DAY_06", GC::BIG_MAP_DIALOGUE_DAY_06, 56LL},

      {"BUFF_ID_NO_SLEEP", GC::BUFF_ID_NO_SLEEP, "Buff001"},
      {"BUFF_ID_IN_NIGHT", GC::BUFF_ID_IN_NIGHT, "Buff002"},
      {"BUFF_ID_NO_ENERGY", GC::BUFF_ID_NO_ENERGY, "Buff003"},
      {"BUFF_NPC_KILLER", GC::BUFF_NPC_KILLER, "Buff004"},
      {"MAX_KILL_NPC_TO_HATRED_NUM", GC::MAX_KILL_NPC_TO_HATRED_NUM, 2LL},
      {"NPC_RELATIONSHIP_LOW", GC::NPC_RELATIONSHIP_LOW, 10LL},
      {"NPC_RELATIONSHIP_MIDDLE", GC::NPC_RELATIONSHIP_MIDDLE, 20LL},
      {"TRADE_FAIR_DEALING_PERCENT", GC::TRADE_FAIR_DEALING_PERCENT, 10LL},
      {"SWITCH_TUTORIAL_GAME_TALK", GC::SWITCH_TUTORIAL_GAME_TALK, 1LL},

      {"ALL_TAG::NONE", static_cast<long long>(GC::ALL_TAG::NONE), 0LL},
      {"ALL_TAG::Actor", static_cast<long long>(GC::ALL_TAG::Actor), 1LL},
      {"ALL_TAG::GoodGuy", static_cast<long long>(GC::ALL_TAG::GoodGuy), 2LL},
      {"ALL_TAG::BadGuy", static_cast<long long>(GC::ALL_TAG::BadGuy), 3LL},
      {"ALL_TAG::RoadBlock", static_cast<long long>(GC::ALL_TAG::RoadBlock), 4LL},
      {"ALL_TAG::Wall", static_cast<long long>(GC::ALL_TAG::Wall), 5LL},
      {"ALL_TAG::Door", static_cast<long long>(GC::ALL_TAG::Door), 6LL},
      {"DIRECTION_2D::LEFT", static_cast<long long>(GC::DIRECTION_2D::LEFT), 0LL},
      {"DIRECTION_2D::RIGHT", static_cast<long long>(GC::DIRECTION_2D::RIGHT), 1LL},

      {"FINAL_MISSION_IDS", Join(GC::FINAL_MISSION_IDS),
       "MissionItem01,MissionItem04,MissionItem07,MissionItem08,MissionItem12"},
      {"RANDOM_NPC_META_ID_ARRAY", Join(GC::RANDOM_NPC_META_ID_ARRAY()),
       "NPC02,NPC03,NPC04,NPC05,NPC06,NPC07,NPC08,NPC12,NPC14,NPC18"},

      // Start-up values with no settings at all.
      {"PLAYER_ID", GC::PLAYER_ID(), ""},
      {"CHANNEL_ID", GC::CHANNEL_ID(), "Google"},
      {"CHANNEL_NAME", GC::CHANNEL_NAME(), "Google"},
      {"CHANNEL_ID_YYB", GC::CHANNEL_ID_YYB(), "yyb"},
      {"GAME_SERVER_URL", GC::GAME_SERVER_URL(), "https://localhost:8080/game"},
      {"GAME_PROXY_URL", GC::GAME_PROXY_URL(), "https://localhost:8080/game"},
      {"GM_DISPLAY_ID", GC::GM_DISPLAY_ID(), ""},
      {"SHARE_IMG_URL", GC::SHARE_IMG_URL(), ""},
  };

  // The trace puts the constant's name into a failure message, since all rows share the same
  // checking lines.
  for (const Pin& pin : pins) {
    SCOPED_TRACE(pin.name);
    // Has to come first: std::get<float> below throws if the expected side holds another kind.
    // Being an ASSERT it ends the test, so rows after a wrong kind are not checked in that run.
    ASSERT_EQ(pin.actual.index(), pin.expected.index()) << "wrong kind of value";
    // Floats get gtest's tolerance of a few units in the last place; integers and texts have to
    // match exactly.
    if (const float* f = std::get_if<float>(&pin.actual)) {
      EXPECT_FLOAT_EQ(*f, std::get<float>(pin.expected));
    } else {
      EXPECT_EQ(pin.actual, pin.expected);
    }
  }
  // Having no settings is a normal state, so taking the defaults must not warn. Warnings are kept
  // for settings that are present but unusable.
  EXPECT_EQ(mLog.Count(eng::LogType::Warning), 0) << mLog.Dump();
}

// Runs each pair in both directions, so a name that is added to one conversion and forgotten in
// the other fails here. Where a tag constant exists the pair uses it, which ties the enumerator's
// name to the text used elsewhere.
TEST_F(GlobalConfigTest, TagNamesAreTheTagTextsBothWays) {
  const std::vector<std::pair<GC::ALL_TAG, std::string>> tags = {
      {GC::ALL_TAG::NONE, "NONE"},           {GC::ALL_TAG::Actor, "Actor"},
      {GC::ALL_TAG::GoodGuy, GC::TAG_GOOD_GUY}, {GC::ALL_TAG::BadGuy, GC::TAG_BAD_GUY},
      {GC::ALL_TAG::RoadBlock, GC::TAG_ROAD_BLOCK}, {GC::ALL_TAG::Wall, GC::TAG_WALL},
      {GC::ALL_TAG::Door, GC::TAG_DOOR},
  };
  for (const auto& [tag, name] : tags) {
    SCOPED_TRACE(name);
    EXPECT_EQ(GC::TagName(tag), name);
    EXPECT_EQ(GC::TagFromName(name), tag);
  }
  // Matching is exact, including case and a trailing blank. "Lift" is the telling entry: it is the
  // text of TAG_LIFT, but no enumerator stands for it, so the result has no value and does not
  // turn into NONE.
  for (const char* unknown : {"", "goodguy", "GoodGuy ", "Lift", "Player"}) {
    SCOPED_TRACE(unknown);
    EXPECT_FALSE(GC::TagFromName(unknown).has_value());
  }
  // 7 is one past Door, which is 6. EXPECT_STREQ treats a null pointer and an empty text as
  // different, so this also shows that the result can be used as a C string.
  EXPECT_STREQ(GC::TagName(static_cast<GC::ALL_TAG>(7)), "");
}

// The getter is stored as a function and not as its result, because it has to be called after the
// setting has been put in place.
struct SettingCase {
  const char* key;
  std::string value;
  std::function<std::string()> read;
  std::string expected;
  bool warns;
};

TEST_F(GlobalConfigTest, SettingsReplaceTheDefaultsAndUnusableOnesAreRefused) {
  const std::vector<SettingCase> cases = {
      {"channelId", "Store", GC::CHANNEL_ID, "Store", false},
      {"channelId", "", GC::CHANNEL_ID, "Google", true},
      {"channelName", "Store Front", GC::CHANNEL_NAME, "Store Front", false},
      {"channelName", "", GC::CHANNEL_NAME, "Google", true},
      {"yybChannelId", "store2", GC::CHANNEL_ID_YYB, "store2", false},
      {"serverAddress", "https://play.example.net:8443/game", GC::GAME_SERVER_URL,
       "https://play.example.net:8443/game", false},
      {"serverAddress", "HTTPS://127.0.0.1:9000/game", GC::GAME_SERVER_URL, "HTTPS://127.0.0.1:9000/game", false},
      // Plain http would carry the account in clear text.
      {"serverAddress", "http://play.example.net:8080/game", GC::GAME_SERVER_URL, "https://localhost:8080/game",
       true},
      {"serverAddress", "https://", GC::GAME_SERVER_URL, "https://localhost:8080/game", true},
      {"serverAddress", "", GC::GAME_SERVER_URL, "https://localhost:8080/game", true},
      {"serverAddress", "play.example.net", GC::GAME_SERVER_URL, "https://localhost:8080/game", true},
      {"serverFallbackAddress", "https://relay.example.net:8080/game", GC::GAME_PROXY_URL,
       "https://relay.example.net:8080/game", false},
      {"serverFallbackAddress", "ftp://relay", GC::GAME_PROXY_URL, "https://localhost:8080/game", true},
      {"gmDisplayId", "1234567", GC::GM_DISPLAY_ID, "1234567", false},
      {"gmDisplayId", "0000001", GC::GM_DISPLAY_ID, "0000001", false},
      {"gmDisplayId", "", GC::GM_DISPLAY_ID, "", false},
      {"gmDisplayId", "123456", GC::GM_DISPLAY_ID, "", true},
      {"gmDisplayId", "12345678", GC::GM_DISPLAY_ID, "", true},
      {"gmDisplayId", "12a4567", GC::GM_DISPLAY_ID, "", true},
      {"gmDisplayId", " 234567", GC::GM_DISPLAY_ID, "", true},
      {"shareImageAddress", "https://cdn.example.net/share.png", GC::SHARE_IMG_URL,
       "https://cdn.example.net/share.png", false},
  };
  for (const SettingCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = \"" + c.value + "\"");
    // Rows must not affect each other. The fallback address defaults to the configured server, so
    // a serverAddress left over from an earlier row could change what a later row sees.
    NewProcess();
    // NewProcess keeps old log lines, so without this the warning of one row would count for the
    // next. Clearing after the reset also leaves out anything the reset itself logs.
    mLog.Clear();
    eng::Settings::Set(c.key, c.value);
    EXPECT_EQ(c.read(), c.expected);
    // Checked after the read, so a warning counts whether it is raised when the setting is stored
    // or when the value is fetched.
    EXPECT_EQ(mLog.Count(eng::LogType::Warning) > 0, c.warns) << mLog.Dump();
    if (c.warns) {
      // The warning has to name the key, so that whoever edits the settings can find the entry
      // that was refused.
      EXPECT_TRUE(mLog.Contains(eng::LogType::Warning, c.key)) << mLog.Dump();
    }
  }
}

// The file is loaded first and the single setting is put on top of it, so "Override" must win
// while the other keys still come from the file. A display id may be a JSON number there, but JSON
// numbers cannot begin with zeros, so one like 0000001 has to be quoted.
TEST_F(GlobalConfigTest, SettingsFileIsReadAndLaterLayersWin) {
  // An ASSERT, because without the file the checks below would just compare against defaults and
  // hide the real cause.
  ASSERT_TRUE(eng::Settings::LoadFile(std::string(ZS_TEST_FIXTURES) + "/config/GlobalConfigSettings.json"));
  eng::Settings::Set("channelId", "Override");

  EXPECT_EQ(GC::GAME_SERVER_URL(), "https://play.example.net:8443/game");
  EXPECT_EQ(GC::CHANNEL_ID(), "Override");
  EXPECT_EQ(GC::CHANNEL_NAME(), "Store Front");
  // Written as a JSON number in the file.
  EXPECT_EQ(GC::GM_DISPLAY_ID(), "7654321");
  EXPECT_EQ(mLog.Count(eng::LogType::Warning), 0) << mLog.Dump();
}

// The default is the server in use by configuration, not the built-in local address. With no
// fallback configured, switching to it therefore leads to the same server.
TEST_F(GlobalConfigTest, FallbackEndpointDefaultsToTheConfiguredServer) {
  eng::Settings::Set("serverAddress", "https://play.example.net:8443/game");
  EXPECT_EQ(GC::GAME_PROXY_URL(), "https://play.example.net:8443/game");
}

// Plays through a switch of servers: the configured address is read, replaced by the fallback, and
// comes back after a restart.
TEST_F(GlobalConfigTest, FailedPingSwitchesToTheFallbackUntilTheNextProcess) {
  eng::Settings::Set("serverAddress", "https://play.example.net:8443/game");
  eng::Settings::Set("serverFallbackAddress", "https://relay.example.net:8080/game");
  ASSERT_EQ(GC::GAME_SERVER_URL(), "https://play.example.net:8443/game");

  // Replaces just the server address. The fallback keeps its own value, so both getters agree from
  // here on.
  GC::SetGameServerUrl(GC::GAME_PROXY_URL());
  EXPECT_EQ(GC::GAME_SERVER_URL(), "https://relay.example.net:8080/game");
  EXPECT_EQ(GC::GAME_PROXY_URL(), "https://relay.example.net:8080/game");

  // Resets the start-up values but leaves the settings, as a real restart with the same
  // configuration would. NewProcess would clear the settings too and give the local default
  // instead.
  GC::ResetForTests();
  EXPECT_EQ(GC::GAME_SERVER_URL(), "https://play.example.net:8443/game");
}

// Shows the order of precedence: a value given through a setter comes before the setting, and the
// setting before the default.
TEST_F(GlobalConfigTest, ValuesSetAtStartUpWinOverSettingsAndAreKept) {
  eng::Settings::Set("channelId", "Store");
  eng::Settings::Set("channelName", "Store Front");
  ASSERT_EQ(GC::CHANNEL_ID(), "Store");

  GC::SetChannelId("Modified");
  GC::SetChannelName("Mod");
  GC::SetPlayerId("uuid-42");
  // A later change of the settings does not move values already in use.
  eng::Settings::Set("channelId", "Other");
  EXPECT_EQ(GC::CHANNEL_ID(), "Modified");
  EXPECT_EQ(GC::CHANNEL_NAME(), "Mod");
  EXPECT_EQ(GC::PLAYER_ID(), "uuid-42");

  // After the reset the setting counts again, in its present state: the channel becomes "Other",
  // not the "Store" that was read first. The name was never changed in the settings and returns to
  // "Store Front", while the player id goes back to its default.
  GC::ResetForTests();
  EXPECT_EQ(GC::CHANNEL_ID(), "Other");
  EXPECT_EQ(GC::CHANNEL_NAME(), "Store Front");
  EXPECT_EQ(GC::PLAYER_ID(), "");
}

// Covers three states: no id configured, an unusable one, and a proper one.
TEST_F(GlobalConfigTest, GameMasterMatchNeedsAConfiguredId) {
  // Nothing configured: an account without a display id yet must not match.
  EXPECT_FALSE(GC::IsGmDisplayId(""));
  EXPECT_FALSE(GC::IsGmDisplayId("1234567"));

  NewProcess();
  // Five digits are refused as a setting, so even an account with the identical text does not
  // match.
  eng::Settings::Set("gmDisplayId", "12345");
  EXPECT_FALSE(GC::IsGmDisplayId(""));
  EXPECT_FALSE(GC::IsGmDisplayId("12345"));

  NewProcess();
  // The whole id is compared: 1234568 differs in the last digit and 123456 is just the beginning
  // of it, and neither matches.
  eng::Settings::Set("gmDisplayId", "1234567");
  EXPECT_TRUE(GC::IsGmDisplayId("1234567"));
  EXPECT_FALSE(GC::IsGmDisplayId("1234568"));
  EXPECT_FALSE(GC::IsGmDisplayId(""));
  EXPECT_FALSE(GC::IsGmDisplayId("123456"));
}

// The list is one shared, changeable object, and the order drawn for a run is kept in it.
TEST_F(GlobalConfigTest, ShuffledNpcOrderStaysUntilTheNextProcess) {
  // Plain auto makes a copy, which is needed here: a reference would follow the shuffle and both
  // comparisons with the shipped order would lose their meaning.
  const auto shipped = GC::RANDOM_NPC_META_ID_ARRAY();
  // Shuffles in place through the reference that the function returns, so later callers see the
  // new order.
  GeneralUtils::ShuffleArray(GC::RANDOM_NPC_META_ID_ARRAY());
  const auto shuffled = GC::RANDOM_NPC_META_ID_ARRAY();
  // The shuffle moves every element, so the order must differ.
  EXPECT_NE(shuffled, shipped);
  // Reading the list again must not shuffle it again or rebuild it.
  EXPECT_EQ(GC::RANDOM_NPC_META_ID_ARRAY(), shuffled);

  // The reset restores the order as well as the members. The value table above depends on it,
  // because it compares the ids joined in their shipped order and would fail after a leftover
  // shuffle.
  GC::ResetForTests();
  EXPECT_EQ(GC::RANDOM_NPC_META_ID_ARRAY(), shipped);
}

}  // namespace
