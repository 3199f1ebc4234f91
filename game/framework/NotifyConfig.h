#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/framework/QFNotification.h"

#include <memory>
#include <string_view>
#include <vector>

namespace eng {
class GameObject;
}
class ChestVo;
class ItemVo;
class MetaItem;
class NPCActorVo;
class PlayerWearItem;
class TradeItemData;

// The event names of the bus. Senders and listeners pass the value ("m28"),
// never the constant's identifier, and every sender and listener of a name
// uses the argument types noted beside it (the bus throws otherwise).
// "deferred" events go out with LaterBroadcast, "both" ones either way.
class NotifyConfig {
 public:
  // How the records and objects of the events travel on the bus.
  using SceneObjectArg = eng::GameObject*;  // alive for the synchronous broadcast
  using ItemVoArg = std::shared_ptr<ItemVo>;
  using ItemVoListArg = std::vector<std::shared_ptr<ItemVo>>;
  using ChestVoArg = std::shared_ptr<ChestVo>;
  using NPCActorVoArg = std::shared_ptr<NPCActorVo>;
  using TradeItemDataListArg = std::vector<std::shared_ptr<TradeItemData>>;
  using MetaItemArg = const MetaItem*;        // configuration rows never move
  using PlayerWearItemArg = PlayerWearItem*;  // the bag dialog's slot widget

