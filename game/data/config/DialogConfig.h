#pragma once

// The name of every dialog asset: openers pass one of these to
// QFDialogManger::PopDialog, which loads the template of that name from the
// scene's dialog folder. The comment after each gives what its OnShow reads.
class DialogConfig {
 public:
  // Item, bag, message and storage dialogs.
  static constexpr const char* PREFAB_BAG_DIALOG = "BagDialog";                     // none
  static constexpr const char* PREFAB_BAG_ITEM_INFO_DIALOG = "BagItemInfoDialog";   // the bag ItemVo
  static constexpr const char* PREFAB_ITEM_INFO_DIALOG = "ItemInfoDialog";          // item or skill id, ItemVo or null
  static constexpr const char* PREFAB_BUFF_INFO_DIALOG = "BuffInfoDialog";          // buff id
  static constexpr const char* PREFAB_SEARCH_CHEST_DIALOG = "SearchChestDialog";    // chest record UID
  static constexpr const char* PREFAB_SAFE_HOUSE_STORAGE = "SafeHouseStorageDialog";  // none
  // text, confirm action [, cancel action]
  static constexpr const char* PREFAB_COMMON_MSG_DIALOG = "CommonMsgDialog";
  static constexpr const char* PREFAB_DIAMOND_CONFIRM_DIALOG = "DiamondConfirmDialog";  // text, confirm action
  static constexpr const char* PREFAB_NETWORK_ERROR_DIALOG = "NetworkErrorDialog";      // text, retry action
  // text, button caption, finish action
  static constexpr const char* PREFAB_COMMON_MSG_ONE_BTN_DIALOG = "CommonMsgOneBtnDialog";

  // Safe house, NPC, mission and lift dialogs.
  static constexpr const char* PREFAB_FIX_WORKSHOP_DIALOG = "FixWorkshopDialog";      // "Tool", "Food" or "Bed"
  static constexpr const char* PREFAB_TOOL_WORKSHOP_DIALOG = "ToolWorkShopDialog";    // none
  static constexpr const char* PREFAB_FOOD_WORKSHOP_DIALOG = "FoodWorkShopDialog";    // none
  static constexpr const char* PREFAB_BED_WORKSHOP_DIALOG = "BedWorkShopDialog";      // none
  static constexpr const char* PREFAB_FIX_GARDEN_DIALOG = "FixGardenDialog";          // garden index
  static constexpr const char* PREFAB_GAME_PLANT_DIALOG = "GardenPlantDialog";        // garden index
  static constexpr const char* PREFAB_GARDEN_HARVEST_DIALOG = "GardenHarvestDialog";  // garden index
  static constexpr const char* PREFAB_NPC_TRADE_DIALOG = "TradeNPCDialog";            // NPCActorVo
  static constexpr const char* PREFAB_GAMETALK_DIALOG = "GameTalkDialog";  // dialogue id, run its finish action
  static constexpr const char* PREFAB_MISSION_TRADE_DIALOG = "MissionTradeDialog";  // mission id
  // mission item id, play the fly animation
  static constexpr const char* PREFAB_MISSION_ITEM_INFO_DIALOG = "MissionItemInfoDialog";
  static constexpr const char* PREFAB_MISSION_HISTORY_DIALOG = "MissionHistoryDialog";  // none
  // current floor, number of floors
  static constexpr const char* PREFAB_ELECATOR_CHOICE_FLOOR = "ElevatorChoiceFloorDialog";

