#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The game's named constants, and the few values fixed at start-up.
//
// Start-up values are read with their upper-case name as a function and, where
// the login, the start-up ping or a channel modifier replaces them, written
// with a Set… function. The deployment-dependent ones come from the settings
// (content/settings.json, then the data folder's settings.json, then
// overrides), each read on first use and kept for the process; the shipped
// value is the fallback when the key is absent or unusable.
class GlobalConfig {
 public:
  // Languages and scenes.
  static constexpr const char* I18N_ZH = "ZH_CN";
  static constexpr const char* I18N_EN = "EN_US";
  static constexpr const char* SCENE_WELCOME = "Welcome";
  static constexpr const char* SCENE_CG = "StartCGScene";
  static constexpr const char* SCENE_LOADING = "LoadingScene";
  static constexpr const char* SCENE_TUTORIAL = "TutorialScene";
  static constexpr const char* SCENE_MAIN = "MainScene";
  static constexpr const char* SCENE_STREET = "StreetScene";
  static constexpr const char* SCENE_AIRPORT = "AirportScene";
  static constexpr const char* SCENE_FINISH = "StoryScene";
  static constexpr const char* SCENE_VAULT = "VaultScene";

  // Accounts, server and heroes.
  static constexpr std::uint32_t DEVICE_PLATFORM = 2;  // sent to the game server
  static constexpr std::uint32_t GAME_LOGIN_TYPE_NONE = 0;  // guest
  static constexpr std::uint32_t GAME_LOGIN_TYPE_WECHAT = 1;
  static constexpr std::uint32_t GAME_LOGIN_TYPE_QQ = 2;
  static constexpr const char* DEFAULT_SKILL_META_ID = "Skill01";
  static constexpr int CHARACTER_DAVID = 0;
  static constexpr int CHARACTER_REDGIRL = 1;
  static constexpr int CHARACTER_COACH = 2;
  // Shop rows that unlock heroes 1 and 2.
  static constexpr const char* CHARACTER_REDGIRL_SHOP_META_ID = "ShopItem017";
  static constexpr const char* CHARACTER_COACH_SHOP_META_ID = "ShopItem018";

  // Rewards and adverts.
  static constexpr int IAD_SHOP_BTN_REWARD_COINS_NUM = 100;
  static constexpr float IAD_SHOP_BTN_GAP_SECOND = 900.0f;  // seconds of the frame clock
  static constexpr int IAD_GAME_GAIN_REWARD_DAY_GAP = 3;      // game days
  static constexpr int FREE_REBORN_DAY_TIME = 3;              // last game day of the free rebirth
  static constexpr int ASK_VOTE_DIALOG_POP_DAY = 6;

  // Special item ids.
  static constexpr const char* COINS_META_ID = "Item7001";
  static constexpr const char* DIAMOND_META_ID = "Item7002";
  static constexpr const char* FERTILIZER_META_ID = "Item1023";

  // Survival clock and stats.
  static constexpr int IN_GAME_EACH_SECOND_ADD_GAME_TIME_NUM = 120;  // game seconds per scaled second
  static constexpr int IN_GAME_SUB_PROPERTY_SECOUND = 10;            // survival steps between cuts
  static constexpr int IN_GAME_EACH_SUB_HUNGRY_NUM = 5;
  static constexpr int IN_GAME_EACH_SUB_ENERGY_NUM = 3;
  static constexpr float IN_GAME_NO_HUNGERY_SUB_BLOOD_RATE = 0.6f;
  static constexpr float IN_WEAK_PERCENT = 0.2f;  // blood / max blood at or below which the hero is weak
  static constexpr int PLAYER_DEFAULT_BLOOD = 200;
  static constexpr int PLAYER_DEFAULT_ENERGY = 300;
  static constexpr int PLAYER_DEFAULT_HUNGRY = 300;
  static constexpr int PLAYER_DEFAULT_WEIGHT = 100;

  // Combat.
  static constexpr float CRITICAL_HIT_PERCENT = 1.5f;      // damage factor
  static constexpr float NO_ENERGY_DROP_MISS_RATE = 0.5f;  // hit chance lost at 0 energy
  static constexpr int ACTOR_PLAY_HIT_EFFECT_PERCENT = 10;  // of a draw 0..100
  static constexpr int DOOR_MAX_BLOOD = 100;
  static constexpr float FINAL_FIGHT_COUNT_DOWN_TIME = 180.0f;  // seconds