  static constexpr const char* SHOW_NETWORK_LOADING = "m1";
  static constexpr const char* HIDE_NETWORK_LOADING = "m2";
  static constexpr const char* BIG_MAP_FOG_VO_CHANGE = "m3";  // deferred
  static constexpr const char* UICOMMON_SHOW_ERROR_MSG = "m4";  // string; now and deferred
  static constexpr const char* UICOMMON_SHOW_FLY_MSG = "m5";  // string; now and deferred
  static constexpr const char* UICOMMON_SHOW_FLY_MSG_WITH_DELAY = "m6";  // string, float
  static constexpr const char* GUI_DISABLE_TOUCH = "m7";
  static constexpr const char* GUI_ENABLE_TOUCH = "m8";
  static constexpr const char* GUI_MOVIE_COVER_SHOW = "m9";
  static constexpr const char* GUI_MOVIE_COVER_HIDE = "m10";
  static constexpr const char* GUI_SHOW_SLEEP_EFFECT = "m11";  // deferred
  static constexpr const char* DURING_LOGIN_FINISH = "m12";
  static constexpr const char* FINAL_FIGHT_START = "m13";
  static constexpr const char* FINAL_FIGHT_END = "m14";
  static constexpr const char* USE_ITEM_IN_GAME_UI = "m15";  // string
  static constexpr const char* PLAYER_ENTER_SEARCH_COMMAND = "m16";  // scene object
  static constexpr const char* PLAYER_QUIT_SEARCH_COMMAND = "m17";
  static constexpr const char* PLAYER_ENTER_ATTACK_COMMAND = "m18";  // scene object
  static constexpr const char* PLAYER_QUIT_ATTACK_COMMAND = "m19";
  static constexpr const char* GAME_TAP_ON_ENEMEY = "m20";  // scene object
  static constexpr const char* GAME_TAP_ON_EXPLORE_ITEM = "m21";  // scene object
  static constexpr const char* GAME_TAP_ON_FLOOR = "m22";  // world point
  static constexpr const char* GAME_TAP_UI_WEAPON_ICON = "m23";  // int
  static constexpr const char* GAME_TAP_UI_ITEM_ICON = "m24";  // int
  static constexpr const char* GAME_SCENE_QUIT = "m25";
  static constexpr const char* OPEN_ROOM_DOOR = "m26";  // position; now and deferred
  static constexpr const char* CALL_TO_MOVE_SAFE_HOUSE = "m27";
  static constexpr const char* CALL_TO_HANDLE_PLAYER_DIED = "m28";
  static constexpr const char* IN_GAME_NOTIFY_PLAYER_DIED = "m29";
  static constexpr const char* CALL_TO_HANDLE_REBORN_IN_SAFE_HOUSE = "m30";
  static constexpr const char* CALL_TO_HANDLE_GAME_OVER = "m31";
  static constexpr const char* CALL_TO_HANDLE_SHARD_SUCCEED = "m32";
  static constexpr const char* BOSS_MOVE_DURING_PLAYER_IN_SCENE = "m33";  // int
  static constexpr const char* BOSS_ARRIVED_AT_PLAYER_SCENE = "m34";
  static constexpr const char* SHOW_INTERPHONE_TIPS = "m35";  // string
  static constexpr const char* BOX_SEARCH_PROPERTY_CHANGE = "m36";
  static constexpr const char* MISSION_HISTORY_VO_CHANGE = "m37";
  static constexpr const char* PLAYER_VO_PROPERTY_CHANGE = "m38";  // deferred
  static constexpr const char* PLAYER_VO_PROPERTY_VALUE_ADD = "m39";
  static constexpr const char* PLAYER_VO_BAG_LIST_CHANGE = "m40";  // deferred
  static constexpr const char* PLAYER_VO_USE_WEAPON_CHANGE = "m41";  // deferred
  static constexpr const char* PLAYER_VO_WEAR_ITEM_LIST_CHANGE = "m42";  // deferred
  static constexpr const char* GAME_VO_WORKSHOP_LEVEL_CHANGE = "m43";  // deferred
  static constexpr const char* GAME_VO_GARDEN_VO_CHANGE = "m44";  // deferred
  static constexpr const char* CHEST_VO_CHANGE = "m45";  // deferred
  static constexpr const char* BUILDING_VO_SAFE_HOUSE_CHANGE = "m46";
  static constexpr const char* OUT_GAME_TREASURE_BOX_VO_CHANGE = "m47";  // now and deferred
  static constexpr const char* OUT_GAME_VO_CHANGE = "m48";  // deferred
  static constexpr const char* BUFF_VO_NUM_CHANGE = "m49";  // deferred
  static constexpr const char* SHOP_DIALOG_BUY_BUJI = "m50";  // string
  static constexpr const char* SHOP_DIALOG_BUY_TUZHI = "m51";  // string
  // "m52" is not assigned.
  static constexpr const char* SHOP_DIALOG_REFRESH_UI = "m53";  // deferred
  static constexpr const char* CHOICE_HERO_UNLOCK_HERO = "m54";  // string
  static constexpr const char* OPEN_DIALOG_ELEVATOR_CHOICE_FLOOR = "m55";
  static constexpr const char* ELEVATOR_CHOICE_FLOOR_CLICK_OKBTN = "m56";
  static constexpr const char* BAG_DIALOG_CLICK_CHANGE_WEAR_ITEM = "m57";  // PlayerWearItem, ItemVo
  static constexpr const char* BAG_DIALOG_CLICK_ITEM_CELLRENDER_CHANNGE_WEAR = "m58";  // ItemVo
  static constexpr const char* WORKSHOP_DIALOG_CLICK_LEVEL_UP_BTN = "m59";  // string
  static constexpr const char* WORKSHOP_DIALOG_CLICK_COMBINE_BTN = "m60";  // string
  static constexpr const char* WORKSHOP_DIALOG_CLICK_SLEEP_BTN = "m61";  // int
  static constexpr const char* GARDEN_DIALOG_CLICK_FIX_BTN = "m62";  // int
  static constexpr const char* GARDEN_DIALOG_CLICK_PLANT_BTN = "m63";  // int, MetaItem
  static constexpr const char* GARDEN_DIALOG_CLICK_SPEED_UP_BTN = "m64";  // int
  static constexpr const char* GARDEN_DIALOG_CLICK_HARVEST_BTN = "m65";  // int
  static constexpr const char* SWITCH_ITEM_DIALOG_CLICK_BAG_ITEM = "m66";  // ItemVo, ChestVo
  static constexpr const char* CHEST_DIALOG_CLOSE = "m67";
  static constexpr const char* SWITCH_ITEM_DIALOG_CLICK_SEARCH_CHEST_ITEM = "m68";  // ItemVo, ChestVo
  static constexpr const char* SWITCH_ITEM_DIALOG_CLICK_PICKUP_ALL_BTN = "m69";  // ChestVo
  static constexpr const char* SWITCH_ITEM_DIALOG_CLICK_SAVE_ALL_BTN = "m70";  // ChestVo
  static constexpr const char* CLICK_TO_OPEN_TREASURE_BOX = "m71";
  static constexpr const char* CHOICE_TOOLS_DIALOG_CLICK_LEFT_ICON = "m72";  // int
  static constexpr const char* CHOICE_TOOLS_DIALOG_CLICK_EQUIP_BTN = "m73";  // string
  static constexpr const char* CHOICE_TOOLS_DIALOG_CLICK_DEMOUNT_BTN = "m74";  // string
  static constexpr const char* CHOICE_TOOLS_DIALOG_CLICK_BUY_BTN = "m75";  // string
  static constexpr const char* ON_NPC_DEAD = "m76";
  static constexpr const char* CONFIRM_TO_ATTACK_NPC = "m77";  // NPCActorVo
  static constexpr const char* ON_NPC_ACTOR_VO_CHANGE = "m78";
  static constexpr const char* CONFIRM_TRADE_WITH_NPC = "m79";  // NPCActorVo, TradeItemData list, TradeItemData list
  static constexpr const char* CHOICE_SKILL_DIALOG_CHOICE_ONE_SKILL = "m80";  // string
  static constexpr const char* CHOICE_SKILL_DIALOG_UPDATE_ONE_SKILL = "m81";  // string
  static constexpr const char* CHOICE_SKILL_DIALOG_ON_CHANGE = "m82";
  static constexpr const char* GAIN_TREASURE_BOX_TURN_CHIP_REWARD = "m83";  // ItemVo list

  // The argument types of a name, or null for a name that is not in the table.
  static const QFNotification::HandlerType* GetHandlerType(std::string_view name);
  // Every assigned name, in declaration order.
  static const std::vector<std::string_view>& GetAllNames();
};