  // Out-of-run, settings and sign-in dialogs.
  static constexpr const char* PREFAB_STARTGAME_DIALOG = "StartGameDialog";          // none
  static constexpr const char* PREFAB_CHOICE_HERO_DIALOG = "ChoiceHeroDialog";       // none
  static constexpr const char* PREFAB_CHOICE_TOOLS_DIALOG = "ChoiceToolsDialog";     // none
  static constexpr const char* PREFAB_CHOICE_SKILL_DIALOG = "ChoiceSkillDialog";     // none
  static constexpr const char* PREFAB_SHOP_DIALOG = "ShopDialog";                    // in game, first tab
  static constexpr const char* PREFAB_PROMOTE_SHOP_DIALOG = "PromoteShopDialog";     // none
  static constexpr const char* PREFAB_OTHER_GAME_DIALOG = "OtherGameDialog";         // none
  static constexpr const char* PREFAB_TREASURE_BOX_LIST_DIALOG = "TreasureBoxListDialog";  // none
  static constexpr const char* PREFAB_TREASURE_BOX_INFO_DIALOG = "TreasureBoxInfoDialog";  // list of ItemVo
  static constexpr const char* PREFAB_DAILY_REWARD_DIALOG = "DailyRewardDialog";     // none
  static constexpr const char* PREFAB_SETTING_DIALOG = "SettingDialog";              // 1 welcome, 2 in game
  static constexpr const char* PREFAB_SWITCH_LANGUAGE_DIALOG = "SwithLanguageDialog";  // none
  static constexpr const char* PREFAB_ASK_VOTE_DIALOG = "AskVoteDialog";             // none
  static constexpr const char* PREFAB_SERVER_INFO_DIALOG = "ServerInfoDialog";  // login reply, its continuation
  static constexpr const char* PREFAB_DURING_LOGIN_DIALOG = "DuringLoginDialog";     // retry action
  static constexpr const char* PREFAB_GAME_CENTER_LOGIN_DIALOG = "GameCenterLoginDialog";  // none
  static constexpr const char* PREFAB_NEW_USER_GUIDE_DIALOG = "NewUserGuideDialog";  // none
  static constexpr const char* PREFAB_WARNING_USER_DIALOG = "WarningUserDialog";     // none
  static constexpr const char* PREFAB_GAME_CENTER_ERROR_DIALOG = "GameCenterErrorDialog";  // none

  // Dialogs of the other subsystems.
  static constexpr const char* PREFAB_GAME_LOSE_DIALOG = "GameLoseDialog";                 // none
  static constexpr const char* PREFAB_BOSS_CHASE_ON_DIALOG = "BossChaseOnDialog";          // BigMapLogicManger
  static constexpr const char* PREFAB_START_STREET_FIGHT_DIALOG = "StartStreetFightDialog";  // BigMapLogicManger
  // BigMapLogicManger, BuildingVo
  static constexpr const char* PREFAB_BIG_MAP_BUILDING_INFO_DIALOG = "BigMapBuildingInfoDialog";
  static constexpr const char* PREFAB_BIG_MAP_SAFE_HOUSE_BUILDING_INFO_DIALOG = "BigMapBuildingSafeHouseDialog";
  // BigMapLogicManger, tile, player's tile
  static constexpr const char* PREFAB_BIG_MAP_TILE_INFO_DIALOG = "BigMapTileInfoDialog";
  static constexpr const char* PREFAB_LOGIN_DIALOG = "LoginDialog";           // login-type callback
  static constexpr const char* PREFAB_PC_LOGIN_DIALOG = "PcLoginDialog";      // callback taking the login reply
  static constexpr const char* PREFAB_ANNOUNCE_DIALOG = "AnnounceDialog";     // none
  static constexpr const char* PREFAB_LEADER_BOARD_DIALOG = "LeaderboardDialog";  // none
  static constexpr const char* PREFAB_CDKEY_DIALOG = "CDKeyDialog";           // none

  // The vault's dialogs, named like their assets.
  static constexpr const char* VaultPowerRoomDialog = "VaultPowerRoomDialog";                // none
  static constexpr const char* VaultPowerRoomLevelUpDialog = "VaultPowerRoomLevelUpDialog";  // none
  static constexpr const char* VaultOpenBoxDialog = "VaultOpenBoxDialog";                    // none
  static constexpr const char* VaultStorehouseDialog = "VaultStorehouseDialog";              // none
  static constexpr const char* VaultRoomWorkDialog = "VaultRoomWorkDialog";                  // room id
  static constexpr const char* VaultRepairRoomDialog = "VaultRepairRoomDialog";              // room id
  // VaultWorkerAI, accept action, refuse action
  static constexpr const char* VaultNpcNeedDialog = "VaultNpcNeedDialog";

  DialogConfig() = delete;
};