  // Building scenes, tags and layers.
  static constexpr float SCENE_ROOM_WIDTH = 7.0f;    // world units
  static constexpr float SCENE_ROOM_HEIGHT = 4.73f;  // world units, one floor
  static constexpr const char* TAG_GOOD_GUY = "GoodGuy";
  static constexpr const char* TAG_BAD_GUY = "BadGuy";
  static constexpr const char* TAG_ROAD_BLOCK = "RoadBlock";
  static constexpr const char* TAG_WALL = "Wall";
  static constexpr const char* TAG_DOOR = "Door";
  static constexpr const char* TAG_LIFT = "Lift";
  static constexpr const char* LAYER_STATIC_PHYSIC_BLOCK = "PhysicStaicBlock";
  static constexpr const char* LAYER_ITEM_PHYSIC_BLOCK = "PhysicItemBlock";
  static constexpr const char* LAYER_ACTOR = "Actor";
  static constexpr const char* LAYER_SPECIAL = "Special";
  static constexpr const char* LAYER_EFFECT = "Effect";

  // Resource folders (no trailing slash).
  static constexpr const char* Room_FOLDE_PATH = "Img/Room";
  static constexpr const char* ICON_FOLDER_PATH = "Img/Item";
  static constexpr const char* BUFF_FOLDER_PATH = "Img/Buff";
  static constexpr const char* NPC_ICON_FOLDER_PATH = "Img/Npc";
  static constexpr const char* ITEM_PREFAB_FOLDER_PATH = "Prefab/Item";
  static constexpr const char* BIG_MAP_BUILDING_PREFAB_FOLDER_PATH = "Prefab/BigMap/Building";
  static constexpr const char* BIG_MAP_BOSS_ICON_PREFAB_FOLODER_PATH = "Prefab/BigMap/Boss";
  static constexpr const char* WEAPON_META_PATH = "Meta/Weapon";
  static constexpr const char* WEAPON_HAND_META = "MetaWeaponHand";

  // World map.
  static constexpr int BIG_MAP_GROUP_NUM_X = 3;
  static constexpr int BIG_MAP_GROUP_NUM_Y = 2;
  static constexpr int BIG_MAP_EACH_GROUP_X_NUM = 10;
  static constexpr int BIG_MAP_EACH_GROUP_Y_NUM = 10;
  static constexpr int BIG_MAP_TILE_MAX_NUM_X = 30;
  static constexpr int BIG_MAP_TILE_MAX_NUM_Y = 20;
  static constexpr float BIG_MAP_TILE_WIDTH = 1.2f;   // world units
  static constexpr float BIG_MAP_TILE_HEIGHT = 1.2f;  // world units
  static constexpr int BIG_MAP_MOVE_ENTER_STREET_PERCENT = 5;
  static constexpr int BIG_MAP_MOVE_EACH_TILE_HUNGRY_COST = 5;
  static constexpr int BIG_MAP_MOVE_EACH_TILE_ENERGY_COST = 5;
  static constexpr float BIG_MAP_MOVE_EACH_TILE_BLOOD_COST_RATE = 1.0f;  // blood per missing hunger point
  static constexpr float BIG_MAP_MOVE_EACH_TILE_HOUR_COST = 0.5f;        // game hours per step
  static constexpr float BIG_MAP_MOVE_SPEED_BASIC = 0.7f;  // seconds of a boss step per unit of speed
  static constexpr int BIG_MAP_NPC_HOUSE_NUM = 2;
  static constexpr int BOSS_BIG_MAP_SLEEP_ROUND_NUM = 3;
  static constexpr int BOSS_B005_ENTER_DAY = 7;
  static constexpr int BOSS_B003_ENTER_DAY = 14;
  static constexpr int BOSS_B002_ENTER_DAY = 25;
  static constexpr int BOSS_B001_ENTER_DAY = 37;
  static constexpr int BOSS_B004_ENTER_DAY = 45;

  // World-map talks and the game day from which each is offered.
  static constexpr const char* BIG_MAP_DIALOGUE_ID_01 = "Dialogue014";
  static constexpr int BIG_MAP_DIALOGUE_DAY_01 = 1;
  static constexpr const char* BIG_MAP_DIALOGUE_ID_02 = "Dialogue015";
  static constexpr int BIG_MAP_DIALOGUE_DAY_02 = 2;
  static constexpr const char* BIG_MAP_DIALOGUE_ID_03 = "Dialogue016";
  static constexpr int BIG_MAP_DIALOGUE_DAY_03 = 5;
  static constexpr const char* BIG_MAP_DIALOGUE_ID_04 = "Dialogue017";
  static constexpr int BIG_MAP_DIALOGUE_DAY_04 = 7;
  static constexpr const char* BIG_MAP_DIALOGUE_ID_05 = "Dialogue018";
  static constexpr int BIG_MAP_DIALOGUE_DAY_05 = 6;
  static constexpr const char* BIG_MAP_DIALOGUE_ID_06 = "Dialogue019";
  static constexpr int BIG_MAP_DIALOGUE_DAY_06 = 56;

  // Buffs, NPCs and trade.
  static constexpr const char* BUFF_ID_NO_SLEEP = "Buff001";
  static constexpr const char* BUFF_ID_IN_NIGHT = "Buff002";
  static constexpr const char* BUFF_ID_NO_ENERGY = "Buff003";
  static constexpr const char* BUFF_NPC_KILLER = "Buff004";
  static constexpr int MAX_KILL_NPC_TO_HATRED_NUM = 2;
  static constexpr int NPC_RELATIONSHIP_LOW = 10;
  static constexpr int NPC_RELATIONSHIP_MIDDLE = 20;
  static constexpr int TRADE_FAIR_DEALING_PERCENT = 10;
  static constexpr int SWITCH_TUTORIAL_GAME_TALK = 1;  // bit of GameVo.switchVo

  // Member names are the tag texts (see TagName).
  enum class ALL_TAG : int { NONE = 0, Actor = 1, GoodGuy = 2, BadGuy = 3, RoadBlock = 4, Wall = 5, Door = 6 };
  // Not the facing encoding of the actor attribute rows (LEFT 1, RIGHT 2).
  enum class DIRECTION_2D : int { LEFT = 0, RIGHT = 1 };

  // "NONE", "Actor", "GoodGuy", ...; "" for a value outside the enumeration.
  static const char* TagName(ALL_TAG tag);
  // Exact, case-sensitive; nullopt for any other text.
  static std::optional<ALL_TAG> TagFromName(std::string_view name);

  // Mission items that must all be in the talk history before the final fight.
  static constexpr std::array<const char*, 5> FINAL_MISSION_IDS = {
      "MissionItem01", "MissionItem04", "MissionItem07", "MissionItem08", "MissionItem12"};

  // --- Start-up values ---

  // The logged-in account's id, "" until the login sets it.
  static std::string PLAYER_ID();
  static void SetPlayerId(std::string playerId);

  // Setting "channelId" / "channelName", both "Google" by default; a channel
  // modifier replaces them at start-up.
  static std::string CHANNEL_ID();
  static void SetChannelId(std::string channelId);
  static std::string CHANNEL_NAME();
  static void SetChannelName(std::string channelName);
  // Setting "yybChannelId", "yyb" by default: the channel whose platform login
  // first offers WeChat or QQ.
  static std::string CHANNEL_ID_YYB();

  // Setting "serverAddress": the game server's request endpoint, an https
  // address (by default https://localhost:8080/game). The start-up ping may
  // switch it to GAME_PROXY_URL.
  static std::string GAME_SERVER_URL();
  static void SetGameServerUrl(std::string url);
  // Setting "serverFallbackAddress": where requests go when the ping fails.
  // Without the setting it is the configured server address, so a failed
  // ping never sends requests somewhere nobody configured.
  static std::string GAME_PROXY_URL();

  // Setting "gmDisplayId": the 7-digit display id of the game-master account.
  // "" (no such account) unless configured; a value that is not 7 digits is
  // refused with a warning.
  static std::string GM_DISPLAY_ID();
  // True only for the configured game-master id; an empty id never matches.
  static bool IsGmDisplayId(std::string_view displayId);

  // Setting "shareImageAddress": web address of the share picture, "" unless configured.
  static std::string SHARE_IMG_URL();

  // NPCs a random NPC spot may show. Its user shuffles it in place and the
  // new order stays for the rest of the process.
  static std::array<std::string, 10>& RANDOM_NPC_META_ID_ARRAY();

  // Puts every start-up value back as at process start: the settings are read
  // again on next use, the player id is "" and the NPC order is the shipped one.
  static void ResetForTests();

  // Setting keys.
  static constexpr const char* SETTING_CHANNEL_ID = "channelId";
  static constexpr const char* SETTING_CHANNEL_NAME = "channelName";
  static constexpr const char* SETTING_CHANNEL_ID_YYB = "yybChannelId";
  static constexpr const char* SETTING_SERVER_ADDRESS = "serverAddress";
  static constexpr const char* SETTING_SERVER_FALLBACK_ADDRESS = "serverFallbackAddress";
  static constexpr const char* SETTING_GM_DISPLAY_ID = "gmDisplayId";
  static constexpr const char* SETTING_SHARE_IMAGE_ADDRESS = "shareImageAddress";

  // Fallbacks of the settings above.
  static constexpr const char* DEFAULT_CHANNEL_ID = "Google";
  static constexpr const char* DEFAULT_CHANNEL_NAME = "Google";
  static constexpr const char* DEFAULT_CHANNEL_ID_YYB = "yyb";
  static constexpr const char* DEFAULT_GAME_SERVER_URL = "https://localhost:8080/game";
  static constexpr const char* DEFAULT_GM_DISPLAY_ID = "";
  static constexpr const char* DEFAULT_SHARE_IMG_URL = "";

  GlobalConfig() = delete;
};
